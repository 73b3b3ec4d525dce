#pragma once

#include "framework/ads/api/Event.h"
#include "framework/ui/api/IButton.h"
#include "framework/ui/api/UIComponent.h"
#include "platform/core/TypeBuilder.h"
#include "platform/ui/Button.h"

namespace Tovarix::UI::Api {

// Listens to the engine button on its object while enabled: a press runs OnClick, then raises
// OnClickedEvent.
class ButtonBase : public UIComponent, public IButton {
public:
    static void Describe(platform::TypeBuilder<ButtonBase>& t);

    Ads::Api::IEvent<>& OnClickedEvent() override { return _onClickedEvent; }
    platform::Button* ButtonComponent() const override { return _button.get(); }
    void Click() override;

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

protected:
    ButtonBase() = default;
    ButtonBase(const ButtonBase& other) : UIComponent(other) {}

    virtual void OnClick() = 0;

    platform::Ref<platform::Button> _button;

private:
    void Clicked() { _onClickedEvent.Raise(); }

    Ads::Api::Event<> _onClickedEvent;
    // The listeners this component has on the button while it is enabled.
    int _onClickListener = 0;
    int _clickedListener = 0;
};

}  // namespace Tovarix::UI::Api
