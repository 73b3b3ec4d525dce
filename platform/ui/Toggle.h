#pragma once

#include "platform/core/BoundEvent.h"
#include "platform/core/TypeBuilder.h"
#include "platform/ui/IPointerClickHandler.h"
#include "platform/ui/Selectable.h"

namespace platform {

class SceneObject;

// An on/off switch: a click while interactable flips it. Its optional graphic object (a check mark) is
// active exactly while it is on.
class Toggle : public Selectable, public IPointerClickHandler {
public:
    BoundEvent<bool> onValueChanged;
    Ref<SceneObject> graphic;

    bool isOn() const { return isOn_; }
    // Raises onValueChanged with the new value when it changes.
    void SetIsOn(bool on);
    void SetIsOnWithoutNotify(bool on);

    void OnEnable() override { ShowGraphic(); }
    void OnPointerClick(const PointerEventData& data) override;

    static void Describe(TypeBuilder<Toggle>& t);

private:
    void ShowGraphic();

    bool isOn_ = true;
};

}  // namespace platform
