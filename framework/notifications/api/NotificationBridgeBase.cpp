/*
 * At the first start, builds the reminder from the scene's setup and has the hub's handler
 * schedule it; a preference flag keeps later starts from scheduling it again. Start has to run
 * before CreateNotification is given a setup, because it fetches the handler that supplies the
 * builder.
 */
#include "framework/notifications/api/NotificationBridgeBase.h"

#include <chrono>

#include "framework/common/PelburyGameManager.h"
#include "platform/core/World.h"
#include "platform/store/Prefs.h"

namespace Tovarix::Notifications::Api {

void NotificationBridgeBase::Describe(platform::TypeBuilder<NotificationBridgeBase>& t) {
    t.Field("RepeatableNotification", &NotificationBridgeBase::RepeatableNotification)
        .Field("OnLaunchedWithLocalNotification", &NotificationBridgeBase::OnLaunchedWithLocalNotification)
        .Field("OnLaunchedWithRemoteNotification", &NotificationBridgeBase::OnLaunchedWithRemoteNotification);
}

void NotificationBridgeBase::Start() {
    _notificationHandler = PelburyGameManager::NotificationHandler();
    _notificationHandler->GetEnabledState();
    world().DontDestroyOnLoad(gameObject());
    // The object is already kept across scene loads by now; only the scheduling is skipped.
    if (FirstNotificationLaunched()) return;

    using namespace std::chrono_literals;
    // A first start on Monday at 10:00 gives Thursday 10:00 as the first firing, and the repeat
    // interval counts from there.
    const auto firstFire = std::chrono::system_clock::now() + 72h;
    const auto notification = CreateNotification(&RepeatableNotification);
    // An override of CreateNotification may return null; a blank notification is scheduled in that
    // case.
    _notificationHandler->ScheduleRepeatingNotification(firstFire, RepeatableNotification.Interval,
                                                        notification ? *notification : Notification{});
    // Set last, so a start that breaks off before this point schedules again next time.
    FirstNotificationLaunched(true);
}

std::shared_ptr<Notification> NotificationBridgeBase::CreateNotification(const NotificationSetup* setup) {
    if (!setup) return nullptr;
    return _notificationHandler->CreateNotification().SetTitle(setup->Title).SetText(setup->Text).Build();
}

void NotificationBridgeBase::Reset() { RepeatableNotification = DefaultSetup(); }

bool NotificationBridgeBase::FirstNotificationLaunched() {
    return platform::Prefs::GetInt(FirstLaunchedKey, 0) != 0;
}

void NotificationBridgeBase::FirstNotificationLaunched(bool launched) {
    platform::Prefs::SetInt(FirstLaunchedKey, launched ? 1 : 0);
}

NotificationSetup NotificationBridgeBase::DefaultSetup() {
    NotificationSetup setup;
    setup.Title = DefaultTitle;
    setup.Text = DefaultText;
    setup.AndroidTickerText = DefaultTitle;
    setup.Interval = NotificationRepeatInterval::WEEK;
    return setup;
}

}  // namespace Tovarix::Notifications::Api
