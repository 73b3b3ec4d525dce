#pragma once

#include "platform/core/Component.h"
#include "platform/core/Math.h"
#include "platform/core/TypeBuilder.h"

namespace platform {

class World;

// An orthographic camera looking down +z, unrotated: the screen shows 2 × orthographicSize world units of
// height around the camera's x and y, as wide as the screen's aspect allows.
class Camera : public Component {
public:
    float orthographicSize = 5;

    // A screen pixel (origin bottom-left) to the world point `screen.z` units in front of the camera.
    Vector3 ScreenToWorldPoint(Vector3 screen) const;
    // The inverse: z is the distance in front of the camera.
    Vector3 WorldToScreenPoint(Vector3 world) const;

    // The camera game code means: the enabled one on the active object tagged "MainCamera", else on the one
    // named "Main Camera"; null when there is none.
    static Camera* main(const World& world);
    static Camera* main();

    static void Describe(TypeBuilder<Camera>& t);
};

}  // namespace platform
