/*
 * Accepts every analytics call and does nothing. AnalyticsHandler throws on a null service, so an
 * object like this one lets it run without logging anything.
 */
#pragma once

#include <cstdint>
#include <string>

#include "framework/analytics/api/IAnalyticsService.h"

namespace Tovarix::Analytics::Api {

class NullAnalyticsService final : public IAnalyticsService {
public:
    void LogEvent(const std::string&, const std::string&, const std::string&, std::int64_t) override {}
    void LogException(const std::string&, bool) override {}
    void LogScreen(const std::string&) override {}
    void LogSocial(const std::string&, const std::string&, const std::string&) override {}
    void StartSession() override {}
    void StopSession() override {}
};

}  // namespace Tovarix::Analytics::Api
