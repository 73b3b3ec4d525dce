#include "framework/analytics/api/AnalyticsBehaviourSession.h"

#include "platform/core/World.h"

namespace Tovarix::Analytics::Api {

void AnalyticsBehaviourSession::Awake() { world().DontDestroyOnLoad(gameObject()); }

void AnalyticsBehaviourSession::Start() {
    AnalyticsBehaviourBase::Start();
    if (_analytics) _analytics->StartSession();
}

// An object removed before its first frame never took the handler.
void AnalyticsBehaviourSession::OnDestroy() {
    if (_analytics) _analytics->StopSession();
}

}  // namespace Tovarix::Analytics::Api
