/*
 * Drives NotificationHandler between an in-memory preference store and two recording services.
 * Each recorder appends one line per call to the fixture's journal, so a comparison of the whole
 * journal checks both which calls were made and their order across the two services. Calls go down
 * from handler to services, while events come back up when a test raises them on a recorder and
 * reads the log. The last test leaves the handler out and asks the two factories for their default
 * services.
 */
#include <gtest/gtest.h>

#include <chrono>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "framework/ads/api/Event.h"
#include "framework/notifications/api/LocalNotificationFactory.h"
#include "framework/notifications/api/NotificationHandler.h"
#include "framework/notifications/api/NullLocalNotificationService.h"
#include "framework/notifications/api/NullRemoteNotificationService.h"
#include "framework/notifications/api/RemoteNotificationFactory.h"
#include "platform/core/Log.h"
#include "platform/store/Prefs.h"
#include "platform/store/PrefsStore.h"

using Tovarix::Ads::Api::Event;
using namespace Tovarix::Notifications::Api;

namespace {

// The handler keeps its switch as an int under this key. Tests write it before building a handler
// and read it back afterwards, so the text must match the handler's own key.
constexpr const char* kKey = "Notification_Manager_Enabled";

// Writes what it is told into a shared journal; tests raise its events.
class RecordingLocal final : public ILocalNotification {
public:
    explicit RecordingLocal(std::vector<std::string>& journal) : journal(journal) {}
    NotificationEvent& OnNotificationClickedEvent() override { return clicked; }
    NotificationEvent& OnNotificationReceivedEvent() override { return received; }
    bool GetEnabledState() const override { return false; }
    void SetEnabledState(bool isEnabled) override {
        Note(std::string("local enabled ") + (isEnabled ? "on" : "off"));
    }
    void CancelNotification(const std::string& id) override { Note("cancel " + id); }
    void CancelAllNotifications() override { Note("cancel all"); }
    void PostLocalNotification(const Notification& n) override { Note("post " + n.Title); }
    void ScheduleNotification(std::chrono::system_clock::time_point, const Notification& n) override {
        Note("schedule " + n.Title);
    }
    void ScheduleRepeatingNotification(std::chrono::system_clock::time_point,
                                       NotificationRepeatInterval interval, const Notification& n) override {
        // The interval is written as its enum number, so the expected "repeat Soup 4" also pins
        // NotificationRepeatInterval::WEEK to 4.
        Note("repeat " + n.Title + " " + std::to_string(static_cast<int>(interval)));
    }
    void Note(const std::string& line) { journal.push_back(line); }

    // Refers to the fixture's vector and owns nothing, so the journal has to outlive the recorder.
    std::vector<std::string>& journal;
    Event<const Notification&> clicked, received;
};

class RecordingRemote final : public IRemoteNotification {
public:
    explicit RecordingRemote(std::vector<std::string>& journal) : journal(journal) {}
    NotificationEvent& OnNotificationClickedEvent() override { return clicked; }
    NotificationEvent& OnNotificationReceivedEvent() override { return received; }
    FinishedRegisterEvent& OnFinishedRegister() override { return finished; }
    bool GetEnabledState() const override { return false; }
    void SetEnabledState(bool isEnabled) override {
        journal.push_back(std::string("remote enabled ") + (isEnabled ? "on" : "off"));
    }
    void RegisterForRemoteNotifications() override { journal.push_back("register"); }
    void UnRegisterForRemoteNotifiations() override { journal.push_back("unregister"); }

    std::vector<std::string>& journal;
    Event<const Notification&> clicked, received;
    Event<const std::string&, const std::string&> finished;
};

class NotificationHandlerTest : public ::testing::Test {
protected:
    // Prefs is reached through static calls, so it is pointed at this test's own store. The
    // members are already built when the constructor body runs, and the destructor body resets the
    // pointer before the store is destroyed, so Prefs is not left pointing at a dead store.
    NotificationHandlerTest() { platform::Prefs::Use(&store); }
    ~NotificationHandlerTest() override { platform::Prefs::Use(nullptr); }

    // Construction already reads the store and tells both services, so a handler is built by the
    // test, after it has prepared the store, and not by the fixture. Handlers built one after
    // another share the same two recorders and the same journal.
    std::unique_ptr<NotificationHandler> MakeHandler() {
        return std::make_unique<NotificationHandler>(local, remote);
    }

