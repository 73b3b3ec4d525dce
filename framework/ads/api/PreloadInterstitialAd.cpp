/*
 * Turns a scene start into an interstitial preload on the published advertisement; a null one is
 * skipped, not dereferenced.
 */
#include "framework/ads/api/PreloadInterstitialAd.h"

#include "framework/ads/api/IAdvertisement.h"
#include "framework/common/PelburyGameManager.h"

namespace Tovarix::Ads::Api {

void PreloadInterstitialAd::Start() {
    if (const auto& advertisement = PelburyGameManager::Advertisement())
        advertisement->PreloadInterstitialAd();
}

}  // namespace Tovarix::Ads::Api
