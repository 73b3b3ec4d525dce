#pragma once

#include <memory>
#include <optional>
#include <string>

#include "framework/ads/api/IAdHandler.h"
#include "framework/ads/api/IAdHandlerFactory.h"
#include "framework/common/impl/DefaultFactoryBase.h"

namespace Tovarix::Ads::Api {

// The single advertisement handler takes one argument: the network factory, held in the argument list
// as std::shared_ptr<IAdNetworkFactory>.
class AdHandlerFactory final : public Common::Impl::DefaultFactoryBase<IAdHandler>, public IAdHandlerFactory {
public:
    AdHandlerFactory();

    std::shared_ptr<IAdHandler> GetService(const std::optional<std::string>& description,
                                           const Common::Api::ConstructionArguments& parameters) override {
        return DefaultFactoryBase::GetService(description, parameters);
    }

protected:
    std::string GetNullIdentifier() const override { return _nullAdHandler; }

private:
    std::string _nullAdHandler;
};

}  // namespace Tovarix::Ads::Api
