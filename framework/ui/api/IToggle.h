/*
 * Gives access to a switch's value changes; setting the value goes through the engine toggle, as
 * there is no setter.
 */
#pragma once

#include "framework/ads/api/IEvent.h"

namespace platform {
class Toggle;
}

namespace Tovarix::UI::Api {

class IToggle {
public:
    virtual ~IToggle() = default;
    virtual Ads::Api::IEvent<bool>& OnValueChangedEvent() = 0;
    virtual platform::Toggle* ToggleComponent() const = 0;
};

}  // namespace Tovarix::UI::Api
