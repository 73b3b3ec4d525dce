#pragma once

#include "framework/analytics/api/AnalyticsBehaviourBase.h"

namespace Tovarix::Analytics::Api {

// Opens the analytics session before its first frame and closes it when destroyed; its object survives
// scene loads, so the session spans the whole game. The object is made persistent as soon as it exists:
// the hub may be wired in the very frame that loads the next scene, before this has had a frame.
class AnalyticsBehaviourSession final : public AnalyticsBehaviourBase {
public:
    void Awake() override;
    void Start() override;
    void OnDestroy() override;
};

}  // namespace Tovarix::Analytics::Api
