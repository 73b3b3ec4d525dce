/*
 * Logs one analytics event for each launch the scene data reports, and one more at Start when the
 * debug flag is on. The public methods differ only in the action they pass to SendEventHit.
 */
#include "framework/notifications/api/NotificationToAnalytics.h"

#include "framework/common/PelburyGameManager.h"

namespace Tovarix::Notifications::Api {

void NotificationToAnalytics::Describe(platform::TypeBuilder<NotificationToAnalytics>& t) {
    t.Field("_debug", &NotificationToAnalytics::_debug)
        .Method("LaunchedWithLocal", &NotificationToAnalytics::LaunchedWithLocal)
        .Method("LaunchedWithRemote", &NotificationToAnalytics::LaunchedWithRemote);
}

void NotificationToAnalytics::Start() {
    if (_debug) SendEventHit(Local);
}

void NotificationToAnalytics::SendEventHit(const std::string& action) {
    // Fetched at the first event and kept for later ones. The game manager must have its handler
    // by then, since it is used on the next line.
    if (!_analyticsHandler) _analyticsHandler = PelburyGameManager::AnalyticsHandler();
    _analyticsHandler->LogEvent(Category, action, "", 0);
}

}  // namespace Tovarix::Notifications::Api
