#pragma once

#include <cstdint>
#include <string>

namespace Tovarix::Analytics::Api {

// What game code logs analytics through. An empty label stands for no label.
class IAnalyticsHandler {
public:
    virtual ~IAnalyticsHandler() = default;
    virtual void LogEvent(const std::string& eventCategory, const std::string& eventAction,
                          const std::string& eventLabel, std::int64_t value) = 0;
    virtual void LogException(const std::string& exceptionDescription, bool isFatal) = 0;
    virtual void LogScreen(const std::string& title) = 0;
    virtual void LogSocial(const std::string& socialNetwork, const std::string& socialAction,
                           const std::string& socialTarget) = 0;
    virtual void StartSession() = 0;
    virtual void StopSession() = 0;
};

}  // namespace Tovarix::Analytics::Api
