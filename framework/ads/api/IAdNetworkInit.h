#pragma once

#include "framework/common/api/ConstructionArguments.h"

namespace Tovarix::Ads::Api {

class IAdNetworkInit {
public:
    virtual ~IAdNetworkInit() = default;
    // Called once by the network factory on every network it creates, with its caller's arguments.
    virtual void Init(const Common::Api::ConstructionArguments& parameters) = 0;
};

}  // namespace Tovarix::Ads::Api
