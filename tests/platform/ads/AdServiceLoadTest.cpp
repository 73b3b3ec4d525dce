/*
 * Checks how the simulated advert service answers loads: fill rate, seed, latency, event delivery
 * and the life of an advert. A test configures a service, creates adverts, attaches a recorder to
 * their events and calls LoadAd, but nothing is heard until Update runs. Time passes only through
 * those Update calls, so the tests step it themselves. LoadEachFormat repeats this for banner,
 * interstitial and rewarded video alike and returns the events as words to compare.
 */
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "AdEventRecorder.h"
#include "platform/ads/AdService.h"
#include "platform/core/Log.h"

namespace platform::ads {
namespace {

// The fill rate runs from 0, where no load succeeds, to 1, where all do; the seed decides which
// loads succeed in between.
AdsConfig WithFill(double fill, std::uint32_t seed = 1) {
    AdsConfig config;
    config.fillRate = fill;
    config.seed = seed;
    config.failureMessage = "Request Error: No ad to show.";
    return config;
}

// One advert of each format, loaded through a common call.
struct Loadable {
    std::string name;
    std::function<std::shared_ptr<Ad>(AdService&)> create;
    // Casts to the concrete format without a check, so it must be given an advert made by create
    // of the same entry.
    std::function<void(Ad&)> load;
};

const std::vector<Loadable>& AllFormats() {
    static const std::vector<Loadable> formats = {
        {"banner",
         [](AdService& ads) { return ads.CreateBanner("banner-unit", AdSize::FullWidth, AdPosition::Top); },
         [](Ad& ad) { static_cast<BannerView&>(ad).LoadAd(AdRequest()); }},
        {"interstitial", [](AdService& ads) { return ads.CreateInterstitial("interstitial-unit"); },
         [](Ad& ad) { static_cast<InterstitialAd&>(ad).LoadAd(AdRequest()); }},
        {"rewarded video", [](AdService& ads) { return ads.RewardedVideo(); },
         [](Ad& ad) { static_cast<RewardedVideoAd&>(ad).LoadAd(AdRequest(), "video-unit"); }},
    };
    return formats;
}

// Loads an advert of every format `times` times in turn; the event words, in order.
Events LoadEachFormat(AdService& ads, int times) {
    AdEventRecorder recorder;
    // Keeps the adverts alive through all rounds, since an advert whose last owner lets go sends
    // no more events.
    std::vector<std::shared_ptr<Ad>> adverts;
    for (const auto& format : AllFormats()) {
        adverts.push_back(format.create(ads));
        recorder.Watch(adverts.back()->Events());
    }
    for (int i = 0; i < times; ++i) {
        for (std::size_t f = 0; f < adverts.size(); ++f) AllFormats()[f].load(*adverts[f]);
        // Lets this round's answers arrive before the next begins; a load asked for while another
        // is under way on the same advert is dropped, and the event count would fall short.
        RunFor(ads, ads.Config().loadLatency);
    }
    return recorder.Take();
}

TEST(AdServiceLoad, NoFillNeverLoadsAndFullFillAlwaysDoes) {
    AdService empty(WithFill(0.0));
    const Events failed = LoadEachFormat(empty, 30);
    // 30 rounds of 3 formats give 90 events, one answer for each load.
    ASSERT_EQ(failed.size(), 90u);
    for (const auto& event : failed) EXPECT_EQ(event, "failed:Request Error: No ad to show.");

    AdService full(WithFill(1.0));
    const Events loaded = LoadEachFormat(full, 30);
    ASSERT_EQ(loaded.size(), 90u);
    for (const auto& event : loaded) EXPECT_EQ(event, "loaded");
}

TEST(AdServiceLoad, ReconfiguringChangesTheLoadsAskedForAfterwards) {
    AdService ads(WithFill(0.0));
    AdsConfig full = WithFill(1.0, 7);
    // Differs from the first configuration, so the check further down shows that the whole
    // configuration was replaced and not just the fill rate.
    full.failureMessage = "unused";
    ads.Reconfigure(full);
    const Events loaded = LoadEachFormat(ads, 5);
    ASSERT_EQ(loaded.size(), 15u);
    for (const auto& event : loaded) EXPECT_EQ(event, "loaded");
    EXPECT_EQ(ads.Config().failureMessage, "unused");
    // The same seed replays the same fills as a fresh network with that configuration.
    ads.Reconfigure(WithFill(0.5, 7));
    AdService fresh(WithFill(0.5, 7));
    // This service has already answered 15 loads, yet it matches a fresh one, so reconfiguring
    // also starts the seed's sequence again.
    EXPECT_EQ(LoadEachFormat(ads, 10), LoadEachFormat(fresh, 10));
}

TEST(AdServiceLoad, TheSeedReplaysTheSameFillsAndAnotherSeedDoesNot) {
    AdService first(WithFill(0.5, 7));
    AdService replay(WithFill(0.5, 7));
    AdService other(WithFill(0.5, 8));
    const Events run = LoadEachFormat(first, 20);
    EXPECT_EQ(LoadEachFormat(replay, 20), run);
    EXPECT_NE(LoadEachFormat(other, 20), run);
    const auto fills = std::count(run.begin(), run.end(), "loaded");
    // Of 20 x 3 = 60 loads about 30 should succeed at a rate of 0.5; the wide bounds, 16 to 44,
    // catch a rate that is ignored without depending on the exact sequence.
    EXPECT_GT(fills, 15);
    EXPECT_LT(fills, 45);
}

TEST(AdServiceLoad, TheAnswerComesOnTheUpdateThatReachesTheLatency) {
    const std::vector<std::pair<double, double>> latencyAndStep = {{1.5, 0.1}, {0.5, 1.0 / 60.0}, {0.0, 0.1}};
    for (const auto& [latency, step] : latencyAndStep) {
        AdsConfig config;
        config.loadLatency = latency;
        AdService ads(config);
        auto interstitial = ads.CreateInterstitial("unit");
        AdEventRecorder recorder;
        recorder.Watch(interstitial->Events());
        interstitial->LoadAd(AdRequest());

        // Rounded, because 1.5 / 0.1 need not come out as exactly 15. The loop then runs 14
        // updates, up to 1.4, and the fifteenth must bring the answer. With latency 0 the loop
        // runs none, and a single update is still needed.
        const long steps = std::lround(latency / step);
        for (long i = 1; i < steps; ++i) ads.Update(step);
        EXPECT_FALSE(interstitial->IsLoaded()) << latency;
        EXPECT_TRUE(recorder.Take().empty()) << latency;
        ads.Update(step);
        EXPECT_TRUE(interstitial->IsLoaded()) << latency;
        EXPECT_EQ(recorder.Take(), Events{"loaded"}) << latency;
    }
}

TEST(AdServiceLoad, EventsArriveOnlyFromUpdate) {
    AdsConfig config;
    config.loadLatency = 0.0;
    AdService ads(config);
    auto interstitial = ads.CreateInterstitial("unit");
    AdEventRecorder recorder;
    recorder.Watch(interstitial->Events());

    interstitial->LoadAd(AdRequest());
    EXPECT_TRUE(recorder.Take().empty());
    // An update of zero length is enough to deliver what is due, so delivery depends on the call
    // and not on time passing.
    ads.Update(0.0);
    EXPECT_EQ(recorder.Take(), Events{"loaded"});

    interstitial->Show();
    // The gate answers at once with true, which lets the click through and so leads to the "left"
    // event.
    ads.SetClickThroughGate([](const std::function<void(bool)>& done) { done(true); });
    ads.ClickShowing();
    ads.CloseShowing();
    EXPECT_TRUE(recorder.Take().empty());
    ads.Update(0.0);
    // One update delivers all three waiting events, in the order in which their causes occurred.
    EXPECT_EQ(recorder.Take(), (Events{"opening", "left", "closed"}));
}

TEST(AdServiceLoad, TheNetworkKeepsEveryRequestItIsSentAndDropsALoadWhileOneIsUnderWay) {
    AdService ads;
    auto interstitial = ads.CreateInterstitial("interstitial-unit");
    AdEventRecorder recorder;
    recorder.Watch(interstitial->Events());
    const AdRequest targeted = AdRequest().AddKeyword("game");

    interstitial->LoadAd(AdRequest());
    interstitial->LoadAd(targeted);
    RunFor(ads, 0.5);
    // No update follows, so this load gets no answer, yet it is listed below: requests are
    // recorded when sent, not when answered.
    ads.RewardedVideo()->LoadAd(targeted, "video-unit");

    EXPECT_EQ(recorder.Take(), Events{"loaded"});
    ASSERT_EQ(ads.Requests().size(), 2u);
    EXPECT_EQ(ads.Requests()[0].format, AdFormat::Interstitial);
    EXPECT_EQ(ads.Requests()[0].unitId, "interstitial-unit");
    // An empty request here shows that the first load was kept and that the targeted one, sent
    // while it was under way, was dropped.
    EXPECT_TRUE(ads.Requests()[0].request.IsEmpty());
    EXPECT_EQ(ads.Requests()[1].format, AdFormat::RewardedVideo);
    EXPECT_EQ(ads.Requests()[1].unitId, "video-unit");
    EXPECT_EQ(ads.Requests()[1].request, targeted);
    EXPECT_EQ(ads.RewardedVideo()->UnitId(), "video-unit");
}

TEST(AdServiceLoad, ADestroyedOrDroppedAdvertSendsNothingMore) {
    AdService ads;
    auto destroyed = ads.CreateInterstitial("destroyed");
    auto dropped = ads.CreateInterstitial("dropped");
    AdEventRecorder recorder;
    recorder.Watch(destroyed->Events());
    recorder.Watch(dropped->Events());
    destroyed->LoadAd(AdRequest());
    dropped->LoadAd(AdRequest());
    destroyed->Destroy();
    // Releases the only owner while its load is pending, and while the recorder still holds
    // subscriptions to its events.
    dropped.reset();
    RunFor(ads, 1.0);
    EXPECT_TRUE(recorder.Take().empty());
    EXPECT_FALSE(destroyed->IsLoaded());

    LogCapture log;
    destroyed->LoadAd(AdRequest());
    EXPECT_TRUE(log.Contains("destroyed interstitial \"destroyed\""));
    // Still the two loads from before: one on a destroyed advert is logged and not sent to the
    // network.
    EXPECT_EQ(ads.Requests().size(), 2u);
}

// The mediation handler replaces its interstitial from inside the old one's Closed event.
TEST(AdServiceLoad, AHandlerMayReplaceTheAdvertWhoseEventItHandles) {
    AdService ads;
    std::shared_ptr<InterstitialAd> current;
    std::vector<Subscription> subscriptions;
    Events log;
    // A std::function, so that the Closed handler can call it again by name; it captures by
    // reference, so the locals above must outlive every delivery.
    std::function<void()> request = [&] {
        if (current) current->Destroy();
        current = ads.CreateInterstitial("unit");
        // On the second run this happens inside the Closed handler and so ends the very
        // subscription being delivered, which the service has to survive.
        subscriptions.clear();
        subscriptions.push_back(current->Events().Loaded.Connect([&] { log.push_back("loaded"); }));
        subscriptions.push_back(current->Events().Closed.Connect([&] {
            log.push_back("closed");
            request();
        }));
        current->LoadAd(AdRequest());
    };
    request();
    RunFor(ads, 0.5);
    const InterstitialAd* first = current.get();
    current->Show();
    ads.CloseShowing();
    ads.Update(0.1);
    // The addresses can't coincide by reuse, because the replacement is created before the
    // assignment releases the old advert.
    EXPECT_NE(current.get(), first);
    RunFor(ads, 0.5);
    EXPECT_EQ(log, (Events{"loaded", "closed", "loaded"}));
    EXPECT_TRUE(current->IsLoaded());
}

TEST(AdServiceLoad, AnExceptionFromAHandlerIsLoggedAndLaterEventsStillArrive) {
    AdService ads;
    auto banner = ads.CreateBanner("b", AdSize::FullWidth, AdPosition::Bottom);
    auto interstitial = ads.CreateInterstitial("i");
    auto throwing = banner->Events().Loaded.Connect([] { throw std::runtime_error("handler broke"); });
    AdEventRecorder recorder;
    recorder.Watch(interstitial->Events());
    // Loaded before the interstitial with the same latency, so that the throwing handler belongs
    // to the earlier request and the recorder's to the later.
    banner->LoadAd(AdRequest());
    interstitial->LoadAd(AdRequest());

    LogCapture log;
    RunFor(ads, 0.5);
    EXPECT_EQ(log.Count("handler broke"), 1);
    // The log entry also names the event whose handler threw.
    EXPECT_TRUE(log.Contains("Loaded"));
    EXPECT_EQ(recorder.Take(), Events{"loaded"});
}

TEST(AdServiceInitialize, KeepsTheAppIdAndReportsAnEmptyOne) {
    AdService ads;
    LogCapture log;
    ads.Initialize("");
    EXPECT_TRUE(log.Contains("empty app id"));
    ads.Initialize("pelbury-kitchen-app");
    EXPECT_EQ(ads.AppId(), "pelbury-kitchen-app");
    // The one line is the complaint about the empty id; setting a proper one logs nothing.
    EXPECT_EQ(log.Lines().size(), 1u);
}

}  // namespace
}  // namespace platform::ads
