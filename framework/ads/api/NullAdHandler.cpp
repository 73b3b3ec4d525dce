#include "framework/ads/api/NullAdHandler.h"

namespace Tovarix::Ads::Api {

void NullAdHandler::ShowInterstitialAd(Callback<> onClosed, Callback<> onFailed) {
    ShowInterstitialAd("", onClosed, onFailed);
}

void NullAdHandler::ShowInterstitialAd(const std::string&, Callback<> onClosed, Callback<> onFailed) {
    onClosed();
    onFailed();
}

// Answered like the tagged form, so that a caller waiting for onClosed or onFailed is never left waiting.
void NullAdHandler::ShowRewardedVideoAd(Callback<> onSucces, Callback<> onClosed, Callback<> onFailed) {
    ShowRewardedVideoAd("", onSucces, onClosed, onFailed);
}

void NullAdHandler::ShowRewardedVideoAd(const std::string&, Callback<>, Callback<> onClosed, Callback<> onFailed) {
    onClosed();
    onFailed();
}

}  // namespace Tovarix::Ads::Api
