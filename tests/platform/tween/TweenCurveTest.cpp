/*
 * Pins EvaluateCurve at progress 0, 0.5 and 1 for three curves, and checks that the spring rises
 * above 1 and comes back.
 */
#include <gtest/gtest.h>

#include "platform/tween/TweenCurve.h"

namespace platform {
namespace {

TEST(TweenCurve, ValuesAtStartMiddleAndEnd) {
    struct Case {
        TweenCurve curve;
        float atHalf;
    };
    // 1 - 2^-5 for easeOutExpo; the spring is already past its end at the half.
    const Case cases[] = {
        {TweenCurve::Linear, 0.5f}, {TweenCurve::EaseOutExpo, 0.96875f}, {TweenCurve::Spring, 1.0510158f}};
    for (const Case& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.curve));
        EXPECT_FLOAT_EQ(EvaluateCurve(c.curve, 0.0f), 0.0f);
        EXPECT_NEAR(EvaluateCurve(c.curve, 0.5f), c.atHalf, 1e-5f);
        EXPECT_EQ(EvaluateCurve(c.curve, 1.0f), 1.0f);
    }
}

TEST(TweenCurve, SpringOvershootsThenSettles) {
    float peak = 0;
    for (int i = 1; i < 100; ++i) peak = std::max(peak, EvaluateCurve(TweenCurve::Spring, i / 100.0f));
    EXPECT_GT(peak, 1.05f);
    // Just before the end the spring must already be within 0.02 of 1, or the step to the exact
    // end value would be a visible jump.
    EXPECT_NEAR(EvaluateCurve(TweenCurve::Spring, 0.99f), 1.0f, 0.02f);
}

}  // namespace
}  // namespace platform
