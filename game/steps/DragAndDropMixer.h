#pragma once

#include <vector>

#include "platform/core/Component.h"
#include "platform/core/SceneObject.h"
#include "platform/core/TypeBuilder.h"

// Scene data only: scenes of the drag-and-drop family carry it with their bowl and drag items listed;
// it does nothing itself.
class DragAndDropMixer : public platform::Component {
public:
    std::vector<platform::Ref<platform::SceneObject>> BowlItems;
    std::vector<platform::Ref<platform::SceneObject>> DragItems;

    static void Describe(platform::TypeBuilder<DragAndDropMixer>& t);
};
