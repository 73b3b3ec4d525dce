/*
 * Runs the ad facade, the preload components and the handler debugger against a real single
 * handler whose network is a recording fake. Requests travel from the facade through the handler
 * to the network, where they are read back from its call list. Events travel the other way, raised
 * on the network and read back as log lines. The components find the advertisement through the
 * static game manager, so a test must publish one before it lets the world run its starts.
 */
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "framework/ads/api/PelburyGamesAdvertisement.h"
#include "framework/ads/api/PreloadInterstitialAd.h"
#include "framework/ads/api/PreloadRewardedVideoAd.h"
#include "framework/ads/debugging/AdHandlerDebugger.h"
#include "framework/ads/impl/FakeAdNetwork.h"
#include "framework/ads/impl/SingleAdvertisementHandler.h"
#include "framework/common/PelburyGameManager.h"
#include "platform/core/Log.h"
#include "platform/core/SceneObject.h"
#include "platform/core/World.h"

using fake::FakeAdNetwork;
using fake::FakeNetworkFactory;
using Tovarix::PelburyGameManager;
using Tovarix::Ads::Api::Callback;
using Tovarix::Ads::Api::IAdvertisement;
using Tovarix::Ads::Api::PelburyGamesAdvertisement;
using Tovarix::Ads::Impl::SingleAdvertisementHandler;

namespace {

// A world and a hub that publishes an advertisement over the single handler and a fake network.
class AdComponents : public ::testing::Test {
protected:
    // The members below are initialised before this body runs, so the advertisement is already
    // complete when it is published.
    AdComponents() { Publish(advertisement); }
    // The hub is static and outlives the fixture. The empty init replaces the lambda that captured
    // this test's advertisement.
    ~AdComponents() override { PelburyGameManager::UseInit({}); }

