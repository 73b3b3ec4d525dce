#pragma once

#include <string_view>

#include "platform/core/SceneObject.h"

// Draggable items are told apart by their object names, which hold their index ("0", "1", ...).
class ItemNames {
public:
    // The index an item's name holds; a name that is not a decimal integer is a scene-data error, thrown
    // with the step and the object named so that the engine's log says which item is misnamed.
    static int IndexOf(const platform::SceneObject& item, std::string_view step);
    // The number between the first '-' of the name and the next one (or the end): "Tray-1" is 1. Thrown
    // the same way when there is none.
    static int NumberAfterDash(const platform::SceneObject& item, std::string_view step);
};
