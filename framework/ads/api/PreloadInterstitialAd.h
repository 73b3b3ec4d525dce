#pragma once

#include "platform/core/Component.h"

namespace Tovarix::Ads::Api {

// Starts an interstitial fetch when its scene starts, if the hub has an advertisement to ask.
class PreloadInterstitialAd final : public platform::Component {
public:
    void Start() override;
};

}  // namespace Tovarix::Ads::Api
