/*
 * Checks three layers of the analytics code against recorded text instead of a real backend. A
 * handler is driven directly to show that a call reaches its service once with the same arguments.
 * The fixture then installs a handler through the hub's wiring and steps a world by hand,
 * following the session object from the first hub read through scene changes to its destruction.
 * The last test asks the factory which services it knows and what its default resolves to.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "framework/analytics/api/AnalyticsBehaviourSession.h"
#include "framework/analytics/api/AnalyticsHandler.h"
#include "framework/analytics/api/AnalyticsServiceFactory.h"
#include "framework/analytics/impl/GoogleAnalyticsService.h"
#include "framework/common/PelburyGameManager.h"
#include "platform/core/SceneObject.h"
#include "platform/core/World.h"

using Tovarix::PelburyGameManager;
using namespace Tovarix::Analytics::Api;

namespace {

// Flattens each call into one string, so a single vector comparison checks arguments, order and
// number of calls together. An empty argument still leaves its separators: category "a", action
// "b", an empty label and value 0 give "event a/b//0".
class RecordingService final : public IAnalyticsService {
public:
    void LogEvent(const std::string& category, const std::string& action, const std::string& label,
                  std::int64_t value) override {
        calls.push_back("event " + category + "/" + action + "/" + label + "/" + std::to_string(value));
    }
    void LogException(const std::string& description, bool isFatal) override {
        calls.push_back("exception " + description + (isFatal ? " fatal" : ""));
    }
    void LogScreen(const std::string& title) override { calls.push_back("screen " + title); }
    void LogSocial(const std::string& network, const std::string& action,
                   const std::string& target) override {
        calls.push_back("social " + network + "/" + action + "/" + target);
    }
    void StartSession() override { calls.push_back("start"); }
    void StopSession() override { calls.push_back("stop"); }

    std::vector<std::string> calls;
};

// Counts root objects that have both the name and the component, so a second session object shows
// up as 2. A session object parented under another object would not be counted.
int SessionObjects(const platform::World& world) {
    int n = 0;
    for (const auto* root : world.roots()) {
        n += root->name == "AnalyticsBehaviourSession" && root->GetComponent<AnalyticsBehaviourSession>() ? 1
                                                                                                          : 0;
    }
    return n;
}

TEST(AnalyticsHandler, ForwardsEveryCallUnchanged) {
    platform::World world;
    auto service = std::make_shared<RecordingService>();
    AnalyticsHandler handler(service);
    EXPECT_EQ(handler.AnalyticsService(), service);

    struct Case {
        std::function<void(IAnalyticsHandler&)> call;
        const char* expected;
    };
    // The value -9000000000 does not fit in 32 bits, so narrowing it anywhere on the way to the
    // service would change the recorded text.
    const Case cases[] = {
        {[](IAnalyticsHandler& h) { h.LogEvent("Launched With Notification", "Local", "", 0); },
         "event Launched With Notification/Local//0"},
        {[](IAnalyticsHandler& h) { h.LogEvent("c", "a", "l", -9000000000); }, "event c/a/l/-9000000000"},
        {[](IAnalyticsHandler& h) { h.LogException("oops", true); }, "exception oops fatal"},
        {[](IAnalyticsHandler& h) { h.LogScreen("Home"); }, "screen Home"},
        {[](IAnalyticsHandler& h) { h.LogSocial("net", "like", "page"); }, "social net/like/page"},
        {[](IAnalyticsHandler& h) { h.StartSession(); }, "start"},
        {[](IAnalyticsHandler& h) { h.StopSession(); }, "stop"},
    };
    for (const auto& c : cases) {
        // Starting from an empty list makes the comparison below also fail when a call is
        // forwarded twice.
        service->calls.clear();
        c.call(handler);
        EXPECT_EQ(service->calls, std::vector<std::string>{c.expected});
    }
}

// The hub publishes a handler over a recording service, as its wiring does with the real one.
class AnalyticsSession : public ::testing::Test {
protected:
    // Only stores the wiring; it runs at the first hub read inside a test. The lambda captures
    // this, so it must not outlive the fixture.
    AnalyticsSession() {
        PelburyGameManager::UseInit([this] {
            PelburyGameManager::Services services;
            services.analyticsHandler = std::make_shared<AnalyticsHandler>(service);
            return services;
        });
    }
    // Runs before the members are destroyed, so the hub lets go of the lambda while the world and
    // service it refers to still exist.
    ~AnalyticsSession() override { PelburyGameManager::UseInit({}); }

    // Steps the world by one frame of 1/60 s. Destroys are flushed last, so a test that destroys
    // something needs a Frame() before it checks the result.
    void Frame() {
        world.time.Advance(1.0f / 60);
        world.RunStarts();
        world.RunUpdates();
        world.RunScheduler();
        world.FlushDestroys();
    }

    platform::World world;
    std::shared_ptr<RecordingService> service = std::make_shared<RecordingService>();
};

TEST_F(AnalyticsSession, OpensBeforeItsFirstFrameSurvivesSceneChangesAndClosesWhenDestroyed) {
    // The returned handler is ignored: the read is made because wiring creates the session object.
    // No frame has run yet, so the object exists while "start" is still unrecorded.
    PelburyGameManager::AnalyticsHandler();
    EXPECT_EQ(SessionObjects(world), 1);
    EXPECT_TRUE(service->calls.empty());

    // Two frames, to show that the session starts once and not on each update.
    Frame();
    Frame();
    EXPECT_EQ(service->calls, std::vector<std::string>{"start"});

    // Stands in for a scene change. The hub read after it must neither create a second session
    // object nor record a second "start".
    world.DestroyAllButPersistent();
    Frame();
    PelburyGameManager::AnalyticsHandler();
    // An assertion that ends the test, because the result of Find is dereferenced below.
    ASSERT_EQ(SessionObjects(world), 1);
    EXPECT_EQ(service->calls, std::vector<std::string>{"start"});

    world.Destroy(*world.Find("AnalyticsBehaviourSession"));
    Frame();
    EXPECT_EQ(SessionObjects(world), 0);
    EXPECT_EQ(service->calls, (std::vector<std::string>{"start", "stop"}));
}

// A boot scene whose only reader of the hub is its scene switch wires the hub in the frame that loads
// the next scene: the session object must survive that load although it has not had a frame yet.
TEST_F(AnalyticsSession, WiredInTheFrameOfASceneChangeItStillOpensAndSurvives) {
    // No frame runs between this read and the scene change, so the object has to be persistent
    // from its creation; marking it at its first start or update would be too late.
    PelburyGameManager::AnalyticsHandler();
    world.DestroyAllButPersistent();
    Frame();
    Frame();
    EXPECT_EQ(SessionObjects(world), 1);
    EXPECT_EQ(service->calls, std::vector<std::string>{"start"});
}

TEST(AnalyticsServiceFactory, DefaultIsTheGoogleServiceRegisteredFirst) {
    AnalyticsServiceFactory factory;
    std::vector<std::string> keys;
    for (const auto& entry : factory.Types()) keys.push_back(entry.first);
    EXPECT_EQ(keys, (std::vector<std::string>{"googleanalyticsservice", "nullanalyticsservice"}));
    // The cast gives null for any other service type, so this checks the concrete class behind
    // "default" and not merely that a service came back.
    EXPECT_NE(std::dynamic_pointer_cast<Tovarix::Analytics::Impl::GoogleAnalyticsService>(
                  factory.GetService("default", {})),
              nullptr);
}

}  // namespace
