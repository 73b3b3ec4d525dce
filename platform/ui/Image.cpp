#include "platform/ui/Image.h"

#include "platform/core/Transform.h"

namespace platform {

void Image::SetNativeSize() {
    if (!sprite) return;
    transform().SetSizeDelta(sprite->Bounds() * 100);
}

void Image::Describe(TypeBuilder<Image>& t) {
    DescribeGraphic(t);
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
