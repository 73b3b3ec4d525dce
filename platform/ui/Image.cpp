/*
 * Sizes an image's rectangle from its sprite, and works out which part of the rectangle the sprite
 * covers when its aspect is to be kept.
 */
#include "platform/ui/Image.h"

#include "platform/core/Transform.h"

namespace platform {

void Image::SetNativeSize() {
    if (!sprite) return;
    transform().SetSizeDelta(sprite->Bounds() * 100);
}

Image::Area Image::DrawnArea() const {
    const Vector2 size = transform().sizeDelta(), pivot = transform().pivot();
    const Area whole{-pivot.x * size.x, -pivot.y * size.y, size.x, size.y};
    // The size.y check also keeps the division by it below defined.
    if (!sprite || !preserveAspect || sprite->pixelWidth <= 0 || sprite->pixelHeight <= 0 || size.y <= 0)
        return whole;
    const float aspect = static_cast<float>(sprite->pixelWidth) / static_cast<float>(sprite->pixelHeight);
    // The sprite is relatively wider than the rectangle, so width is the limit: a 400×100 sprite
    // in a 200×100 rectangle with a centred pivot gets h = 50 and y = -50 + 25 = -25.
    if (aspect > size.x / size.y) {
        const float h = size.x / aspect;
        return {whole.x, whole.y + (size.y - h) * 0.5f, size.x, h};
    }
    const float w = size.y * aspect;
    return {whole.x + (size.x - w) * 0.5f, whole.y, w, size.y};
}

void Image::Describe(TypeBuilder<Image>& t) {
    DescribeGraphic(t);
    // The fill amount is bound to the member itself, not to SetFillAmount, so the clamp in
    // fillAmount() is what keeps a loaded value within 0 to 1.
    t.Field("sprite", &Image::sprite)
        .Field("fillAmount", &Image::fillAmount_)
        .Field("fillMethod", &Image::fillMethod)
        .Field("fillOrigin", &Image::fillOrigin)
        .Field("fillClockwise", &Image::fillClockwise)
        .Field("preserveAspect", &Image::preserveAspect)
        .Method("SetNativeSize", &Image::SetNativeSize)
        .Method("SetFillAmount", &Image::SetFillAmount);
}

}  // namespace platform
