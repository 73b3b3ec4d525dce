/*
 * Checks that the null ad network refuses requests at once and reports each refusal through the
 * matching event. The fixture subscribes to the events in a table and records them by name, so a
 * test sees both the event it expects and any other from the table. Preloads raise the fetch
 * failure and shows raise the show failure, inside the call itself. Banner calls and
 * initialisation raise nothing, and no ad becomes available. The last two tests use a network of
 * their own and look at how subscribers are called.
 */
#include "framework/ads/api/NullAdNetwork.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

using Tovarix::Ads::Api::IAdNetwork;
using Tovarix::Ads::Api::IStringEvent;
using Tovarix::Ads::Api::NullAdNetwork;
using Tovarix::Ads::Api::StringCallback;

namespace {

using Accessor = IStringEvent& (*)(IAdNetwork&);

// Pairs the name written into the record with a function that picks the event from a network.
struct NamedEvent {
    const char* name;
    Accessor event;
};

// The lambdas capture nothing, so they convert to plain function pointers. An event left out of
// this table would go unnoticed by the fixture's tests.
const NamedEvent kEvents[] = {
    {"OnBannerAdError", [](IAdNetwork& n) -> IStringEvent& { return n.OnBannerAdError(); }},
    {"OnBannerAdLoaded", [](IAdNetwork& n) -> IStringEvent& { return n.OnBannerAdLoaded(); }},
    {"OnInterstitialAdAvailable", [](IAdNetwork& n) -> IStringEvent& { return n.OnInterstitialAdAvailable(); }},
    {"OnInterstitialAdFetchFailed", [](IAdNetwork& n) -> IStringEvent& { return n.OnInterstitialAdFetchFailed(); }},
    {"OnInterstitialAdHide", [](IAdNetwork& n) -> IStringEvent& { return n.OnInterstitialAdHide(); }},
    {"OnInterstitialAdShow", [](IAdNetwork& n) -> IStringEvent& { return n.OnInterstitialAdShow(); }},
    {"OnInterstitialAdShowFailed", [](IAdNetwork& n) -> IStringEvent& { return n.OnInterstitialAdShowFailed(); }},
    {"OnRewardedVideoAdAvailable", [](IAdNetwork& n) -> IStringEvent& { return n.OnRewardedVideoAdAvailable(); }},
    {"OnRewardedVideoAdFetchFailed", [](IAdNetwork& n) -> IStringEvent& { return n.OnRewardedVideoAdFetchFailed(); }},
    {"OnRewardedVideoAdHide", [](IAdNetwork& n) -> IStringEvent& { return n.OnRewardedVideoAdHide(); }},
    {"OnRewardedVideoAdResultComplete", [](IAdNetwork& n) -> IStringEvent& { return n.OnRewardedVideoAdResultComplete(); }},
    {"OnRewardedVideoAdShow", [](IAdNetwork& n) -> IStringEvent& { return n.OnRewardedVideoAdShow(); }},
    {"OnRewardedVideoAdShowFailed", [](IAdNetwork& n) -> IStringEvent& { return n.OnRewardedVideoAdShowFailed(); }},
};

// Records "event=text" for every event the network raises.
class NetworkFixture : public ::testing::Test {
protected:
    // Subscribes before the test body runs, so nothing raised there is missed. The members
    // declared below are already initialised at this point.
    NetworkFixture() {
        for (const auto& named : kEvents) {
            named.event(network).Subscribe(
                StringCallback([this, name = std::string(named.name)](const std::string& text) {
                    // Keeps the text as well as the name, since the network passes its own name as
                    // the text.
                    raised.push_back(name + "=" + text);
                }));
        }
    }