    // The lambda captures the shared pointer by value, so the advertisement lives at least as long
    // as the hub keeps the lambda. A null pointer is allowed and stands for a hub without an
    // advertisement.
    static void Publish(std::shared_ptr<IAdvertisement> published) {
        PelburyGameManager::UseInit([published] {
            PelburyGameManager::Services services;
            services.advertisement = published;
            return services;
        });
    }

public:
    // Public so that a test can take its address: a protected member's address is only reachable
    // through the test's own class, which the case table cannot name.
    template <typename T>
    void Place(const std::string& name) {
        world.CreateObject(name).AddComponent<T>();
    }

protected:
    platform::World world;
    // Declaration order matters from here on: the handler is built over the network, and the
    // advertisement over the handler, so each must already exist when the next is initialised.
    std::shared_ptr<FakeAdNetwork> network = std::make_shared<FakeAdNetwork>();
    std::shared_ptr<SingleAdvertisementHandler> handler =
        std::make_shared<SingleAdvertisementHandler>(std::make_shared<FakeNetworkFactory>(network));
    std::shared_ptr<IAdvertisement> advertisement = std::make_shared<PelburyGamesAdvertisement>(handler);
};

TEST_F(AdComponents, TheFacadeHandsEveryCallToItsHandlerUnchanged) {
    // Compares addresses: the facade has to expose the very handler it was given, not a copy or a
    // wrapper.
    EXPECT_EQ(&advertisement->AdHandler(), handler.get());
    const Callback<> none;
    struct Case {
        std::function<void(IAdvertisement&)> call;
        const char* networkCall;
    };
    // The tagged rows expect the tag after a space, as the fake writes it, so a tag that is lost
    // or changed on the way fails the comparison.
    const Case cases[] = {
        {[&](IAdvertisement& a) { a.ShowInterstitialAd(none, none); }, "ShowInterstitialAd"},
        {[&](IAdvertisement& a) { a.ShowInterstitialAd("menu", none, none); }, "ShowInterstitialAd menu"},
        {[&](IAdvertisement& a) { a.ShowRewardedVideoAd(none, none, none); }, "ShowRewardedVideoAds"},
        {[&](IAdvertisement& a) { a.ShowRewardedVideoAd("shop", none, none, none); },
         "ShowRewardedVideoAds shop"},
        {[](IAdvertisement& a) { a.ShowBannerAd(); }, "ShowBannerAd"},
        {[](IAdvertisement& a) { a.HideBannerAd(); }, "HideBannerAd"},
        {[](IAdvertisement& a) { a.PreloadInterstitialAd(); }, "PreloadInterstitialAd"},
        {[](IAdvertisement& a) { a.PreloadRewardedVideoAd(); }, "PreloadRewardedVideoAd"},
    };
    for (const auto& c : cases) {
        // The handler already preloads while it is built, and earlier rows leave their own calls
        // behind.
        network->calls.clear();
        c.call(*advertisement);
        // Stops the test here if nothing arrived, because front() on an empty vector is undefined.
        ASSERT_FALSE(network->calls.empty());
        // Compares the first call alone. Whatever the handler asks for afterwards, in reaction to
        // the fake's immediate failure, is not judged here.
        EXPECT_EQ(network->calls.front(), c.networkCall);
    }
}

TEST_F(AdComponents, PreloadComponentsFetchWhenTheirSceneStartsIfAnAdvertisementIsPublished) {
    struct Case {
        void (AdComponents::*place)(const std::string&);
        bool published;
        std::vector<std::string> expected;
    };
    // The last two rows start the same components with a null advertisement and expect no network
    // call at all.
    const Case cases[] = {
        {&AdComponents::Place<Tovarix::Ads::Api::PreloadInterstitialAd>, true, {"PreloadInterstitialAd"}},
        {&AdComponents::Place<Tovarix::Ads::Api::PreloadRewardedVideoAd>, true, {"PreloadRewardedVideoAd"}},
        {&AdComponents::Place<Tovarix::Ads::Api::PreloadInterstitialAd>, false, {}},
        {&AdComponents::Place<Tovarix::Ads::Api::PreloadRewardedVideoAd>, false, {}},
    };
    for (const auto& c : cases) {
        // Published before the world runs its starts, since that is when the component is expected
        // to look for it.
        Publish(c.published ? advertisement : nullptr);
        (this->*c.place)("Preloader");
        // Drops the handler's own construction preloads, which would otherwise show up in the
        // first row.
        network->calls.clear();
        world.RunStarts();
        // Preloaders from earlier rows are still in the world. The exact comparison therefore also
        // requires that a further RunStarts does not start them again: row two expects the
        // rewarded call alone, without another interstitial one.
        EXPECT_EQ(network->calls, c.expected);
    }
}

TEST_F(AdComponents, EachDebuggerLogsEveryHandlerEventAsLongAsTheHandlerLives) {
    // Two debuggers on one handler, even on objects of the same name, must log independently. That
    // is why each line is expected twice below.
    Place<Tovarix::Ads::Debugging::AdHandlerDebugger>("Debugger");
    Place<Tovarix::Ads::Debugging::AdHandlerDebugger>("Debugger");
    world.RunStarts();

    // The events are raised on the network, while the debuggers listen to the handler, so each row
    // also checks that the handler passes on the right event.
    const std::pair<fake::StringEvent FakeAdNetwork::*, const char*> events[] = {
        {&FakeAdNetwork::bannerError, "OnBannerAdError x"},
        {&FakeAdNetwork::bannerLoaded, "OnBannerAdLoaded x"},
        {&FakeAdNetwork::interstitialAvailable, "OnInterstitialAdAvailable x"},
        {&FakeAdNetwork::interstitialFetchFailed, "OnInterstitialAdFetchFailed x"},
        {&FakeAdNetwork::interstitialHide, "OnInterstitialAdHide x"},
        {&FakeAdNetwork::interstitialShow, "OnInterstitialAdShow x"},
        {&FakeAdNetwork::interstitialShowFailed, "OnInterstitialAdShowFailed x"},
        {&FakeAdNetwork::rewardedAvailable, "OnRewardedVideoAdAvailable x"},
        {&FakeAdNetwork::rewardedFetchFailed, "OnRewardedVideoAdFetchFailed x"},
        {&FakeAdNetwork::rewardedHide, "OnRewardedVideoAdHide x"},
        {&FakeAdNetwork::rewardedComplete, "OnRewardedVideoAdResultComplete x"},
        {&FakeAdNetwork::rewardedShow, "OnRewardedVideoAdShow x"},
        {&FakeAdNetwork::rewardedShowFailed, "OnRewardedVideoAdShowFailed x"},
    };
    // The second round shows that the subscriptions survive a raise.
    for (int round = 1; round <= 2; ++round) {
        for (const auto& [event, line] : events) {
            // A new capture for each event, so that the comparison sees the lines of this raise
            // and none from the one before.
            platform::LogCapture log;
            ((*network).*event).Raise("x");
            EXPECT_EQ(log.Lines(), (std::vector<std::string>{line, line})) << "round " << round;
        }
    }
}

}  // namespace
