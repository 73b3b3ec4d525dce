#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "framework/analytics/api/IAnalyticsHandler.h"
#include "framework/analytics/api/IAnalyticsService.h"

namespace Tovarix::Analytics::Api {

// Forwards every call unchanged to its service. Creating it also creates the scene object
// "AnalyticsBehaviourSession", whose component opens the session and closes it when the game ends;
// it needs a running world for that.
class AnalyticsHandler final : public IAnalyticsHandler {
public:
    explicit AnalyticsHandler(std::shared_ptr<IAnalyticsService> analyticsService);

    const std::shared_ptr<IAnalyticsService>& AnalyticsService() const { return _analyticsService; }

    void LogEvent(const std::string& eventCategory, const std::string& eventAction,
                  const std::string& eventLabel, std::int64_t value) override;
    void LogException(const std::string& exceptionDescription, bool isFatal) override;
    void LogScreen(const std::string& title) override;
    void LogSocial(const std::string& socialNetwork, const std::string& socialAction,
                   const std::string& socialTarget) override;
    void StartSession() override;
    void StopSession() override;

private:
    std::shared_ptr<IAnalyticsService> _analyticsService;
};

}  // namespace Tovarix::Analytics::Api
