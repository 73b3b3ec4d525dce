/*
 * Applies an on/off state to the component and tells subscribers, including when the state has not
 * changed.
 */
#include "framework/ui/api/UIComponent.h"

namespace Tovarix::UI::Api {

void UIComponent::Describe(platform::TypeBuilder<UIComponent>& t) {
    t.Method("SetState", &UIComponent::SetState).Method("Toggle", &UIComponent::Toggle);
}

void UIComponent::SetState(bool state) {
    // Stored first, so whatever the next two calls run already reads the new state.
    _state = state;
    SetEnabled(state);
    _onStateChanged.Raise(_state);
}

}  // namespace Tovarix::UI::Api