    NullAdNetwork concrete;
    IAdNetwork& network = concrete;
    std::vector<std::string> raised;
};

TEST_F(NetworkFixture, EveryRequestFailsAtOnceWithItsOwnEvent) {
    struct Case {
        std::function<void(IAdNetwork&)> request;
        const char* expected;
    };
    // Tagged and untagged requests expect the same result: the text names the network and does not
    // carry the tag.
    const Case cases[] = {
        {[](IAdNetwork& n) { n.PreloadInterstitialAd(); }, "OnInterstitialAdFetchFailed=NullAdNetwork"},
        {[](IAdNetwork& n) { n.PreloadInterstitialAd("menu"); }, "OnInterstitialAdFetchFailed=NullAdNetwork"},
        {[](IAdNetwork& n) { n.ShowInterstitialAd(); }, "OnInterstitialAdShowFailed=NullAdNetwork"},
        {[](IAdNetwork& n) { n.ShowInterstitialAd("menu"); }, "OnInterstitialAdShowFailed=NullAdNetwork"},
        {[](IAdNetwork& n) { n.PreloadRewardedVideoAd(); }, "OnRewardedVideoAdFetchFailed=NullAdNetwork"},
        {[](IAdNetwork& n) { n.PreloadRewardedVideoAd("menu"); }, "OnRewardedVideoAdFetchFailed=NullAdNetwork"},
        {[](IAdNetwork& n) { n.ShowRewardedVideoAds(); }, "OnRewardedVideoAdShowFailed=NullAdNetwork"},
        {[](IAdNetwork& n) { n.ShowRewardedVideoAds("menu"); }, "OnRewardedVideoAdShowFailed=NullAdNetwork"},
    };
    for (const auto& c : cases) {
        raised.clear();
        c.request(network);
        // Compares the whole record, so a second failure or a different event beside the expected
        // one fails too.
        EXPECT_EQ(raised, std::vector<std::string>{c.expected});
    }
}

TEST_F(NetworkFixture, BannerAndInitRaiseNothing) {
    // The arguments have different types, a number and a string; initialising must accept them
    // without raising an event.
    network.Init({1, std::string("two")});
    network.ShowBannerAd();
    network.HideBannerAd();
    network.DestroyBannerAd();
    EXPECT_TRUE(raised.empty());
    EXPECT_EQ(network.Identifier(), "Null");
}

TEST_F(NetworkFixture, NothingIsEverAvailable) {
    // Runs twice, before and after the preloads, to show that a preload changes nothing about
    // availability.
    const auto expectNone = [this] {
        EXPECT_FALSE(network.IsBannerAdAvailable());
        // The empty tag is tried separately from the overload without a tag, which follows the
        // loop.
        for (const std::string tag : {"", "menu"}) {
            EXPECT_FALSE(network.IsInterstitialAdAvailable(tag));
            EXPECT_FALSE(network.IsRewardedVideoAvailable(tag));
        }
        EXPECT_FALSE(network.IsInterstitialAdAvailable());
        EXPECT_FALSE(network.IsRewardedVideoAvailable());
    };
    expectNone();
    network.PreloadInterstitialAd();
    network.PreloadRewardedVideoAd("menu");
    expectNone();
}

TEST(NullAdNetwork, PreloadReachesEachSubscriberOnceInOrderBeforeReturning) {
    // Uses its own network because the fixture's already has a subscriber on this event, and the
    // first preload must find none.
    NullAdNetwork network;
    network.PreloadInterstitialAd();  // nobody listens: no effect

    std::vector<std::string> calls;
    network.OnInterstitialAdFetchFailed().Subscribe([&](const std::string& text) { calls.push_back("1 " + text); });
    network.OnInterstitialAdFetchFailed().Subscribe([&](const std::string& text) { calls.push_back("2 " + text); });
    network.PreloadInterstitialAd();
    // Checked right after the call without waiting, so the subscribers must have run before the
    // preload returned. Two entries, not four, show that the earlier unheard failure was not kept
    // for later delivery.
    EXPECT_EQ(calls, (std::vector<std::string>{"1 NullAdNetwork", "2 NullAdNetwork"}));
}

TEST(NullAdNetwork, ASubscriberThatLeavesDuringTheShowFailureIsCalledOnce) {
    NullAdNetwork network;
    int calls = 0;
    // The lambda needs a callback equal to the subscribed one to remove itself. Function objects
    // equal only their copies, so it refers to this variable, which must exist first.
    StringCallback once;
    once = StringCallback([&](const std::string&) {
        ++calls;
        network.OnInterstitialAdShowFailed().Unsubscribe(once);
    });
    network.OnInterstitialAdShowFailed().Subscribe(once);
    network.ShowInterstitialAd();
    // The first show calls the subscriber, which leaves during that raise; the second show must
    // find nobody, so the count stays at 1.
    network.ShowInterstitialAd();
    EXPECT_EQ(calls, 1);
}

}  // namespace
