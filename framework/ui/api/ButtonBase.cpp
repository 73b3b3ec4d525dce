/*
 * Connects the engine button to the subclass's OnClick and to the clicked event, between OnEnable
 * and OnDisable. Awake must run first, because it finds the button.
 */
#include "framework/ui/api/ButtonBase.h"

#include "platform/core/SceneObject.h"

namespace Tovarix::UI::Api {

void ButtonBase::Describe(platform::TypeBuilder<ButtonBase>& t) {
    t.Inherit<UIComponent>().Method("Click", &ButtonBase::Click);
}

// Runs both steps directly, so it also works while disabled or with no engine button.
void ButtonBase::Click() {
    OnClick();
    Clicked();
}

void ButtonBase::Awake() { _button = gameObject().GetComponent<platform::Button>(); }

void ButtonBase::OnEnable() {
    if (!_button) return;
    // The saved numbers are what OnDisable removes by; a second enable without a disable would
    // overwrite them.
    _onClickListener = _button->onClick.AddListener([this] { OnClick(); });
    _clickedListener = _button->onClick.AddListener([this] { Clicked(); });
}

void ButtonBase::OnDisable() {
    if (!_button) return;
    _button->onClick.RemoveListener(_onClickListener);
    _button->onClick.RemoveListener(_clickedListener);
}

}  // namespace Tovarix::UI::Api
