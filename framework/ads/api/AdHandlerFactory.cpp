/*
 * Gives the base factory two handler services, one built without arguments and one from a shared
 * network factory. The base is constructed before _nullAdHandler, so its constructor cannot rely
 * on GetNullIdentifier.
 */
#include "framework/ads/api/AdHandlerFactory.h"

#include "framework/ads/api/IAdNetworkFactory.h"
#include "framework/ads/api/NullAdHandler.h"
#include "framework/ads/impl/SingleAdvertisementHandler.h"

namespace Tovarix::Ads::Api {

using Common::Api::ServiceType;

AdHandlerFactory::AdHandlerFactory()
    : DefaultFactoryBase({
          ServiceType<IAdHandler>::Of<NullAdHandler>("NullAdHandler"),
          ServiceType<IAdHandler>::Of<Impl::SingleAdvertisementHandler, std::shared_ptr<IAdNetworkFactory>>(
              "SingleAdvertisementHandler"),
      }),
      _nullAdHandler("nulladhandler") {}

}  // namespace Tovarix::Ads::Api
