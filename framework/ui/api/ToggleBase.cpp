/*
 * Finds the engine toggle and registers the two methods that scene data binds to.
 */
#include "framework/ui/api/ToggleBase.h"

#include "platform/core/SceneObject.h"

namespace Tovarix::UI::Api {

// Scene data refers to these names, so changing a string breaks its bindings. OnValueChanged is
// virtual, so the subclass's version runs.
void ToggleBase::Describe(platform::TypeBuilder<ToggleBase>& t) {
    t.Inherit<UIComponent>()
        .Method("ValueChanged", &ToggleBase::ValueChanged)
        .Method("OnValueChanged", &ToggleBase::OnValueChanged);
}

void ToggleBase::Awake() { _toggle = gameObject().GetComponent<platform::Toggle>(); }

}  // namespace Tovarix::UI::Api
