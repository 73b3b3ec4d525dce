#pragma once

namespace platform {

enum class TweenCurve { Linear, EaseOutExpo, Spring };

// Progress along the curve for t in 0..1 (clamped); 0 at the start and exactly 1 at the end. The spring
// overshoots past 1 on the way.
float EvaluateCurve(TweenCurve curve, float t);

}  // namespace platform
