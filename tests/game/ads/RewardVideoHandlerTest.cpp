/*
 * Drives the reward handler's result methods by name and checks the log line and the scene event
 * that follow. A probe component counts the calls that arrive through persistent listeners, which
 * refer to object, component and method by name, as bound scene data would. A second test shows
 * that listeners added in code do not get the events raised.
 */
#include <gtest/gtest.h>

#include <string>

#include "game/ads/AdsTestScene.h"
#include "game/ads/RewardVideoHandler.h"

namespace {
// Counts the calls the handler's bound events make on it.
class EventProbe : public platform::Component {
public:
    // The listeners find these methods by their registered strings, so the names here must match
    // those passed to ListenerOn.
    static void Describe(platform::TypeBuilder<EventProbe>& t) {
        t.Method("Complete", &EventProbe::Complete).Method("NotReady", &EventProbe::NotReady);
    }
    void Complete() { ++completes; }
    void NotReady() { ++notReadies; }
    int completes = 0;
    int notReadies = 0;
};

platform::PersistentListener ListenerOn(EventProbe& probe, const char* method) {
    platform::PersistentListener listener;
    listener.target = &probe.gameObject();
    listener.component = "EventProbe";
    listener.method = method;
    return listener;
}
}  // namespace

TEST(RewardVideoHandler, EachResultLogsItsTagAndRaisesItsSceneEvent) {
    struct Case {
        const char* method;
        int completes;
        int notReadies;
    };
    // Incomplete and failed shows both count as not ready, while the available and fetch-failed
    // results are only logged.
    for (const Case& c :
         {Case{"RewardedVideoAdResultComplete", 1, 0}, Case{"RewardedVideoAdResultIncomplete", 0, 1},
          Case{"RewardedVideoAdShowFailed", 0, 1}, Case{"RewardedVideoAdAvailable", 0, 0},
          Case{"RewardedVideoAdFetchFailed", 0, 0}}) {
        SCOPED_TRACE(c.method);
        AdsTestScene scene;
        auto& probe = scene.Add<EventProbe>("Probe");
        auto& handler = scene.Add<RewardVideoHandler>("RewardVideoHandler");
        handler.OnComplete.persistent.push_back(ListenerOn(probe, "Complete"));
        handler.OnNotReady.persistent.push_back(ListenerOn(probe, "NotReady"));

        // Call returns false for an unknown method, so a misspelt name in the table fails here.
        ASSERT_TRUE(handler.Call(c.method, std::string("shop")));
        EXPECT_EQ(scene.log.Lines().back(), std::string("RewardAd - ") + c.method + " - adTag shop");
        EXPECT_EQ(probe.completes, c.completes);
        EXPECT_EQ(probe.notReadies, c.notReadies);
    }
}

TEST(RewardVideoHandler, ListenersAddedByCodeDoNotMakeTheEventsFire) {
    AdsTestScene scene;
    auto& handler = scene.Add<RewardVideoHandler>("RewardVideoHandler");
    int calls = 0;
    handler.OnComplete.AddListener([&] { ++calls; });
    handler.OnNotReady.AddListener([&] { ++calls; });
    handler.RewardedVideoAdResultComplete("shop");
    handler.RewardedVideoAdShowFailed("shop");
    EXPECT_EQ(calls, 0);
    // Both results were still handled and logged; only the events stayed silent.
    EXPECT_EQ(scene.log.Count("adTag shop"), 2);
}
