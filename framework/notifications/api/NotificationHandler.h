/*
 * Implements INotificationHandler over two injected services and keeps no enabled flag of its own:
 * the getter goes to the preference store each time, so all handlers give the same answer.
 */
#pragma once

#include <chrono>
#include <memory>
#include <string>

#include "framework/notifications/api/ILocalNotification.h"
#include "framework/notifications/api/INotificationHandler.h"
#include "framework/notifications/api/IRemoteNotification.h"

namespace Tovarix::Notifications::Api {

// Keeps the player's notification switch in the preference store, passes it to both services and writes
// their events to the debug log. Posting and scheduling go to the local service whatever the switch says.
class NotificationHandler final : public INotificationHandler {
public:
    // Either pointer may be null; the handler keeps a share in each service it is given.
    NotificationHandler(std::shared_ptr<ILocalNotification> localNotification,
                        std::shared_ptr<IRemoteNotification> remoteNotification);
    ~NotificationHandler() override;
    // The destructor removes the subscriptions the constructor made; a copy would make none yet
    // still remove them.
    NotificationHandler(const NotificationHandler&) = delete;
    NotificationHandler& operator=(const NotificationHandler&) = delete;

    void SetEnabledState(bool isEnabled) override;
    // Reads the store, not the services, so a service switched directly is not noticed here.
    bool GetEnabledState() const override { return IsEnabled(); }
    NotificationBuilder CreateNotification() const override { return NotificationBuilder(); }
    void PostLocalNotification(const Notification& notification) override;
    void ScheduleNotification(std::chrono::system_clock::time_point dateTime,
                              const Notification& notification) override;
    void ScheduleRepeatingNotification(std::chrono::system_clock::time_point dateTime,
                                       NotificationRepeatInterval interval,
                                       const Notification& notification) override;
    void CancelNotification(const std::string& notificationID) override;
    void CancelAllNotifications() override;

private:
    static constexpr const char* _isEnabledPrefKey = "Notification_Manager_Enabled";
    // What applies until a switch has been stored: 1, so notifications start out on.
    static constexpr int _defaultEnabledState = 1;

    static bool IsEnabled();
    static void IsEnabled(bool enabled);
    // Static, so the services' events hold a plain function and no pointer to this object.
    static void OnNotification(const Notification& notification);
    static void OnFinishedRegister(const std::string& deviceToken, const std::string& error);

    std::shared_ptr<ILocalNotification> _localNotificationService;
    std::shared_ptr<IRemoteNotification> _remoteNotificationService;
};

}  // namespace Tovarix::Notifications::Api
