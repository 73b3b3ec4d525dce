#pragma once

#include <algorithm>

#include "platform/core/Assets.h"
#include "platform/ui/FillMethod.h"
#include "platform/ui/Graphic.h"

namespace platform {

// A sprite drawn into the object's rectangle, tinted by its colour, optionally cut by a fill amount.
class Image : public Graphic {
public:
    Sprite sprite;
    FillMethod fillMethod = FillMethod::Horizontal;
    // Where the fill starts. Horizontal: 0 left, 1 right; vertical: 0 bottom, 1 top;
    // radial 360: 0 bottom, 1 right, 2 top, 3 left.
    int fillOrigin = 0;
    bool fillClockwise = true;
    // Draws the sprite as large as fits the rectangle with its own aspect, instead of stretched.
    bool preserveAspect = false;

    float fillAmount() const { return std::clamp(fillAmount_, 0.0f, 1.0f); }
    void SetFillAmount(float amount) { fillAmount_ = std::clamp(amount, 0.0f, 1.0f); }
    // The rectangle takes the sprite's size: its world bounds × 100 canvas units, its pixel size for the
    // 100 pixels per unit that our art uses.
    void SetNativeSize();

    // What the sprite covers, in the object's own units from its pivot: the whole rectangle, or with
    // preserveAspect the largest part of it with the sprite's aspect, centred.
    struct Area {
        float x = 0, y = 0, width = 0, height = 0;
    };
    Area DrawnArea() const;

    static void Describe(TypeBuilder<Image>& t);

private:
    float fillAmount_ = 1;
};

}  // namespace platform
