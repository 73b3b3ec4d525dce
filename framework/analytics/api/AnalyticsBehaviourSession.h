#pragma once

#include "framework/analytics/api/AnalyticsBehaviourBase.h"

namespace Tovarix::Analytics::Api {

// Opens the analytics session before its first frame and closes it when destroyed; its object survives
// scene loads, so the session spans the whole game.
class AnalyticsBehaviourSession final : public AnalyticsBehaviourBase {
public:
    void Start() override;
    void OnDestroy() override;
};

}  // namespace Tovarix::Analytics::Api
