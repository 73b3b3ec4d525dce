/*
 * Lets code use IRemoteNotification where there is no push service, with the same calls and events
 * as a working one.
 */
#pragma once

#include <string>

#include "framework/ads/api/Event.h"
#include "framework/notifications/api/IRemoteNotification.h"

namespace Tovarix::Notifications::Api {

// Registers nothing and does nothing; its events are never raised.
class NullRemoteNotificationService final : public IRemoteNotification {
public:
    NotificationEvent& OnNotificationClickedEvent() override { return _onNotificationClickedEvent; }
    NotificationEvent& OnNotificationReceivedEvent() override { return _onNotificationReceivedEvent; }
    // Registering does not lead to this event, not even to report a failure, so no step that must
    // happen should wait for it.
    FinishedRegisterEvent& OnFinishedRegister() override { return _onFinishedRegister; }
    bool GetEnabledState() const override { return false; }
    // Ignored, so GetEnabledState stays false whatever is passed.
    void SetEnabledState(bool) override {}
    void RegisterForRemoteNotifications() override {}
    void UnRegisterForRemoteNotifiations() override {}

private:
    Ads::Api::Event<const Notification&> _onNotificationClickedEvent;
    Ads::Api::Event<const Notification&> _onNotificationReceivedEvent;
    Ads::Api::Event<const std::string&, const std::string&> _onFinishedRegister;
};

}  // namespace Tovarix::Notifications::Api
