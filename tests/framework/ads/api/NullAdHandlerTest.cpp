/*
 * Checks that the null ad handler answers show requests through their callbacks and does nothing
 * else. A show calls the closed callback first and then the failed one, with or without a tag.
 * Success is not reported, absent callbacks are skipped, and the handler's events stay silent. The
 * callbacks and event listeners write to one string, which makes the order visible.
 */
#include "framework/ads/api/NullAdHandler.h"

#include <gtest/gtest.h>

#include <string>

using Tovarix::Ads::Api::Callback;
using Tovarix::Ads::Api::IAdHandler;
using Tovarix::Ads::Api::IStringEvent;
using Tovarix::Ads::Api::NullAdHandler;
using Tovarix::Ads::Api::StringCallback;

namespace {

class HandlerFixture : public ::testing::Test {
protected:
    // Each callback appends its letter, so "cf" means closed ran before failed, and once each. It
    // captures the fixture, which outlives the handler's use of it.
    Callback<> Record(char name) {
        return Callback<>([this, name] { log += name; });
    }

    NullAdHandler concrete;
    // The calls go through the interface, which is how users of a handler see it.
    IAdHandler& handler = concrete;
    std::string log;
};

TEST_F(HandlerFixture, InterstitialReportsClosedThenFailed) {
    handler.ShowInterstitialAd(Record('c'), Record('f'));
    EXPECT_EQ(log, "cf");
    log.clear();
    handler.ShowInterstitialAd("menu", Record('c'), Record('f'));
    EXPECT_EQ(log, "cf");
    log.clear();
    // A missing closed callback must not keep the failed one from being called.
    handler.ShowInterstitialAd(nullptr, Record('f'));
    EXPECT_EQ(log, "f");
    log.clear();
    handler.ShowInterstitialAd(nullptr, nullptr);
    handler.ShowInterstitialAd("menu", nullptr, nullptr);
    EXPECT_EQ(log, "");
}

TEST_F(HandlerFixture, RewardedVideoNeverSucceeds) {
    // Passes a success callback that would write 's', so "cf" also proves that it was not called.
    handler.ShowRewardedVideoAd("menu", Record('s'), Record('c'), Record('f'));
    EXPECT_EQ(log, "cf");
    log.clear();
    handler.ShowRewardedVideoAd(Record('s'), Record('c'), Record('f'));
    EXPECT_EQ(log, "cf");
    log.clear();
    // With the other two absent, an unwanted success would be the only thing in the log.
    handler.ShowRewardedVideoAd(Record('s'), nullptr, nullptr);
    EXPECT_EQ(log, "");
}

TEST_F(HandlerFixture, NeverRaisesItsEvents) {
    IStringEvent* const events[] = {
        &handler.OnBannerAdLoaded(),           &handler.OnBannerAdError(),
        &handler.OnInterstitialAdAvailable(),  &handler.OnInterstitialAdShow(),
        &handler.OnInterstitialAdHide(),       &handler.OnInterstitialAdShowFailed(),
        &handler.OnInterstitialAdFetchFailed(), &handler.OnRewardedVideoAdAvailable(),
        &handler.OnRewardedVideoAdShow(),      &handler.OnRewardedVideoAdHide(),
        &handler.OnRewardedVideoAdShowFailed(), &handler.OnRewardedVideoAdFetchFailed(),
        &handler.OnRewardedVideoAdResultComplete(),
    };
    for (auto* event : events) {
        // The requests below pass null callbacks, so whatever appears in the log can only come
        // from an event.
        event->Subscribe(StringCallback([this](const std::string& text) { log += "event " + text; }));
    }
    handler.ShowInterstitialAd(nullptr, nullptr);
    handler.ShowRewardedVideoAd("menu", nullptr, nullptr, nullptr);
    handler.ShowBannerAd();
    handler.HideBannerAd();
    handler.PreloadInterstitialAd();
    handler.PreloadRewardedVideoAd();
    EXPECT_EQ(log, "");
    EXPECT_EQ(handler.Identifier(), "Null");
}

}  // namespace
