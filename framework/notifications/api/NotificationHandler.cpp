/*
 * Fans the enabled switch out to both services and sends posting, scheduling and cancelling to the
 * local one alone. The constructor pushes the stored switch to the services before it subscribes
 * to their events; the destructor undoes each subscription. Either service may be null, and calls
 * meant for it then do nothing. The event callbacks are static and touch no handler state; they
 * just write to the log.
 */
#include "framework/notifications/api/NotificationHandler.h"

#include <utility>

#include "platform/core/Log.h"
#include "platform/store/Prefs.h"

namespace Tovarix::Notifications::Api {

NotificationHandler::NotificationHandler(std::shared_ptr<ILocalNotification> localNotification,
                                         std::shared_ptr<IRemoteNotification> remoteNotification)
    : _localNotificationService(std::move(localNotification)),
      _remoteNotificationService(std::move(remoteNotification)) {
    // Read once so that both services start from the same value; with nothing stored it is the
    // default, on.
    const bool enabled = IsEnabled();
    if (_localNotificationService) _localNotificationService->SetEnabledState(enabled);
    if (_remoteNotificationService) _remoteNotificationService->SetEnabledState(enabled);

    if (_remoteNotificationService) {
        // Only the remote service has a registration event; the two notification events are common
        // to both services and share one callback.
        _remoteNotificationService->OnFinishedRegister().Subscribe(&NotificationHandler::OnFinishedRegister);
        _remoteNotificationService->OnNotificationClickedEvent().Subscribe(
            &NotificationHandler::OnNotification);
        _remoteNotificationService->OnNotificationReceivedEvent().Subscribe(
            &NotificationHandler::OnNotification);
    }
    if (_localNotificationService) {
        _localNotificationService->OnNotificationClickedEvent().Subscribe(
            &NotificationHandler::OnNotification);
        _localNotificationService->OnNotificationReceivedEvent().Subscribe(
            &NotificationHandler::OnNotification);
    }
}

// The services are shared and may outlive the handler, so a subscription left behind would go on
// logging. The calls mirror the constructor's, and a new subscription there needs its counterpart
// here.
NotificationHandler::~NotificationHandler() {
    if (_remoteNotificationService) {
        _remoteNotificationService->OnFinishedRegister().Unsubscribe(
            &NotificationHandler::OnFinishedRegister);
        _remoteNotificationService->OnNotificationClickedEvent().Unsubscribe(
            &NotificationHandler::OnNotification);
        _remoteNotificationService->OnNotificationReceivedEvent().Unsubscribe(
            &NotificationHandler::OnNotification);
    }
    if (_localNotificationService) {
        _localNotificationService->OnNotificationClickedEvent().Unsubscribe(
            &NotificationHandler::OnNotification);
        _localNotificationService->OnNotificationReceivedEvent().Unsubscribe(
            &NotificationHandler::OnNotification);
    }
}

void NotificationHandler::SetEnabledState(bool isEnabled) {
    // Stored before the services are told, so a GetEnabledState call made from inside a service's
    // SetEnabledState already sees the new value.
    IsEnabled(isEnabled);
    if (_localNotificationService) _localNotificationService->SetEnabledState(isEnabled);
    if (_remoteNotificationService) _remoteNotificationService->SetEnabledState(isEnabled);
}

// With no local service the notification is dropped silently: no error, no log line and no later
// retry.
void NotificationHandler::PostLocalNotification(const Notification& notification) {
    if (_localNotificationService) _localNotificationService->PostLocalNotification(notification);
}

void NotificationHandler::ScheduleNotification(std::chrono::system_clock::time_point dateTime,
                                               const Notification& notification) {
    if (_localNotificationService) _localNotificationService->ScheduleNotification(dateTime, notification);
}

void NotificationHandler::ScheduleRepeatingNotification(std::chrono::system_clock::time_point dateTime,
                                                        NotificationRepeatInterval interval,
                                                        const Notification& notification) {
    if (_localNotificationService) {
        _localNotificationService->ScheduleRepeatingNotification(dateTime, interval, notification);
    }
}

void NotificationHandler::CancelNotification(const std::string& notificationID) {
    if (_localNotificationService) _localNotificationService->CancelNotification(notificationID);
}

void NotificationHandler::CancelAllNotifications() {
    if (_localNotificationService) _localNotificationService->CancelAllNotifications();
}

// Any stored number other than 0 counts as on; with none stored, the default gives 1 != 0, which
// is true.
bool NotificationHandler::IsEnabled() {
    return platform::Prefs::GetInt(_isEnabledPrefKey, _defaultEnabledState) != 0;
}

// Writes just 0 or 1, which the reading overload turns back into false or true.
void NotificationHandler::IsEnabled(bool enabled) {
    platform::Prefs::SetInt(_isEnabledPrefKey, enabled ? 1 : 0);
}

// Every service reports through these two lines, whichever event it was.
void NotificationHandler::OnNotification(const Notification& notification) {
    platform::Log::Info("OnRemoteNotificationReceivedEvent - Notification : " + notification.Title + " " +
                        notification.Text);
}

void NotificationHandler::OnFinishedRegister(const std::string& deviceToken, const std::string& error) {
    platform::Log::Info("OnRemoteNotificationReceivedEvent - devicetoken : " + deviceToken +
                        " || error : " + error);
}

}  // namespace Tovarix::Notifications::Api
