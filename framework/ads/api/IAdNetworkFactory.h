#pragma once

#include <memory>
#include <optional>
#include <string>

#include "framework/ads/api/IAdNetwork.h"
#include "framework/common/api/ConstructionArguments.h"

namespace Tovarix::Ads::Api {

class IAdNetworkFactory {
public:
    virtual ~IAdNetworkFactory() = default;
    // description may be absent, which the factory reports as an argument-null error.
    virtual std::shared_ptr<IAdNetwork> GetService(const std::optional<std::string>& description,
                                                   const Common::Api::ConstructionArguments& parameters) = 0;
};

}  // namespace Tovarix::Ads::Api
