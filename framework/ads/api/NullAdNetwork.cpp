/*
 * Turns each preload into a fetch-failed event and each show into a show-failed event, raised on
 * the caller's own stack.
 */
#include "framework/ads/api/NullAdNetwork.h"

namespace Tovarix::Ads::Api {
namespace {

// The text subscribers receive; it differs from Identifier(), which returns "Null".
const std::string kName = "NullAdNetwork";

}  // namespace

void NullAdNetwork::Init(const Common::Api::ConstructionArguments&) {}

// The untagged forms pass on an empty tag and raise nothing themselves, so one request gives one
// event.
void NullAdNetwork::PreloadInterstitialAd() { PreloadInterstitialAd(""); }
void NullAdNetwork::PreloadInterstitialAd(const std::string&) { _onInterstitialAdFetchFailed.Raise(kName); }
void NullAdNetwork::ShowInterstitialAd() { ShowInterstitialAd(""); }
void NullAdNetwork::ShowInterstitialAd(const std::string&) { _onInterstitialAdShowFailed.Raise(kName); }

void NullAdNetwork::PreloadRewardedVideoAd() { PreloadRewardedVideoAd(""); }
void NullAdNetwork::PreloadRewardedVideoAd(const std::string&) { _onRewardedVideoAdFetchFailed.Raise(kName); }
void NullAdNetwork::ShowRewardedVideoAds() { ShowRewardedVideoAds(""); }
void NullAdNetwork::ShowRewardedVideoAds(const std::string&) { _onRewardedVideoAdShowFailed.Raise(kName); }

}  // namespace Tovarix::Ads::Api
