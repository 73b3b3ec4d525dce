#pragma once

#include <vector>

#include "platform/core/Component.h"
#include "platform/core/TypeBuilder.h"

namespace platform {

class World;

// The root of a UI tree. It stands in front of the main camera and is scaled so that the screen is always
// 720 canvas units tall (one canvas unit is 2 × orthographicSize / 720 world units) and as wide as the
// aspect gives. A canvas inside another canvas is simply part of it.
class Canvas : public Component {
public:
    static constexpr float kReferenceHeight = 720;
    static constexpr float kPlaneDistance = 100;

    // Draw order between canvases: higher draws later, on top; ties keep hierarchy order.
    int sortingOrder = 0;

    // Places the canvas for the main camera and the current screen size.
    void Layout();
    void OnEnable() override { Layout(); }
    // Again at start: in a scene being loaded the camera may go live after the canvas.
    void Start() override { Layout(); }

    // Lays out every root canvas; the engine calls it after the screen size changed.
    static void LayoutAll(const World& world);
    // The active root canvases in draw order, into `out` (cleared first; its capacity is reused).
    static void CollectInDrawOrder(const World& world, std::vector<Canvas*>& out);

    static void Describe(TypeBuilder<Canvas>& t);

private:
    bool IsNested() const;
};

}  // namespace platform
