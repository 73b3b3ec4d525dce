/*
 * Passes show requests, with their tag and callbacks, to the ad handler and makes no decision of
 * its own.
 */
#include "framework/ads/api/PelburyGamesAdvertisement.h"

#include <utility>

#include "framework/common/ArgumentNullException.h"

namespace Tovarix::Ads::Api {

// Takes a share in the handler and throws on null, which lets the other methods dereference it
// without a check.
PelburyGamesAdvertisement::PelburyGamesAdvertisement(std::shared_ptr<IAdHandler> adHandler)
    : _adHandler(std::move(adHandler)) {
    // Tests the member, because the parameter has been moved from and is null here even for a good
    // argument.
    if (!_adHandler) throw Common::ArgumentNullException("adHandler");
}

void PelburyGamesAdvertisement::ShowInterstitialAd(Callback<> onClosed, Callback<> onFailed) {
    _adHandler->ShowInterstitialAd(std::move(onClosed), std::move(onFailed));
}

void PelburyGamesAdvertisement::ShowInterstitialAd(const std::string& tag, Callback<> onClosed,
                                                   Callback<> onFailed) {
    // The callbacks are this method's own copies and may be moved on; the tag is still the
    // caller's string.
    _adHandler->ShowInterstitialAd(tag, std::move(onClosed), std::move(onFailed));
}

void PelburyGamesAdvertisement::ShowRewardedVideoAd(Callback<> onSucces, Callback<> onClosed,
                                                    Callback<> onFailed) {
    // All three callbacks have the same type, so the compiler would not notice a swapped order.
    _adHandler->ShowRewardedVideoAd(std::move(onSucces), std::move(onClosed), std::move(onFailed));
}

void PelburyGamesAdvertisement::ShowRewardedVideoAd(const std::string& tag, Callback<> onSucces,
                                                    Callback<> onClosed, Callback<> onFailed) {
    _adHandler->ShowRewardedVideoAd(tag, std::move(onSucces), std::move(onClosed), std::move(onFailed));
}

}  // namespace Tovarix::Ads::Api
