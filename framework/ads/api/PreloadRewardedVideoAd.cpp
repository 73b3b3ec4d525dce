/*
 * Turns a scene start into a rewarded-video preload on the published advertisement, testing it for
 * null before the call.
 */
#include "framework/ads/api/PreloadRewardedVideoAd.h"

#include "framework/ads/api/IAdvertisement.h"
#include "framework/common/PelburyGameManager.h"

namespace Tovarix::Ads::Api {

void PreloadRewardedVideoAd::Start() {
    if (const auto& advertisement = PelburyGameManager::Advertisement())
        advertisement->PreloadRewardedVideoAd();
}

}  // namespace Tovarix::Ads::Api
