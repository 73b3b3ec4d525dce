/*
 * Ties a platform toggle to the stored notification switch through NotificationToggleButton. A
 * change of the toggle travels through a binding by name to the component, on to the manager's
 * notification handler and into the preference store; at start-up the stored value travels the
 * other way and sets the toggle. Null services stand behind the handler, so the store and the
 * toggle are all there is to observe.
 */
#include <gtest/gtest.h>

#include <memory>

#include "framework/common/PelburyGameManager.h"
#include "framework/notifications/api/NotificationHandler.h"
#include "framework/notifications/api/NullLocalNotificationService.h"
#include "framework/notifications/api/NullRemoteNotificationService.h"
#include "framework/notifications/ui/NotificationToggleButton.h"
#include "platform/core/SceneObject.h"
#include "platform/core/World.h"
#include "platform/store/Prefs.h"
#include "platform/store/PrefsStore.h"
#include "platform/ui/Toggle.h"

using Tovarix::PelburyGameManager;
using namespace Tovarix::Notifications::Api;
using Tovarix::Notifications::UI::NotificationToggleButton;

namespace {

class NotificationToggle : public ::testing::Test {
protected:
    NotificationToggle() {
        // The store goes in first because a handler reads its switch from Prefs while it is being
        // constructed.
        platform::Prefs::Use(&store);
        PelburyGameManager::UseInit([] {
            PelburyGameManager::Services services;
            services.notificationHandler =
                std::make_shared<NotificationHandler>(std::make_shared<NullLocalNotificationService>(),
                                                      std::make_shared<NullRemoteNotificationService>());
            return services;
        });
    }
    ~NotificationToggle() override {
        // Undone in reverse order: the service function goes first, then Prefs lets go of the
        // store, which is destroyed only after this body.
        PelburyGameManager::UseInit({});
        platform::Prefs::Use(nullptr);
    }

    platform::PrefsStore store = platform::PrefsStore::InMemory();
    platform::World world;
};

TEST_F(NotificationToggle, SwitchingTheToggleStoresThePlayersChoiceThroughTheSceneBinding) {
    platform::SceneObject& object = world.CreateObject("Notifications");
    auto& toggle = object.AddComponent<platform::Toggle>();
    object.AddComponent<NotificationToggleButton>();
    // Binds as a saved scene would, by object, component name and method name. Renaming the class
    // or the method without its registered name would cut the toggle off from the handler.
    toggle.onValueChanged.persistent.push_back(
        {object, "NotificationToggleButton", "OnValueChanged", {}, false});
    EXPECT_TRUE(toggle.isOn()) << "nothing stored yet: reminders are on";

    toggle.SetIsOn(false);
    // With -1 as the fallback, a 0 here can only have been stored.
    EXPECT_EQ(platform::Prefs::GetInt("Notification_Manager_Enabled", -1), 0);
    EXPECT_FALSE(PelburyGameManager::NotificationHandler()->GetEnabledState());
    toggle.SetIsOn(true);
    EXPECT_EQ(platform::Prefs::GetInt("Notification_Manager_Enabled", -1), 1);
}

// Switched off, then the game restarts: the bell shows off (its "on" picture hidden), and showing it
// stores nothing.
TEST_F(NotificationToggle, AfterARestartTheToggleShowsTheStoredSwitch) {
    // Written before the toggle and its component exist, as if an earlier run had left it behind.
    platform::Prefs::SetInt("Notification_Manager_Enabled", 0);
    platform::SceneObject& object = world.CreateObject("Notifications");
    platform::SceneObject& on = world.CreateObject("On", &object.transform());
    auto& toggle = object.AddComponent<platform::Toggle>();
    // The toggle switches this child object active and inactive along with its own state, which is
    // what the activeSelf checks follow.
    toggle.graphic = &on;
    toggle.onValueChanged.persistent.push_back(
        {object, "NotificationToggleButton", "OnValueChanged", {}, false});
    object.AddComponent<NotificationToggleButton>();
    EXPECT_FALSE(toggle.isOn());
    EXPECT_FALSE(on.activeSelf());
    EXPECT_EQ(platform::Prefs::GetInt("Notification_Manager_Enabled", -1), 0);
    toggle.SetIsOn(true);
    EXPECT_TRUE(on.activeSelf());
    EXPECT_EQ(platform::Prefs::GetInt("Notification_Manager_Enabled", -1), 1);
}

}  // namespace
