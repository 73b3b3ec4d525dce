#pragma once

#include "platform/core/FieldCodec.h"
#include "platform/core/Transform.h"

// A rectangle the way UI layout measures it: x and y are its lower-left corner seen from the pivot.
struct Rect {
    float x = 0;
    float y = 0;
    float width = 0;
    float height = 0;

    // The UI rectangle of an object in its own space; an object without UI layout has an empty one.
    static Rect Of(const platform::Transform& t) {
        const platform::Vector2 size = t.sizeDelta();
        const platform::Vector2 pivot = t.pivot();
        return {-pivot.x * size.x, -pivot.y * size.y, size.x, size.y};
    }

    static void Describe(platform::StructBuilder<Rect>& b) {
        b.Field("x", &Rect::x).Field("y", &Rect::y).Field("width", &Rect::width).Field("height", &Rect::height);
    }
};
