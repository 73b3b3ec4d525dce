#pragma once

#include <string>

#include "platform/ads/AdRequest.h"
#include "platform/ads/AdTypes.h"

namespace platform::ads {

// One load as the ad network received it.
struct AdRequestRecord {
    AdFormat format;
    std::string unitId;
    AdRequest request;
};

}  // namespace platform::ads
