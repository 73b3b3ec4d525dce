/*
 * Single entry point for notifications: one enabled switch, a builder to compose with, and calls
 * to post, schedule and cancel. NotificationBridgeBase takes a builder from here and passes the
 * built notification back to be scheduled. NotificationHandler implements it over a local and a
 * remote service.
 */
#pragma once

#include <chrono>
#include <string>

#include "framework/notifications/api/Notification.h"
#include "framework/notifications/api/NotificationBuilder.h"
#include "framework/notifications/api/NotificationRepeatInterval.h"

namespace Tovarix::Notifications::Api {

class INotificationHandler {
public:
    virtual ~INotificationHandler() = default;
    virtual void SetEnabledState(bool isEnabled) = 0;
    virtual bool GetEnabledState() const = 0;
    // Copies of the returned builder share one notification.
    virtual NotificationBuilder CreateNotification() const = 0;
    virtual void PostLocalNotification(const Notification& notification) = 0;
    virtual void ScheduleNotification(std::chrono::system_clock::time_point dateTime,
                                      const Notification& notification) = 0;
    virtual void ScheduleRepeatingNotification(std::chrono::system_clock::time_point dateTime,
                                               NotificationRepeatInterval interval,
                                               const Notification& notification) = 0;
    virtual void CancelNotification(const std::string& notificationID) = 0;
    virtual void CancelAllNotifications() = 0;
};

}  // namespace Tovarix::Notifications::Api
