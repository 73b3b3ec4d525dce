#pragma once

#include "platform/core/Math.h"

namespace platform {

// One live particle, in world space: moving the emitter does not drag the particles already out.
struct Particle {
    Vector3 position;
    Vector2 velocity;  // world units per second
    float age = 0;
    float lifetime = 1;
    float size = 0;  // drawn width in world units
    float alpha = 1;
};

}  // namespace platform
