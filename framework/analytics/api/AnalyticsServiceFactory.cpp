/*
 * Registers the Google and the null analytics service by name and sets the identifier of the null
 * one.
 */
#include "framework/analytics/api/AnalyticsServiceFactory.h"

#include "framework/analytics/api/NullAnalyticsService.h"
#include "framework/analytics/impl/GoogleAnalyticsService.h"

namespace Tovarix::Analytics::Api {

using Common::Api::ServiceType;

// The base is constructed before _nullService, so GetNullIdentifier has its value only after this
// constructor has finished.
AnalyticsServiceFactory::AnalyticsServiceFactory()
    : DefaultFactoryBase({
          ServiceType<IAnalyticsService>::Of<Impl::GoogleAnalyticsService>("GoogleAnalyticsService"),
          ServiceType<IAnalyticsService>::Of<NullAnalyticsService>("NullAnalyticsService"),
      }),
      _nullService("nullanalyticsservice") {}

}  // namespace Tovarix::Analytics::Api
