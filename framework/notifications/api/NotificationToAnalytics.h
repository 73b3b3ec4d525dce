#pragma once

#include <memory>
#include <string>

#include "framework/analytics/api/IAnalyticsHandler.h"
#include "platform/core/Component.h"
#include "platform/core/TypeBuilder.h"

namespace Tovarix::Notifications::Api {

// Reports that the game was opened from a notification; scene data calls the two Launched methods.
class NotificationToAnalytics final : public platform::Component {
public:
    static constexpr const char* Category = "Launched With Notification";
    static constexpr const char* Local = "Local";
    static constexpr const char* Remote = "Remote";

    static void Describe(platform::TypeBuilder<NotificationToAnalytics>& t);

    void Start() override;
    void LaunchedWithLocal() { SendEventHit(Local); }
    void LaunchedWithRemote() { SendEventHit(Remote); }

    // Reports one local launch before the first frame, to see the event arrive.
    bool _debug = false;

private:
    void SendEventHit(const std::string& action);

    std::shared_ptr<Analytics::Api::IAnalyticsHandler> _analyticsHandler;
};

}  // namespace Tovarix::Notifications::Api
