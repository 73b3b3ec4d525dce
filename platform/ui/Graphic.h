#pragma once

#include <optional>

#include "platform/core/Component.h"
#include "platform/core/Math.h"
#include "platform/core/TypeBuilder.h"

namespace platform {

// What images and text share: a colour, a render alpha that cross-fades, and whether the pointer can hit
// it. Not a component of its own in scene files.
class Graphic : public Component {
public:
    ~Graphic() override;

    Color color;
    bool raycastTarget = true;

    float GetRenderAlpha() const { return renderAlpha_; }
    // Sets the render alpha at once; a running fade ends there.
    void SetRenderAlpha(float alpha);
    // Fades the render alpha from where it is now to `alpha`. With ignoreTimeScale the fade runs on unscaled
    // time, so it also runs while the game is paused. It advances only while the graphic is enabled and
    // active, and replaces any fade already running.
    void CrossFadeAlpha(float alpha, float seconds, bool ignoreTimeScale);
    bool IsFading() const { return fade_.has_value(); }

    // What the renderer draws with: colour alpha × render alpha × the alpha of every canvas group on this
    // object and its ancestors.
    float EffectiveAlpha() const;

    // Subclasses that override these must call them: they enter the graphic in the fade phase's list.
    void OnEnable() override;
    void OnDisable() override;

protected:
    Graphic() = default;
    // A clone starts outside the fade phase's list; it enters it when it is enabled.
    Graphic(const Graphic& other)
        : Component(other), color(other.color), raycastTarget(other.raycastTarget),
          renderAlpha_(other.renderAlpha_), fade_(other.fade_) {}

    template <class T>
    static void DescribeGraphic(TypeBuilder<T>& t) {
        t.Field("color", &Graphic::color)
            .Field("raycastTarget", &Graphic::raycastTarget)
            .Method("SetRenderAlpha", &Graphic::SetRenderAlpha);
    }

private:
    friend class UiFades;
    void AdvanceFade(float scaledDt, float unscaledDt);

    struct Fade {
        float from, to, duration;
        float elapsed = 0;
        bool ignoreTimeScale;
    };
    float renderAlpha_ = 1;
    std::optional<Fade> fade_;
    int fadeSlot_ = -1;  // where the fade phase's list holds this graphic, -1 while it is not in it
};

}  // namespace platform
