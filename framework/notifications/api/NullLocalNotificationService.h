/*
 * Lets code use ILocalNotification where no notifications are to be shown, without testing for a
 * missing service. Calls are dropped, not queued, so nothing posted here turns up later through
 * another service.
 */
#pragma once

#include <chrono>
#include <string>

#include "framework/ads/api/Event.h"
#include "framework/notifications/api/ILocalNotification.h"

namespace Tovarix::Notifications::Api {

// Accepts everything and does nothing; its events are never raised.
class NullLocalNotificationService final : public ILocalNotification {
public:
    // A real event object, so callers can subscribe as they would with any other service.
    NotificationEvent& OnNotificationClickedEvent() override { return _onNotificationClickedEvent; }
    NotificationEvent& OnNotificationReceivedEvent() override { return _onNotificationReceivedEvent; }
    bool GetEnabledState() const override { return false; }
    // The value is not kept: after SetEnabledState(true), GetEnabledState still answers false.
    void SetEnabledState(bool) override {}

    void CancelNotification(const std::string&) override {}
    void CancelAllNotifications() override {}
    void PostLocalNotification(const Notification&) override {}
    void ScheduleNotification(std::chrono::system_clock::time_point, const Notification&) override {}
    void ScheduleRepeatingNotification(std::chrono::system_clock::time_point, NotificationRepeatInterval,
                                       const Notification&) override {}

private:
    Ads::Api::Event<const Notification&> _onNotificationClickedEvent;
    Ads::Api::Event<const Notification&> _onNotificationReceivedEvent;
};

}  // namespace Tovarix::Notifications::Api
