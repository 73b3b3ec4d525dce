/*
 * Provides an ad network that records requests as text and fails them on the spot, and a factory
 * that hands that network to the code under test. A request is written to the call list first, and
 * then its failure event is raised before the request returns. Tests hold the network through
 * their own shared pointer, so they can read the calls, choose whether shows fail and raise events
 * as a real network would. Listeners get the same event objects through the interface.
 */
#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "framework/ads/api/Event.h"
#include "framework/ads/api/IAdNetwork.h"
#include "framework/ads/api/IAdNetworkFactory.h"

namespace fake {

using Tovarix::Ads::Api::IStringEvent;
using Tovarix::Ads::Api::StringEvent;

// Records every request. Like the null network, each preload fails at once, inside the call; shows fail
// at once too unless showsWait is set, as with a real network that is still fetching. Tests raise the
// other events themselves.
class FakeAdNetwork final : public Tovarix::Ads::Api::IAdNetwork {
public:
    // One entry for each recorded request, oldest first: the method name, followed by a space and
    // the tag in the tagged overloads, as in "ShowInterstitialAd menu". An empty tag still leaves
    // the trailing space, so it differs from the untagged form.
    std::vector<std::string> calls;
    // Affects shows alone; preloads fail at once either way. It is read at each show, so a test
    // may change it between calls.
    bool showsWait = false;

    // Public, so that tests can raise them and name them in tables through pointers to members.
    StringEvent bannerError, bannerLoaded;
    StringEvent interstitialAvailable, interstitialFetchFailed, interstitialHide, interstitialShow,
        interstitialShowFailed;
    StringEvent rewardedAvailable, rewardedFetchFailed, rewardedHide, rewardedComplete, rewardedShow,
        rewardedShowFailed;

    // Counts the calls that begin with the prefix, so tagged and untagged forms add up: with
    // "PreloadInterstitialAd", "PreloadInterstitialAd menu" and "ShowBannerAd" recorded, the
    // prefix "PreloadInterstitialAd" gives 2.
    int Count(const std::string& prefix) const {
        int n = 0;
        // Searching backwards from position 0 can match at the very start only, which makes rfind
        // a prefix test.
        for (const auto& c : calls) n += c.rfind(prefix, 0) == 0 ? 1 : 0;
        return n;
    }

    std::string Identifier() const override { return "Fake"; }
    // Records that it was called but not the arguments.
    void Init(const Tovarix::Common::Api::ConstructionArguments&) override { calls.push_back("Init"); }

    void PreloadInterstitialAd() override { Fetch("PreloadInterstitialAd", interstitialFetchFailed); }
    void PreloadInterstitialAd(const std::string& tag) override {
        Fetch("PreloadInterstitialAd " + tag, interstitialFetchFailed);
    }
    void ShowInterstitialAd() override { Show("ShowInterstitialAd", interstitialShowFailed); }
    void ShowInterstitialAd(const std::string& tag) override {
        Show("ShowInterstitialAd " + tag, interstitialShowFailed);
    }
    // Stays false even after a test raises the available event; the fake keeps no state about
    // loaded ads.
    bool IsInterstitialAdAvailable() const override { return false; }
    bool IsInterstitialAdAvailable(const std::string&) const override { return false; }

    void PreloadRewardedVideoAd() override { Fetch("PreloadRewardedVideoAd", rewardedFetchFailed); }
    void PreloadRewardedVideoAd(const std::string& tag) override {
        Fetch("PreloadRewardedVideoAd " + tag, rewardedFetchFailed);
    }
    void ShowRewardedVideoAds() override { Show("ShowRewardedVideoAds", rewardedShowFailed); }
    void ShowRewardedVideoAds(const std::string& tag) override {
        Show("ShowRewardedVideoAds " + tag, rewardedShowFailed);
    }
    bool IsRewardedVideoAvailable() const override { return false; }
    bool IsRewardedVideoAvailable(const std::string&) const override { return false; }

    // The banner calls are recorded but raise no event, unlike preloads and shows.
    void ShowBannerAd() override { calls.push_back("ShowBannerAd"); }
    void HideBannerAd() override { calls.push_back("HideBannerAd"); }
    void DestroyBannerAd() override { calls.push_back("DestroyBannerAd"); }
    bool IsBannerAdAvailable() const override { return false; }

    IStringEvent& OnBannerAdError() override { return bannerError; }
    IStringEvent& OnBannerAdLoaded() override { return bannerLoaded; }
    IStringEvent& OnInterstitialAdAvailable() override { return interstitialAvailable; }
    IStringEvent& OnInterstitialAdFetchFailed() override { return interstitialFetchFailed; }
    IStringEvent& OnInterstitialAdHide() override { return interstitialHide; }
    IStringEvent& OnInterstitialAdShow() override { return interstitialShow; }
    IStringEvent& OnInterstitialAdShowFailed() override { return interstitialShowFailed; }
    IStringEvent& OnRewardedVideoAdAvailable() override { return rewardedAvailable; }
    IStringEvent& OnRewardedVideoAdFetchFailed() override { return rewardedFetchFailed; }
    IStringEvent& OnRewardedVideoAdHide() override { return rewardedHide; }
    IStringEvent& OnRewardedVideoAdResultComplete() override { return rewardedComplete; }
    IStringEvent& OnRewardedVideoAdShow() override { return rewardedShow; }
    IStringEvent& OnRewardedVideoAdShowFailed() override { return rewardedShowFailed; }

private:
    // Records before raising, because a listener may ask for another preload inside the raise. The
    // list then keeps the order in which the requests were made. Since the failure comes inside
    // the call, such a listener recurses and must itself limit its retries.
    void Fetch(std::string call, StringEvent& failed) {
        calls.push_back(std::move(call));
        failed.Raise("Fake");
    }
    // With showsWait set, the request stays open until the test raises an event for it.
    void Show(std::string call, StringEvent& failed) {
        calls.push_back(std::move(call));
        if (!showsWait) failed.Raise("Fake");
    }
};

// Hands out one network that the test keeps as well.
class FakeNetworkFactory final : public Tovarix::Ads::Api::IAdNetworkFactory {
public:
    // Takes the interface, so a test can pass the null network as well as the fake.
    explicit FakeNetworkFactory(std::shared_ptr<Tovarix::Ads::Api::IAdNetwork> network)
        : network(std::move(network)) {}
    // Ignores the description and the arguments and returns the same network each time, so the
    // caller and the test share one object.
    std::shared_ptr<Tovarix::Ads::Api::IAdNetwork> GetService(
        const std::optional<std::string>&, const Tovarix::Common::Api::ConstructionArguments&) override {
        return network;
    }
    std::shared_ptr<Tovarix::Ads::Api::IAdNetwork> network;
};

}  // namespace fake
