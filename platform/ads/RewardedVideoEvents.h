#pragma once

#include <string>

#include "platform/ads/AdEvents.h"
#include "platform/ads/Signal.h"

namespace platform::ads {

struct RewardedVideoEvents : AdEvents {
    Signal<> Started;
    Signal<const std::string&, double> Rewarded;  // reward type and amount
};

}  // namespace platform::ads
