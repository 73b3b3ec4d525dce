/*
 * Checks that a service and a world exist, creates the session object, and from then on hands each
 * call to the service. The session component holds no pointer to this handler: it reads the hub's
 * handler in its own Start and calls StartSession and StopSession on that one. The handler
 * therefore has to be published through the hub for its session to open.
 */
#include "framework/analytics/api/AnalyticsHandler.h"

#include <stdexcept>
#include <utility>

#include "framework/analytics/api/AnalyticsBehaviourSession.h"
#include "framework/common/ArgumentNullException.h"
#include "platform/core/SceneObject.h"
#include "platform/core/World.h"

namespace Tovarix::Analytics::Api {

AnalyticsHandler::AnalyticsHandler(std::shared_ptr<IAnalyticsService> analyticsService)
    : _analyticsService(std::move(analyticsService)) {
    // Both checks come before the object is created, so a refused handler leaves nothing behind in
    // the scene. The forwarding methods rely on this one and do not test the pointer again.
    if (!_analyticsService) throw Common::ArgumentNullException("analyticsService");
    platform::World* world = platform::World::Current();
    if (!world)
        throw std::logic_error("AnalyticsHandler: no world to hold the AnalyticsBehaviourSession object");
    world->CreateObject("AnalyticsBehaviourSession").AddComponent<AnalyticsBehaviourSession>();
}

void AnalyticsHandler::LogEvent(const std::string& eventCategory, const std::string& eventAction,
                                const std::string& eventLabel, std::int64_t value) {
    _analyticsService->LogEvent(eventCategory, eventAction, eventLabel, value);
}

void AnalyticsHandler::LogException(const std::string& exceptionDescription, bool isFatal) {
    _analyticsService->LogException(exceptionDescription, isFatal);
}

void AnalyticsHandler::LogScreen(const std::string& title) { _analyticsService->LogScreen(title); }

void AnalyticsHandler::LogSocial(const std::string& socialNetwork, const std::string& socialAction,
                                 const std::string& socialTarget) {
    _analyticsService->LogSocial(socialNetwork, socialAction, socialTarget);
}

void AnalyticsHandler::StartSession() { _analyticsService->StartSession(); }

void AnalyticsHandler::StopSession() { _analyticsService->StopSession(); }

}  // namespace Tovarix::Analytics::Api
