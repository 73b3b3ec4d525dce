#pragma once

#include <memory>
#include <optional>
#include <string>

#include "framework/ads/api/IAdNetwork.h"
#include "framework/ads/api/IAdNetworkFactory.h"
#include "framework/common/impl/DefaultFactoryBase.h"

namespace Tovarix::Ads::Api {

// Networks are always created without arguments; the caller's arguments go to the network's Init.
class AdNetworkFactory final : public Common::Impl::DefaultFactoryBase<IAdNetwork>, public IAdNetworkFactory {
public:
    AdNetworkFactory();

    std::shared_ptr<IAdNetwork> GetService(const std::optional<std::string>& description,
                                           const Common::Api::ConstructionArguments& parameters) override;

protected:
    std::string GetNullIdentifier() const override { return _nullNetwork; }

private:
    std::string _nullNetwork;
};

}  // namespace Tovarix::Ads::Api
