/*
 * Interface for posting a notification, scheduling it for an instant or repeating it, and
 * cancelling by ID or altogether, on top of the events and the enabled switch inherited from
 * INotificationService.
 */
#pragma once

#include <chrono>
#include <string>

#include "framework/notifications/api/INotificationService.h"
#include "framework/notifications/api/Notification.h"
#include "framework/notifications/api/NotificationRepeatInterval.h"

namespace Tovarix::Notifications::Api {

// Times are instants; the device shows them in its local time.
class ILocalNotification : public INotificationService {
public:
    virtual void CancelNotification(const std::string& notificationID) = 0;
    virtual void CancelAllNotifications() = 0;
    virtual void PostLocalNotification(const Notification& notification) = 0;
    virtual void ScheduleNotification(std::chrono::system_clock::time_point dateTime,
                                      const Notification& notification) = 0;
    // dateTime is the first firing, as NotificationBridgeBase passes it; the interval sets the
    // spacing after that.
    virtual void ScheduleRepeatingNotification(std::chrono::system_clock::time_point dateTime,
                                               NotificationRepeatInterval interval,
                                               const Notification& notification) = 0;
};

}  // namespace Tovarix::Notifications::Api
