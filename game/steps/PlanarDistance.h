#pragma once

#include "platform/core/SceneObject.h"

// Drop tests of the steps that ignore depth: only x and y of the world positions count.
class PlanarDistance {
public:
    static float Between(const platform::SceneObject& a, const platform::SceneObject& b);
};
