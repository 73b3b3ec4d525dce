#include <gtest/gtest.h>

#include "support/AllocationCounter.h"

#include <string>

#include "platform/core/TypeBuilder.h"
#include "platform/core/World.h"
#include "platform/tween/TweenRunner.h"


namespace platform {
namespace {

class Tally : public Component {
public:
    int updates = 0;
    int completions = 0;
    void OnValue(float v) { updates += v >= 0; }
    void OnFinished(int v) { completions += v; }
    static void Describe(TypeBuilder<Tally>& t) {
        t.Method("OnOvenDialValueChanged", &Tally::OnValue).Method("OnOvenDialFinished", &Tally::OnFinished);
    }
};

TEST(TweenRunnerAllocation, SteadyUpdatesAllocateNothing) {
    World world;
    TweenRunner tweens;
    SceneObject& script = world.CreateObject("Script");
    Tally& tally = script.AddComponent<Tally>();
    // Names longer than any small-string buffer, so copying one per frame would show.
    const std::string onValue = "OnOvenDialValueChanged", onFinished = "OnOvenDialFinished";
    for (int i = 0; i < 100; ++i) {
        SceneObject& o = world.CreateObject("Item " + std::to_string(i));
        const TweenSettings looping{
            .duration = 0.7f, .curve = TweenCurve::Spring, .loop = TweenLoop::PingPong};
        tweens.MoveTo(o, {1, 2, 0}, looping);
        tweens.RotateTo(o, {0, 0, 90}, looping);
        if (i % 10 == 0) {
            // These end during the measured frames and call back with an argument.
            tweens.ScaleTo(o, {2, 2, 2},
                           {.duration = 0.05f, .target = script, .onComplete = onFinished, .completeArg = 1});
        } else {
            tweens.ValueTo(o, 0, 1, {.duration = 5, .target = script}, onValue);
        }
        if (i % 7 == 0) o.SetActive(false);
    }
    ASSERT_EQ(tweens.Count(), 300u);
    tweens.Update(0.01f);  // first frame outside the count, as any later frame

    const long before = static_cast<long>(support::Allocations());
    int looping = 0;
    for (int frame = 0; frame < 30; ++frame) {
        tweens.Update(1.0f / 60);
        // What a bot reads every frame costs nothing either.
        tweens.ForEachPositionTween([&looping](const SceneObject&, Vector3, Vector3, TweenLoop loop) {
            looping += loop != TweenLoop::None;
        });
    }
    EXPECT_EQ(static_cast<long>(support::Allocations()) - before, 0);
    EXPECT_EQ(looping, 30 * 100);
    EXPECT_EQ(tally.completions, 8);  // the 10 short ones less the two on inactive objects
    EXPECT_GT(tally.updates, 0);
}

}  // namespace
}  // namespace platform
