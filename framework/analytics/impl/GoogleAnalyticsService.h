#pragma once

#include <cstdint>
#include <string>

#include "framework/analytics/api/IAnalyticsService.h"

namespace Tovarix::Analytics::Impl {

// The default analytics back end. No analytics client is part of this build, so it accepts every call
// and sends nothing.
class GoogleAnalyticsService final : public Api::IAnalyticsService {
public:
    void LogEvent(const std::string&, const std::string&, const std::string&, std::int64_t) override {}
    void LogException(const std::string&, bool) override {}
    void LogScreen(const std::string&) override {}
    void LogSocial(const std::string&, const std::string&, const std::string&) override {}
    void StartSession() override {}
    void StopSession() override {}
};

}  // namespace Tovarix::Analytics::Impl
