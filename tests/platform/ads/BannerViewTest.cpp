#include <gtest/gtest.h>

#include "AdEventRecorder.h"
#include "platform/ads/BannerView.h"
#include "platform/ads/MobileAds.h"

namespace platform::ads {
namespace {

TEST(BannerView, ShowsItselfOnceLoadedAndGoesWhenDestroyed) {
    MobileAds ads;
    auto banner = ads.CreateBanner("banner-unit", AdSize::SmartBanner, AdPosition::Bottom);
    AdEventRecorder recorder;
    recorder.Watch(banner->Events());
    EXPECT_FALSE(banner->IsVisible());
    EXPECT_EQ(banner->Size(), AdSize::SmartBanner);

    banner->LoadAd(AdRequest());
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
    banner->LoadAd(AdRequest());
    RunFor(ads, 1.0);
    EXPECT_FALSE(banner->IsVisible());
    EXPECT_TRUE(recorder.Take().empty());
}

TEST(BannerView, AFailedLoadShowsNothing) {
    AdsConfig config;
    config.fillRate = 0.0;
    MobileAds ads(config);
    auto banner = ads.CreateBanner("banner-unit", AdSize::SmartBanner, AdPosition::Top);
    AdEventRecorder recorder;
    recorder.Watch(banner->Events());
    banner->LoadAd(AdRequest());
    RunFor(ads, 0.5);
    EXPECT_FALSE(banner->IsVisible());
    EXPECT_TRUE(ads.VisibleBanners().empty());
    EXPECT_EQ(recorder.Take(), Events{"failed:No fill"});
}

TEST(BannerView, ATapReachesTheNewestVisibleBannerAtThatPosition) {
    MobileAds ads;
    auto top = ads.CreateBanner("top", AdSize::SmartBanner, AdPosition::Top);
    auto older = ads.CreateBanner("older", AdSize::SmartBanner, AdPosition::Bottom);
    auto newer = ads.CreateBanner("newer", AdSize::SmartBanner, AdPosition::Bottom);
    AdEventRecorder recorder;
    recorder.Watch(top->Events(), "top ");
    recorder.Watch(older->Events(), "older ");
    recorder.Watch(newer->Events(), "newer ");
    for (const auto& banner : {top, older, newer}) banner->LoadAd(AdRequest());
    RunFor(ads, 0.5);
    recorder.Take();
    EXPECT_EQ(ads.VisibleBanners(),
              (std::vector<AdPosition>{AdPosition::Top, AdPosition::Bottom, AdPosition::Bottom}));

    EXPECT_TRUE(ads.ClickBanner(AdPosition::Bottom));
    ads.Update(0.0);
    EXPECT_EQ(recorder.Take(), (Events{"newer opening", "newer left", "newer closed"}));
    EXPECT_TRUE(newer->IsVisible());
}

}  // namespace
}  // namespace platform::ads
