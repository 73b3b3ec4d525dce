#pragma once

#include <vector>

#include "platform/core/Math.h"

namespace platform {

class Canvas;
class SceneObject;
class World;

// Finds what the pointer is over: the topmost raycast-target graphic in draw order (canvases by sorting
// order, then depth-first in sibling order; later draws on top). Subtrees under a canvas group that does
// not block raycasts are passed over, and so are inactive objects and flattened (zero-scale) ones.
class GraphicRaycaster {
public:
    GraphicRaycaster();

    // The object of the graphic hit at a screen point, seen through the main camera; null for none.
    SceneObject* Raycast(const World& world, Vector2 screen);

private:
    std::vector<Canvas*> canvases_;  // reused from one raycast to the next
};

}  // namespace platform
