/*
 * Builds an interstitial on the shared Ad base, which does the loading under its unit id and the
 * full-screen showing.
 */
#include "platform/ads/InterstitialAd.h"

#include <utility>

namespace platform::ads {

InterstitialAd::InterstitialAd(std::shared_ptr<AdNetwork> network, std::string unitId)
    : Ad(std::move(network), AdFormat::Interstitial, std::move(unitId)) {}

void InterstitialAd::LoadAd(const AdRequest& request) { Load(UnitId(), request); }

void InterstitialAd::Show() { ShowFullScreen(FullScreenAd::Interstitial); }

}  // namespace platform::ads
