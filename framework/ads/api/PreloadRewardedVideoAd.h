#pragma once

#include "platform/core/Component.h"

namespace Tovarix::Ads::Api {

// Starts a rewarded-video fetch when its scene starts, if the hub has an advertisement to ask.
class PreloadRewardedVideoAd final : public platform::Component {
public:
    void Start() override;
};

}  // namespace Tovarix::Ads::Api
