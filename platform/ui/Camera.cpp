/*
 * Converts between screen pixels and world units and finds the main camera. Both conversions
 * measure from the screen's centre and take their scale from its height alone, so they undo each
 * other; z is an unscaled distance from the camera.
 */
#include "platform/ui/Camera.h"

#include "platform/core/SceneObject.h"
#include "platform/core/World.h"
#include "platform/ui/Screen.h"

namespace platform {

Vector3 Camera::ScreenToWorldPoint(Vector3 screen) const {
    const Screen& s = Screen::Current();
    // With orthographicSize 5 and a height of 1000 a pixel is 0.01 units, so y = 750 lies 2.5
    // units above the camera.
    const float unitsPerPixel = 2 * orthographicSize / static_cast<float>(s.height());
    const Vector3 c = transform().position();
    return {c.x + (screen.x - static_cast<float>(s.width()) * 0.5f) * unitsPerPixel,
            c.y + (screen.y - static_cast<float>(s.height()) * 0.5f) * unitsPerPixel, c.z + screen.z};
}

Vector3 Camera::WorldToScreenPoint(Vector3 world) const {
    const Screen& s = Screen::Current();
    const float pixelsPerUnit = static_cast<float>(s.height()) / (2 * orthographicSize);
    const Vector3 c = transform().position();
    return {(world.x - c.x) * pixelsPerUnit + static_cast<float>(s.width()) * 0.5f,
            (world.y - c.y) * pixelsPerUnit + static_cast<float>(s.height()) * 0.5f, world.z - c.z};
}

Camera* Camera::main(const World& world) {
    auto enabledCamera = [](const SceneObject* o) -> Camera* {
        Camera* c = o ? o->GetComponent<Camera>() : nullptr;
        return c && c->enabled() ? c : nullptr;
    };
    // A tagged object without an enabled camera does not end the search; the lookup by name still
    // runs.
    if (Camera* c = enabledCamera(world.FindWithTag("MainCamera"))) return c;
    return enabledCamera(world.Find("Main Camera"));
}

Camera* Camera::main() {
    const World* world = World::Current();
    return world ? main(*world) : nullptr;
}

void Camera::Describe(TypeBuilder<Camera>& t) { t.Field("orthographicSize", &Camera::orthographicSize); }

}  // namespace platform
