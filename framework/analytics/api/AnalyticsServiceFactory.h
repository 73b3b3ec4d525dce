/*
 * A factory for analytics services that adds only its list of types and its null identifier,
 * leaving the rest to DefaultFactoryBase.
 */
#pragma once

#include <string>

#include "framework/analytics/api/IAnalyticsService.h"
#include "framework/common/impl/DefaultFactoryBase.h"

namespace Tovarix::Analytics::Api {

class AnalyticsServiceFactory final : public Common::Impl::DefaultFactoryBase<IAnalyticsService> {
public:
    AnalyticsServiceFactory();

protected:
    std::string GetNullIdentifier() const override { return _nullService; }

private:
    std::string _nullService;
};

}  // namespace Tovarix::Analytics::Api
