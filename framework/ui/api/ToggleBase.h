#pragma once

#include "framework/ads/api/Event.h"
#include "framework/ui/api/IToggle.h"
#include "framework/ui/api/UIComponent.h"
#include "platform/core/TypeBuilder.h"
#include "platform/ui/Toggle.h"

namespace Tovarix::UI::Api {

// Wraps the engine toggle on its object. Nothing here listens to the toggle: scene data binds its value
// change to ValueChanged (raises OnValueChangedEvent) and to the subclass's OnValueChanged.
class ToggleBase : public UIComponent, public IToggle {
public:
    static void Describe(platform::TypeBuilder<ToggleBase>& t);

    Ads::Api::IEvent<bool>& OnValueChangedEvent() override { return _onValueChangedEvent; }
    platform::Toggle* ToggleComponent() const override { return _toggle.get(); }

    void Awake() override;
    void OnEnable() override {}
    void OnDisable() override {}

protected:
    ToggleBase() = default;
    ToggleBase(const ToggleBase& other) : UIComponent(other) {}

    virtual void OnValueChanged(bool isOn) = 0;

    platform::Ref<platform::Toggle> _toggle;

private:
    void ValueChanged(bool isOn) { _onValueChangedEvent.Raise(isOn); }

    Ads::Api::Event<bool> _onValueChangedEvent;
};

}  // namespace Tovarix::UI::Api
