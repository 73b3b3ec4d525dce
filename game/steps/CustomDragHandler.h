#pragma once

#include "platform/core/BoundEvent.h"
#include "platform/core/Component.h"
#include "platform/core/SceneObject.h"
#include "platform/core/TypeBuilder.h"

namespace platform {
class World;
}

// The scene's shared drag context ("CustomDragHandler"): every CustomDrag reports here what was picked
// up and the numbers its name carries, and raises OnEndDrag at the drop for the scene's listeners.
class CustomDragHandler : public platform::Component {
public:
    platform::Ref<platform::SceneObject> curObj;
    int curDragID = 0;
    int GroupID = 0;
    platform::BoundEvent<> OnEndDrag;

    // The handler on the active object named "CustomDragHandler"; empty, with one error line, when the
    // scene has none.
    static platform::Ref<CustomDragHandler> FindInScene(const platform::World& world);

    static void Describe(platform::TypeBuilder<CustomDragHandler>& t);
};
