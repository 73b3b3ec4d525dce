/*
 * Lets code set a label's text through an interface; the engine class is only declared, which
 * keeps its header out.
 */
#pragma once

#include <string>

#include "framework/ads/api/IEvent.h"

namespace platform {
class Text;
}

namespace Tovarix::UI::Api {

class IText {
public:
    virtual ~IText() = default;
    virtual Ads::Api::IStringEvent& OnValueChangedEvent() = 0;
    virtual platform::Text* TextComponent() const = 0;
    virtual void SetText(const std::string& text) = 0;
};

}  // namespace Tovarix::UI::Api
