/*
 * Lets code press a button, follow its clicks and reach the engine button without knowing the
 * component class.
 */
#pragma once

#include "framework/ads/api/IEvent.h"

namespace platform {
class Button;
}

namespace Tovarix::UI::Api {

class IButton {
public:
    virtual ~IButton() = default;
    virtual Ads::Api::IEvent<>& OnClickedEvent() = 0;
    virtual platform::Button* ButtonComponent() const = 0;
    virtual void Click() = 0;
};

}  // namespace Tovarix::UI::Api
