/*
 * Requests the type information of three ad components and drops the results: the calls are made
 * for their effect, before scenes naming these types load.
 */
#include "framework/ads/RegisterAdTypes.h"

#include "framework/ads/api/PreloadInterstitialAd.h"
#include "framework/ads/api/PreloadRewardedVideoAd.h"
#include "framework/ads/debugging/AdHandlerDebugger.h"
#include "platform/core/TypeInfo.h"

namespace Tovarix::Ads {

void RegisterAdTypes() {
    platform::TypeInfo::Of<Api::PreloadInterstitialAd>();
    platform::TypeInfo::Of<Api::PreloadRewardedVideoAd>();
    platform::TypeInfo::Of<Debugging::AdHandlerDebugger>();
}

}  // namespace Tovarix::Ads
