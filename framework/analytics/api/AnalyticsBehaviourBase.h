#pragma once

#include <memory>

#include "framework/analytics/api/IAnalyticsHandler.h"
#include "platform/core/Component.h"

namespace Tovarix::Analytics::Api {

// A component that logs through the hub's analytics handler, taken before its first frame.
class AnalyticsBehaviourBase : public platform::Component {
public:
    void Start() override;

protected:
    AnalyticsBehaviourBase() = default;
    AnalyticsBehaviourBase(const AnalyticsBehaviourBase&) = default;

    std::shared_ptr<IAnalyticsHandler> _analytics;
};

}  // namespace Tovarix::Analytics::Api
