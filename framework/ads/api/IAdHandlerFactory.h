#pragma once

#include <memory>
#include <optional>
#include <string>

#include "framework/ads/api/IAdHandler.h"
#include "framework/common/api/ConstructionArguments.h"

namespace Tovarix::Ads::Api {

class IAdHandlerFactory {
public:
    virtual ~IAdHandlerFactory() = default;
    // description may be absent, which the factory reports as an argument-null error.
    virtual std::shared_ptr<IAdHandler> GetService(const std::optional<std::string>& description,
                                                   const Common::Api::ConstructionArguments& parameters) = 0;
};

}  // namespace Tovarix::Ads::Api
