#pragma once

#include <string>

#include "framework/ads/api/IAdNetworkInit.h"
#include "framework/ads/api/IBannerAd.h"
#include "framework/ads/api/IInterstitialAd.h"
#include "framework/ads/api/IRewardedVideoAd.h"

namespace Tovarix::Ads::Api {

// One advertising provider. The event contracts come in through the ad contracts that extend them.
class IAdNetwork : public IInterstitialAd, public IRewardedVideoAd, public IBannerAd, public IAdNetworkInit {
public:
    virtual std::string Identifier() const = 0;
};

}  // namespace Tovarix::Ads::Api
