/*
 * Follows banners through AdService: a banner is created by the service, loads while time is
 * advanced with Update or RunFor, and then shows itself without a separate call. An
 * AdEventRecorder listens to the banner's events, and Take hands over what was recorded since the
 * previous Take, so its calls divide a test into stages. The tests also cover failed loads, taps
 * at a position and hiding under popups.
 */
#include <gtest/gtest.h>

#include <functional>

#include "AdEventRecorder.h"
#include "platform/ads/BannerView.h"
#include "platform/ads/AdService.h"

namespace platform::ads {
namespace {

TEST(BannerView, ShowsItselfOnceLoadedAndGoesWhenDestroyed) {
    AdService ads;
    auto banner = ads.CreateBanner("banner-unit", AdSize::FullWidth, AdPosition::Bottom);
    AdEventRecorder recorder;
    recorder.Watch(banner->Events());
    EXPECT_FALSE(banner->IsVisible());
    EXPECT_EQ(banner->Size(), AdSize::FullWidth);

    banner->LoadAd(AdRequest());
    // 0.4 s is too short for the load under the default config; the further 0.1 s makes 0.5 s and
    // the banner appears.
    RunFor(ads, 0.4);
    EXPECT_TRUE(ads.VisibleBanners().empty());
    ads.Update(0.1);
    EXPECT_TRUE(banner->IsVisible());
    EXPECT_EQ(ads.VisibleBanners(), std::vector<AdPosition>{AdPosition::Bottom});
    EXPECT_EQ(recorder.Take(), Events{"loaded"});

    banner->Destroy();
    EXPECT_TRUE(banner->IsDestroyed());
    EXPECT_FALSE(banner->IsVisible());
    EXPECT_TRUE(ads.VisibleBanners().empty());
    EXPECT_FALSE(ads.ClickBanner(AdPosition::Bottom));
    // Destroying is final: a later LoadAd has no effect, even when given twice the usual loading
    // time.
    banner->LoadAd(AdRequest());
    RunFor(ads, 1.0);
    EXPECT_FALSE(banner->IsVisible());
    EXPECT_TRUE(recorder.Take().empty());
}

TEST(BannerView, AFailedLoadShowsNothing) {
    AdsConfig config;
    // With a fill rate of 0 the load fails, which brings the default failure message "No fill".
    config.fillRate = 0.0;
    AdService ads(config);
    auto banner = ads.CreateBanner("banner-unit", AdSize::FullWidth, AdPosition::Top);
    AdEventRecorder recorder;
    recorder.Watch(banner->Events());
    banner->LoadAd(AdRequest());
    RunFor(ads, 0.5);
    EXPECT_FALSE(banner->IsVisible());
    EXPECT_TRUE(ads.VisibleBanners().empty());
    EXPECT_EQ(recorder.Take(), Events{"failed:No fill"});
}

TEST(BannerView, ATapReachesTheNewestVisibleBannerAtThatPosition) {
    AdService ads;
    auto top = ads.CreateBanner("top", AdSize::FullWidth, AdPosition::Top);
    auto older = ads.CreateBanner("older", AdSize::FullWidth, AdPosition::Bottom);
    auto newer = ads.CreateBanner("newer", AdSize::FullWidth, AdPosition::Bottom);
    AdEventRecorder recorder;
    recorder.Watch(top->Events(), "top ");
    recorder.Watch(older->Events(), "older ");
    recorder.Watch(newer->Events(), "newer ");
    // Loading follows the order of creation, so "newest" means the same banner by either measure.
    for (const auto& banner : {top, older, newer}) banner->LoadAd(AdRequest());
    RunFor(ads, 0.5);
    // Discards the events of loading, leaving the next Take with those of the tap alone.
    recorder.Take();
    EXPECT_EQ(ads.VisibleBanners(),
              (std::vector<AdPosition>{AdPosition::Top, AdPosition::Bottom, AdPosition::Bottom}));

    ads.SetClickThroughGate([](const std::function<void(bool)>& done) { done(true); });
    EXPECT_TRUE(ads.ClickBanner(AdPosition::Bottom));
    // No time has to pass for the events of the tap to arrive, so a zero step is enough.
    ads.Update(0.0);
    EXPECT_EQ(recorder.Take(), (Events{"newer opening", "newer left", "newer closed"}));
    EXPECT_TRUE(newer->IsVisible());
}

// Two popups up at once: the banner stays away until both are gone, and while away it takes no tap.
TEST(BannerView, StepsAsideWhileCoveredUntilTheLastCoverGoes) {
    AdService ads;
    auto banner = ads.CreateBanner("banner-unit", AdSize::FullWidth, AdPosition::Bottom);
    banner->LoadAd(AdRequest());
    RunFor(ads, 0.5);
    ads.SetClickThroughGate([](const std::function<void(bool)>& done) { done(true); });
    // Covers are counted: two covers less one uncover leaves one, and the banner stays hidden.
    ads.CoverBanners();
    ads.CoverBanners();
    ads.UncoverBanners();
    EXPECT_TRUE(ads.VisibleBanners().empty());
    EXPECT_FALSE(ads.ClickBanner(AdPosition::Bottom));
    EXPECT_TRUE(banner->IsVisible());  // still loaded, ready to come back
    ads.UncoverBanners();
    ads.UncoverBanners();  // one too many does not cover it for good
    EXPECT_EQ(ads.VisibleBanners(), std::vector<AdPosition>{AdPosition::Bottom});
    // Shows that the surplus uncover was ignored: a count that had sunk to -1 would only reach 0
    // here, and the banner would still be showing.
    ads.CoverBanners();
    EXPECT_TRUE(ads.VisibleBanners().empty());
}

}  // namespace
}  // namespace platform::ads
