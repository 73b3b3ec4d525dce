/*
 * Takes the handler from the hub in Start; as the first read, this may run the whole wiring.
 */
#include "framework/analytics/api/AnalyticsBehaviourBase.h"

#include "framework/common/PelburyGameManager.h"

namespace Tovarix::Analytics::Api {

void AnalyticsBehaviourBase::Start() { _analytics = PelburyGameManager::AnalyticsHandler(); }

}  // namespace Tovarix::Analytics::Api
