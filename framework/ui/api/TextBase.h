#pragma once

#include <string>

#include "framework/ads/api/Event.h"
#include "framework/ui/api/IText.h"
#include "framework/ui/api/UIComponent.h"
#include "platform/core/TypeBuilder.h"
#include "platform/ui/Text.h"

namespace Tovarix::UI::Api {

// Wraps the engine text label on its object. OnValueChangedEvent takes subscribers; nothing raises it yet.
class TextBase : public UIComponent, public IText {
public:
    TextBase() = default;
    TextBase(const TextBase& other) : UIComponent(other) {}

    static void Describe(platform::TypeBuilder<TextBase>& t);

    Ads::Api::IStringEvent& OnValueChangedEvent() override { return _onValueChangedEvent; }
    platform::Text* TextComponent() const override { return _text.get(); }
    void Awake() override;
    void SetText(const std::string& text) override;

protected:
    platform::Ref<platform::Text> _text;

private:
    Ads::Api::StringEvent _onValueChangedEvent;
};

}  // namespace Tovarix::UI::Api
