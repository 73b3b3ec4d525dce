#pragma once

#include "game/steps/CustomDragHandler.h"
#include "platform/core/Math.h"
#include "platform/core/TypeBuilder.h"
#include "platform/ui/EventTrigger.h"

// Makes a UI object draggable on its own: lifted to the top of "Canvas" while dragged, reported to the
// scene's CustomDragHandler with the numbers its name carries ("3-1": item 3 of group 1), and slid back
// to where it came from after the handler's OnEndDrag. Its trigger's own drag and click entries are not
// raised; the pointer down and up entries still are.
class CustomDrag : public platform::EventTrigger {
public:
    int tempIndx = 0;
    platform::Ref<platform::SceneObject> tempParent;
    platform::Vector3 Pos;
    platform::Ref<CustomDragHandler> custom;

    void Start() override;

    void OnDrag(const platform::PointerEventData& data) override;
    void OnPointerClick(const platform::PointerEventData& data) override;
    void OnBeginDrag(const platform::PointerEventData& data) override;
    void OnEndDrag(const platform::PointerEventData& data) override;

    static void Describe(platform::TypeBuilder<CustomDrag>& t);

private:
    void ReadNumbersFromName() const;
};
