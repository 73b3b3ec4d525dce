/*
 * Creates networks through the base factory and initialises them before handing them out.
 */
#include "framework/ads/api/AdNetworkFactory.h"

#include "framework/ads/api/NullAdNetwork.h"

namespace Tovarix::Ads::Api {

using Common::Api::ServiceType;

AdNetworkFactory::AdNetworkFactory()
    : DefaultFactoryBase({
          ServiceType<IAdNetwork>::Of<NullAdNetwork>("NullAdNetwork"),
      }),
      _nullNetwork("nulladnetwork") {}

std::shared_ptr<IAdNetwork> AdNetworkFactory::GetService(
    const std::optional<std::string>& description, const Common::Api::ConstructionArguments& parameters) {
    // The empty list matches the argument-free registration; the caller's parameters go to Init
    // instead, and a null result is returned as it is.
    auto network = DefaultFactoryBase::GetService(description, {});
    if (network) network->Init(parameters);
    return network;
}

}  // namespace Tovarix::Ads::Api
