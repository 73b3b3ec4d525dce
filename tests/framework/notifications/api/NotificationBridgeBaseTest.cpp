/*
 * Checks that a notification bridge schedules its repeating reminder on the first launch only. The
 * bridge does its work when the world runs its start: it takes the handler from the game manager,
 * schedules through it and leaves a launch flag in the preferences. The fixture replaces both
 * shared services, with a recording handler and an in-memory store, so that the tests can read
 * back what was scheduled and clear the flag to imitate a new installation.
 */
#include <gtest/gtest.h>

#include <chrono>
#include <memory>
#include <string>
#include <vector>

#include "framework/common/PelburyGameManager.h"
#include "framework/notifications/api/INotificationHandler.h"
#include "framework/notifications/api/NotificationBridgeBase.h"
#include "platform/core/SceneObject.h"
#include "platform/core/World.h"
#include "platform/store/Prefs.h"
#include "platform/store/PrefsStore.h"

using Tovarix::PelburyGameManager;
using namespace Tovarix::Notifications::Api;
using Clock = std::chrono::system_clock;

namespace {

// Records repeating schedules only. The other calls do nothing, so a reminder sent by another
// route would leave the list empty and fail the size checks.
class RecordingNotifications final : public INotificationHandler {
public:
    // Holds its own copies of the title and text, since the notification is passed by reference
    // and may be gone when the test looks.
    struct Scheduled {
        Clock::time_point when;
        NotificationRepeatInterval interval;
        std::string title;
        std::string text;
    };

    void SetEnabledState(bool) override {}
    bool GetEnabledState() const override { return false; }
    NotificationBuilder CreateNotification() const override { return NotificationBuilder(); }
    void PostLocalNotification(const Notification&) override {}
    void ScheduleNotification(Clock::time_point, const Notification&) override {}
    void ScheduleRepeatingNotification(Clock::time_point when, NotificationRepeatInterval interval,
                                       const Notification& n) override {
        scheduled.push_back({when, interval, n.Title, n.Text});
    }
    void CancelNotification(const std::string&) override {}
    void CancelAllNotifications() override {}

    std::vector<Scheduled> scheduled;
};

class NotificationBridge : public ::testing::Test {
protected:
    NotificationBridge() {
        platform::Prefs::Use(&store);
        // The lambda holds its own shared pointer to the handler, so the published services do not
        // depend on the fixture's member.
        PelburyGameManager::UseInit([handler = handler] {
            PelburyGameManager::Services services;
            services.notificationHandler = handler;
            return services;
        });
    }
    // Both globals are reset here because the store is a member and is destroyed right after this
    // body; the preferences would otherwise point at a dead object.
    ~NotificationBridge() override {
        PelburyGameManager::UseInit({});
        platform::Prefs::Use(nullptr);
    }

    // Runs the pending starts before returning, so scheduling has already happened when the caller
    // gets the bridge.
    NotificationBridgeBase& Start(const std::string& name = "Bridge") {
        auto& bridge = world.CreateObject(name).AddComponent<NotificationBridgeBase>();
        world.RunStarts();
        return bridge;
    }

    platform::PrefsStore store = platform::PrefsStore::InMemory();
    platform::World world;
    std::shared_ptr<RecordingNotifications> handler = std::make_shared<RecordingNotifications>();
};

TEST_F(NotificationBridge, TheFirstStartSchedulesTheReminderThreeDaysOnAndOnlyOnce) {
    using namespace std::chrono_literals;
    // The bridge reads the clock somewhere between these two samples, so the due time must lie
    // between before + 72h and after + 72h; no exact time could be expected.
    const auto before = Clock::now();
    NotificationBridgeBase& bridge = Start();
    const auto after = Clock::now();

    ASSERT_EQ(handler->scheduled.size(), 1u);
    const auto& reminder = handler->scheduled.front();
    EXPECT_GE(reminder.when, before + 72h);
    EXPECT_LE(reminder.when, after + 72h);
    EXPECT_EQ(reminder.interval, NotificationRepeatInterval::WEEK);
    EXPECT_EQ(reminder.title, "Time to have some fun?");
    EXPECT_EQ(reminder.text, "Play now!");
    EXPECT_EQ(platform::Prefs::GetInt("FIRST_LAUNCHED_KEY", 0), 1);
    // The bridge's object has moved to the persistent scene, so it outlives scene changes.
    EXPECT_EQ(bridge.gameObject().sceneHandle(), platform::World::kPersistentScene);

    // The flag is now 1, so another bridge adds nothing and the count stays at 1.
    Start("Second bridge");
    EXPECT_EQ(handler->scheduled.size(), 1u);
}

TEST_F(NotificationBridge, SchedulesWhatTheSceneDataSetsUntilResetToTheDefault) {
    const NotificationSetup soup{"Soup is ready", "Come and taste", "Soup", NotificationRepeatInterval::DAY};
    auto& bridge = world.CreateObject("Bridge").AddComponent<NotificationBridgeBase>();
    // Must be set before the starts run, because the reminder is scheduled from it at that point.
    bridge.RepeatableNotification = soup;
    world.RunStarts();
    // A fresh installation, with a bridge whose setup was reset.
    platform::Prefs::DeleteKey("FIRST_LAUNCHED_KEY");
    // With the flag deleted, this bridge counts as a first launch again. The earlier bridge has
    // already started and does not start twice, so the total becomes 2 and not 3.
    auto& reset = world.CreateObject("Reset bridge").AddComponent<NotificationBridgeBase>();
    reset.RepeatableNotification = soup;
    reset.Reset();
    EXPECT_EQ(reset.RepeatableNotification.AndroidTickerText, "Time to have some fun?");
    world.RunStarts();

    ASSERT_EQ(handler->scheduled.size(), 2u);
    EXPECT_EQ(handler->scheduled[0].title, "Soup is ready");
    EXPECT_EQ(handler->scheduled[0].text, "Come and taste");
    EXPECT_EQ(handler->scheduled[0].interval, NotificationRepeatInterval::DAY);
    EXPECT_EQ(handler->scheduled[1].title, "Time to have some fun?");
    EXPECT_EQ(handler->scheduled[1].text, "Play now!");
    EXPECT_EQ(handler->scheduled[1].interval, NotificationRepeatInterval::WEEK);
    // A null notification gives a null result back.
    EXPECT_EQ(bridge.CreateNotification(nullptr), nullptr);
}

}  // namespace
