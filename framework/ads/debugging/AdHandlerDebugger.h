#pragma once

#include "platform/core/Component.h"

namespace Tovarix::Ads::Debugging {

// Writes every event of the published ad handler to the debug log. The logging callbacks are shared by
// all debuggers and stay subscribed, so two debuggers log each event twice.
class AdHandlerDebugger final : public platform::Component {
public:
    void Start() override;
};

}  // namespace Tovarix::Ads::Debugging
