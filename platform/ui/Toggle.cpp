/*
 * Flips a switch on clicks and keeps its graphic object in step, with state changes going through
 * SetIsOnWithoutNotify.
 */
#include "platform/ui/Toggle.h"

#include "platform/core/SceneObject.h"

namespace platform {

void Toggle::SetIsOn(bool on) {
    if (on == isOn_) return;
    SetIsOnWithoutNotify(on);
    // Raised last, so listeners find the state and the graphic already updated; setting the same
    // value again never gets here.
    onValueChanged.Invoke(isOn_);
}

void Toggle::SetIsOnWithoutNotify(bool on) {
    isOn_ = on;
    ShowGraphic();
}

void Toggle::ShowGraphic() {
    if (SceneObject* g = graphic.get()) g->SetActive(isOn_);
}

void Toggle::OnPointerClick(const PointerEventData&) {
    if (IsInteractable()) SetIsOn(!isOn_);
}

void Toggle::Describe(TypeBuilder<Toggle>& t) {
    t.Field("interactable", &Toggle::interactable)
        .Field("isOn", &Toggle::isOn_)
        .Field("graphic", &Toggle::graphic)
        .Field("onValueChanged", &Toggle::onValueChanged)
        .Method("SetIsOn", &Toggle::SetIsOn);
}

}  // namespace platform
