#include "platform/tween/TweenCurve.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace platform {

float EvaluateCurve(TweenCurve curve, float t) {
    t = std::clamp(t, 0.0f, 1.0f);
    switch (curve) {
        case TweenCurve::Linear:
            return t;
        case TweenCurve::EaseOutExpo:
            // The formula stops short of 1 by 2^-10; a tween must land on its end value.
            return t >= 1.0f ? 1.0f : 1.0f - std::exp2(-10.0f * t);
        case TweenCurve::Spring: {
            const float u = 1.0f - t;
            return (std::sin(t * std::numbers::pi_v<float> * (0.2f + 2.5f * t * t * t)) * std::pow(u, 2.2f) +
                    t) *
                   (1.0f + 1.2f * u);
        }
    }
    return t;
}

}  // namespace platform
