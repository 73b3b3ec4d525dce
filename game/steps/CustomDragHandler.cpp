/*
 * Looks the shared handler up by object name and registers the fields that scenes and listeners
 * use.
 */
#include "game/steps/CustomDragHandler.h"

#include "platform/core/Log.h"
#include "platform/core/SceneObject.h"
#include "platform/core/World.h"

platform::Ref<CustomDragHandler> CustomDragHandler::FindInScene(const platform::World& world) {
    const platform::SceneObject* holder = world.Find("CustomDragHandler");
    auto* handler = holder ? holder->GetComponent<CustomDragHandler>() : nullptr;
    // A missing object and an object without the component both leave handler null, so the two
    // cases share this one message.
    if (!handler)
        platform::Log::Error("No active \"CustomDragHandler\" with a CustomDragHandler in the scene");
    return handler;
}

void CustomDragHandler::Describe(platform::TypeBuilder<CustomDragHandler>& t) {
    t.Field("curObj", &CustomDragHandler::curObj)
        .Field("curDragID", &CustomDragHandler::curDragID)
        .Field("GroupID", &CustomDragHandler::GroupID)
        .Field("OnEndDrag", &CustomDragHandler::OnEndDrag);
}