    platform::PrefsStore store = platform::PrefsStore::InMemory();
    // Must stay above the two recorders: members are initialised in declaration order, and both
    // bind a reference to this vector.
    std::vector<std::string> journal;
    std::shared_ptr<RecordingLocal> local = std::make_shared<RecordingLocal>(journal);
    std::shared_ptr<RecordingRemote> remote = std::make_shared<RecordingRemote>(journal);
};

TEST_F(NotificationHandlerTest, TheStoredSwitchReachesBothServicesAtConstruction) {
    struct Case {
        std::optional<int> stored;
        bool enabled;
    };
    // A missing value counts as on, 0 is off and any other number tried is on: a stored 7 gives
    // "local enabled on", "remote enabled on".
    for (const Case c : {Case{std::nullopt, true}, Case{0, false}, Case{1, true}, Case{7, true}}) {
        SCOPED_TRACE(c.stored ? std::to_string(*c.stored) : "absent");
        if (c.stored)
            store.SetInt(kKey, *c.stored);
        else
            store.DeleteKey(kKey);
        journal.clear();
        const auto handler = MakeHandler();
        const std::string state = c.enabled ? "on" : "off";
        EXPECT_EQ(journal, (std::vector<std::string>{"local enabled " + state, "remote enabled " + state}));
        // The handler answers from the store, though the services report false.
        EXPECT_EQ(handler->GetEnabledState(), c.enabled);
    }
}

TEST_F(NotificationHandlerTest, SwitchingOffIsStoredAndToldToBothServicesAndToTheNextHandler) {
    // This handler is a temporary that dies at the end of the statement, so the one built further
    // down can learn about the switch only from the store.
    MakeHandler()->SetEnabledState(false);
    // The fallback -1 differs from both stored values, so a key that was never written cannot pass
    // for "off".
    EXPECT_EQ(store.GetInt(kKey, -1), 0);
    // The two "on" lines come from construction with an empty store, the two "off" lines from the
    // call itself; each time the local service is told first.
    EXPECT_EQ(journal, (std::vector<std::string>{"local enabled on", "remote enabled on", "local enabled off",
                                                 "remote enabled off"}));
    journal.clear();
    EXPECT_FALSE(MakeHandler()->GetEnabledState());
    EXPECT_EQ(journal, (std::vector<std::string>{"local enabled off", "remote enabled off"}));
}

TEST_F(NotificationHandlerTest, PostingAndSchedulingGoToTheLocalServiceWhateverTheSwitch) {
    const auto handler = MakeHandler();
    handler->SetEnabledState(false);
    const auto notification = handler->CreateNotification().SetTitle("Soup").Build();
    const auto now = std::chrono::system_clock::now();
    // Drops the lines from construction and from switching off, leaving just the five forwarded
    // calls to compare.
    journal.clear();
    handler->PostLocalNotification(*notification);
    handler->ScheduleNotification(now, *notification);
    handler->ScheduleRepeatingNotification(now, NotificationRepeatInterval::WEEK, *notification);
    handler->CancelNotification("7");
    handler->CancelAllNotifications();
    EXPECT_EQ(journal, (std::vector<std::string>{"post Soup", "schedule Soup", "repeat Soup 4", "cancel 7",
                                                 "cancel all"}));
}

TEST_F(NotificationHandlerTest, ServiceEventsAreLoggedWhileTheHandlerLives) {
    const Notification notification{"Soup", "is ready", std::nullopt};
    // Entry i here is checked against entry i of the expected lines below, so both lists must be
    // kept in the same order.
    const std::function<void()> raises[] = {
        [&] { remote->clicked.Raise(notification); },     [&] { remote->received.Raise(notification); },
        [&] { local->clicked.Raise(notification); },      [&] { local->received.Raise(notification); },
        [&] { remote->finished.Raise("token", "none"); },
    };
    // Clicked and received events of both services are all expected under this one text, with
    // title and body joined by a space.
    const std::vector<std::string> notificationLine{
        "OnRemoteNotificationReceivedEvent - Notification : Soup is ready"};
    const std::vector<std::vector<std::string>> expected{
        notificationLine,
        notificationLine,
        notificationLine,
        notificationLine,
        {"OnRemoteNotificationReceivedEvent - devicetoken : token || error : none"}};

    auto handler = MakeHandler();
    for (std::size_t i = 0; i < std::size(raises); ++i) {
        // A new capture for each event, so Lines() holds what this one raise logged and nothing
        // from earlier rounds.
        platform::LogCapture log;
        raises[i]();
        EXPECT_EQ(log.Lines(), expected[i]) << "event " << i;
    }
    // The recorders outlive the handler and can still raise their events. An empty log shows that
    // the handler's subscriptions ended with it; one left behind would call into a destroyed
    // object.
    handler.reset();
    platform::LogCapture log;
    for (const auto& raise : raises) raise();
    EXPECT_TRUE(log.Lines().empty());
}

// Each factory lists a single type under a lower-case key, and asking for "default" yields that
// type. The casts check the real class behind the interface pointer, and both null services report
// themselves as disabled.
TEST(NotificationFactories, DefaultYieldsTheNullServices) {
    LocalNotificationFactory localFactory;
    RemoteNotificationFactory remoteFactory;
    ASSERT_EQ(localFactory.Types().size(), 1u);
    EXPECT_EQ(localFactory.Types().front().first, "nulllocalnotificationservice");
    ASSERT_EQ(remoteFactory.Types().size(), 1u);
    EXPECT_EQ(remoteFactory.Types().front().first, "nullremotenotificationservice");

    const auto local = localFactory.GetService("default", {});
    const auto remote = remoteFactory.GetService("default", {});
    EXPECT_NE(std::dynamic_pointer_cast<NullLocalNotificationService>(local), nullptr);
    EXPECT_NE(std::dynamic_pointer_cast<NullRemoteNotificationService>(remote), nullptr);
    EXPECT_FALSE(local->GetEnabledState());
    EXPECT_FALSE(remote->GetEnabledState());
}

}  // namespace
