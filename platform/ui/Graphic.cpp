#include "platform/ui/Graphic.h"

#include "platform/core/SceneObject.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/UiFades.h"

namespace platform {

Graphic::~Graphic() {
    // A world torn down whole skips OnDisable; the fade list must not keep this graphic.
    UiFades::Untrack(*this);
}

void Graphic::OnEnable() { UiFades::Track(*this); }

void Graphic::OnDisable() { UiFades::Untrack(*this); }

void Graphic::SetRenderAlpha(float alpha) {
    fade_.reset();
    renderAlpha_ = alpha;
}

void Graphic::CrossFadeAlpha(float alpha, float seconds, bool ignoreTimeScale) {
    if (seconds <= 0 || alpha == renderAlpha_) {
        SetRenderAlpha(alpha);
        return;
    }
    fade_ = Fade{.from = renderAlpha_, .to = alpha, .duration = seconds, .ignoreTimeScale = ignoreTimeScale};
}

void Graphic::AdvanceFade(float scaledDt, float unscaledDt) {
    if (!fade_) return;
    Fade& f = *fade_;
    f.elapsed += f.ignoreTimeScale ? unscaledDt : scaledDt;
    if (f.elapsed >= f.duration) {
        renderAlpha_ = f.to;  // exactly on the target, whatever the steps added up to
        fade_.reset();
        return;
    }
    renderAlpha_ = f.from + (f.to - f.from) * (f.elapsed / f.duration);
}

float Graphic::EffectiveAlpha() const {
    return color.a * renderAlpha_ * CanvasGroup::CombinedAlpha(gameObject());
}

}  // namespace platform
