/*
 * Drives a TweenRunner by hand against objects in a small World. A test starts tweens with
 * TweenSettings, moves time on through Run or Update, then reads the transform and the calls a
 * Receiver wrote down. Callbacks are found by method name on the target object, or on the tweened
 * object when no target is set. The harder cases change things under the runner: objects are
 * destroyed, callbacks throw, and callbacks start or stop tweens while Update is still running.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "platform/core/Log.h"
#include "platform/core/World.h"
#include "platform/tween/Receiver.h"
#include "platform/tween/TweenRunner.h"

namespace platform {
namespace {

using tweentest::Receiver;
using Calls = std::vector<std::string>;

class TweenRunnerTest : public ::testing::Test {
protected:
    World world;
    TweenRunner tweens;
    // Created from world, and receiver from item, so the order of these members matters: each must
    // be declared after the one it is built from.
    SceneObject& item = world.CreateObject("Item");
    Receiver& receiver = item.AddComponent<Receiver>();

    // Counts from half a step so that rounding in the sum cannot add or lose an update when
    // seconds is a whole number of steps. Run(0.5f) compares 0.05, 0.15, 0.25, 0.35 and 0.45 and
    // so makes five updates.
    void Run(float seconds, float dt = 0.1f) {
        for (float t = dt / 2; t < seconds; t += dt) tweens.Update(dt);
    }
};

TEST_F(TweenRunnerTest, EveryPropertyLandsExactlyOnItsEndAndCompletesOnce) {
    // The start and read functions hide which property is tweened, so that one body can run every
    // property with every curve.
    struct Case {
        const char* name;
        std::function<void(TweenRunner&, SceneObject&, TweenSettings)> start;
        std::function<Vector3(SceneObject&)> read;
        Vector3 end;
    };
    const Case cases[] = {
        {"position",
         [](TweenRunner& r, SceneObject& o, TweenSettings s) {
             r.MoveTo(o, {3.3f, -1.7f, 0}, s);
         },
         [](SceneObject& o) { return o.transform().position(); },
         {3.3f, -1.7f, 0}},
        {"scale",
         [](TweenRunner& r, SceneObject& o, TweenSettings s) {
             r.ScaleTo(o, {0.7f, 1.3f, 1}, s);
         },
         [](SceneObject& o) { return o.transform().localScale; },
         {0.7f, 1.3f, 1}},
        {"rotation",
         [](TweenRunner& r, SceneObject& o, TweenSettings s) {
             r.RotateTo(o, {0, 0, -77.7f}, s);
         },
         [](SceneObject& o) { return o.transform().eulerAngles(); },
         {0, 0, -77.7f}},
    };
    for (const Case& c : cases) {
        for (TweenCurve curve : {TweenCurve::Linear, TweenCurve::EaseOutExpo, TweenCurve::Spring}) {
            SCOPED_TRACE(std::string(c.name) + " curve " + std::to_string(static_cast<int>(curve)));
            SceneObject& o = world.CreateObject(c.name);
            Receiver& r = o.AddComponent<Receiver>();
            // 0.55 s is not a whole number of 0.1 s steps: the last step overshoots the duration.
            c.start(tweens, o,
                    {.duration = 0.55f, .curve = curve, .onComplete = "DoneWith", .completeArg = 7});
            // Five steps bring the tween to 0.5 s of its 0.55, so it must be close to the end but
            // not on it, and silent.
            Run(0.5f);
            EXPECT_NE(c.read(o), c.end);
            EXPECT_TRUE(r.calls.empty());
            tweens.Update(0.1f);
            // Compared exactly, with no tolerance: the last step has to store the given end and
            // not a value blended close to it.
            EXPECT_EQ(c.read(o), c.end);
            EXPECT_EQ(r.calls, Calls{"DoneWith 7"});
            EXPECT_FALSE(tweens.IsTweening(o));
            // Another second of updates would show a completion that is sent twice.
            Run(1.0f);
            EXPECT_EQ(r.calls, Calls{"DoneWith 7"});
        }
    }
    EXPECT_EQ(tweens.Count(), 0u);
}

TEST_F(TweenRunnerTest, StartsFromWhereTheObjectIsWhenItStarts) {
    item.transform().SetPosition({2, 0, 0});
    tweens.MoveTo(item, {4, 0, 0}, {.duration = 1, .curve = TweenCurve::Linear});
    item.transform().SetPosition({100, 0, 0});  // read once, at the start
    Run(0.5f);
    // Halfway from 2 to 4. A start point read again after the object was moved to 100 would give
    // 52.
    EXPECT_FLOAT_EQ(item.transform().position().x, 3);
}

TEST_F(TweenRunnerTest, EndsOnTheFrameItsDurationIsReachedDespiteSummingSteps) {
    tweens.ScaleTo(item, {2, 2, 2}, {.duration = 1, .onComplete = "Done"});
    // Sixty float steps of 1/60 need not add up to exactly 1, yet the tween has to end on the
    // sixtieth update, neither one earlier nor one later.
    for (int i = 0; i < 59; ++i) tweens.Update(1.0f / 60);
    EXPECT_TRUE(receiver.calls.empty());
    tweens.Update(1.0f / 60);
    EXPECT_EQ(receiver.calls, Calls{"Done"});
}

TEST_F(TweenRunnerTest, ZeroDurationEndsOnTheNextUpdate) {
    tweens.MoveTo(item, {5, 5, 0}, {.duration = 0, .onComplete = "Done"});
    // The call that starts the tween moves nothing, even with no time to wait; the end value and
    // the callback both come from the next Update.
    EXPECT_EQ(item.transform().position(), (Vector3{0, 0, 0}));
    tweens.Update(0.016f);
    EXPECT_EQ(item.transform().position(), (Vector3{5, 5, 0}));
    EXPECT_EQ(receiver.calls, Calls{"Done"});
}

TEST_F(TweenRunnerTest, NewTweenOfTheSamePropertyReplacesTheRunningOne) {
    SceneObject& other = world.CreateObject("Other");
    const TweenHandle first = tweens.MoveTo(
        item, {10, 0, 0},
        {.duration = 1, .curve = TweenCurve::Linear, .onComplete = "DoneWith", .completeArg = 1});
    tweens.ScaleTo(item, {2, 2, 2}, {.duration = 1});   // another property: both run
    tweens.MoveTo(other, {10, 0, 0}, {.duration = 1});  // another object: both run
    Run(0.5f);
    const TweenHandle second = tweens.MoveTo(
        item, {5, 10, 0},
        {.duration = 1, .curve = TweenCurve::Linear, .onComplete = "DoneWith", .completeArg = 2});
    EXPECT_FALSE(tweens.IsRunning(first));
    EXPECT_TRUE(tweens.IsRunning(second));
    // The replacement, the scale tween and the other object's move; the replaced tween no longer
    // counts.
    EXPECT_EQ(tweens.Count(), 3u);

    Run(0.5f);
    // The first tween moved only x, so the second one starts at y 0 and is halfway to 10 here.
    EXPECT_FLOAT_EQ(item.transform().position().y, 5);  // from where the first one had got to
    Run(1.0f);
    EXPECT_EQ(item.transform().position(), (Vector3{5, 10, 0}));
    // Being replaced is not completing: argument 1 of the first tween must not turn up.
    EXPECT_EQ(receiver.calls, Calls{"DoneWith 2"});
}

TEST_F(TweenRunnerTest, PausesWhileItsObjectIsInactiveInTheHierarchy) {
    SceneObject& parent = world.CreateObject("Parent");
    item.transform().SetParent(&parent.transform());
    tweens.MoveTo(item, {10, 0, 0}, {.duration = 1, .curve = TweenCurve::Linear, .onComplete = "Done"});
    Run(0.5f);
    parent.SetActive(false);
    // Twice the whole duration passes with the parent off. The item's own active flag is not
    // touched, so the pause has to come from the hierarchy.
    Run(2.0f);
    EXPECT_FLOAT_EQ(item.transform().position().x, 5);
    EXPECT_TRUE(receiver.calls.empty());
    EXPECT_TRUE(tweens.IsTweening(item));

    parent.SetActive(true);
    // Time goes on from 0.5 s, where it stopped: three more steps make 0.8 s and x 8. Had the two
    // seconds been counted, the tween would end at once.
    Run(0.3f);
    EXPECT_FLOAT_EQ(item.transform().position().x, 8);
    Run(0.2f);
    EXPECT_EQ(item.transform().position(), (Vector3{10, 0, 0}));
    EXPECT_EQ(receiver.calls, Calls{"Done"});
}

TEST_F(TweenRunnerTest, LoopingTweensRepeatForEverAtKnownPositions) {
    struct Case {
        TweenLoop loop;
        std::vector<std::pair<float, float>> xAt;  // seconds -> x
    };
    // Loop starts over each second, so 2.75 s is 0.75 into a round, x 7.5, and 1.0 s is already
    // back at 0. PingPong turns round instead: 1.0 s is the far end, 1.25 s is on the way back at
    // 7.5, and 3.5 s is again halfway back at 5.
    const Case cases[] = {
        {TweenLoop::Loop, {{0.25f, 2.5f}, {0.75f, 7.5f}, {1.0f, 0}, {1.5f, 5}, {2.75f, 7.5f}}},
        {TweenLoop::PingPong, {{0.5f, 5}, {1.0f, 10}, {1.25f, 7.5f}, {2.0f, 0}, {2.25f, 2.5f}, {3.5f, 5}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.loop));
        SceneObject& o = world.CreateObject("Looper");
        Receiver& r = o.AddComponent<Receiver>();
        tweens.MoveTo(o, {10, 0, 0},
                      {.duration = 1, .curve = TweenCurve::Linear, .loop = c.loop, .onComplete = "Done"});
        float now = 0;
        for (auto [at, x] : c.xAt) {
            // Steps of 0.25 add up exactly in binary floating point, so now meets each listed time
            // without a tolerance.
            while (now < at) {
                tweens.Update(0.25f);
                now += 0.25f;
            }
            EXPECT_FLOAT_EQ(o.transform().position().x, x) << "at " << at << " s";
        }
        Run(100, 0.25f);
        EXPECT_TRUE(tweens.IsTweening(o));
        // A looping tween has no end, so its onComplete is not called even after a hundred rounds.
        EXPECT_TRUE(r.calls.empty());
    }
}

TEST_F(TweenRunnerTest, RotationTurnsTheShortWayAndEndsOnTheGivenAngles) {
    item.transform().SetEulerAngles({0, 0, 350});
    tweens.RotateTo(item, {0, 0, 10}, {.duration = 1, .curve = TweenCurve::Linear});
    Run(0.5f);
    // From 350 to 10 the short way is 20 degrees forward, so the middle is 360; blending the plain
    // numbers would give 180. The finished rotation then reads 10 as given, not 370.
    EXPECT_FLOAT_EQ(item.transform().eulerAngles().z, 360);
    Run(0.5f);
    EXPECT_EQ(item.transform().eulerAngles(), (Vector3{0, 0, 10}));
}

TEST_F(TweenRunnerTest, NumberTweenSendsEachValueThenCompletes) {
    SceneObject& script = world.CreateObject("Script");
    Receiver& listener = script.AddComponent<Receiver>();
    tweens.ValueTo(item, 2, 4,
                   {.duration = 1, .curve = TweenCurve::Linear, .target = script, .onComplete = "Done"},
                   "Value");
    Run(1.0f, 0.25f);
    // Four quarter steps go from 2 to 4 by 0.5 each. In the last update the end value is sent
    // before the completion, so a listener has seen 4 by the time Done arrives.
    EXPECT_EQ(listener.calls, (Calls{"Value 2.5", "Value 3", "Value 3.5", "Value 4", "Done"}));
    EXPECT_TRUE(receiver.calls.empty());  // the tweened object is not the target
}

TEST_F(TweenRunnerTest, StopAllRemovesEveryTweenOfOneObjectOnly) {
    SceneObject& other = world.CreateObject("Other");
    tweens.MoveTo(item, {10, 0, 0}, {.duration = 1, .loop = TweenLoop::Loop, .onComplete = "Done"});
    tweens.ScaleTo(item, {2, 2, 2}, {.duration = 1, .onComplete = "Done"});
    tweens.ValueTo(item, 0, 1, {.duration = 1, .onComplete = "Done"}, "Value");
    const TweenHandle kept = tweens.MoveTo(other, {1, 0, 0}, {.duration = 1});
    const TweenHandle stopped = tweens.ScaleTo(other, {3, 3, 3}, {.duration = 1});
    Run(0.3f);
    // The number tween has been calling for 0.3 s; clearing the list leaves room only for calls
    // made after the stop.
    receiver.calls.clear();
    const Vector3 where = item.transform().position();

    tweens.StopAll(item);
    tweens.Stop(stopped);
    EXPECT_FALSE(tweens.IsTweening(item));
    EXPECT_TRUE(tweens.IsRunning(kept));
    EXPECT_EQ(tweens.Count(), 1u);
    Run(2.0f);
    // Stopping leaves the object where it had got to: it neither jumps to the end nor sends the
    // completion.
    EXPECT_EQ(item.transform().position(), where);
    EXPECT_TRUE(receiver.calls.empty());
    EXPECT_EQ(other.transform().position(), (Vector3{1, 0, 0}));
}

TEST_F(TweenRunnerTest, DestroyedObjectsLoseTheirTweens) {
    SceneObject& doomed = world.CreateObject("Doomed");
    SceneObject& pending = world.CreateObject("Pending");
    pending.AddComponent<Receiver>();
    tweens.MoveTo(doomed, {1, 0, 0}, {.duration = 1});
    tweens.MoveTo(pending, {1, 0, 0}, {.duration = 0.1f, .onComplete = "Done"});
    world.Destroy(doomed);
    world.FlushDestroys();
    // The flushed object's tween is gone without waiting for an Update; the one left belongs to
    // Pending.
    EXPECT_EQ(tweens.Count(), 1u);

    world.Destroy(pending);  // not flushed yet: it gets no more calls
    LogCapture log;
    // The step is longer than the 0.1 s duration, so the tween would have completed here if its
    // object were not marked for destruction.
    tweens.Update(0.2f);
    EXPECT_EQ(tweens.Count(), 0u);
    // Without a flush the object still exists, so its receiver can be read.
    EXPECT_TRUE(pending.GetComponent<Receiver>()->calls.empty());
    // Losing the tweened object is a normal end and logs nothing, unlike a lost callback target.
    EXPECT_TRUE(log.Lines().empty());
}

TEST_F(TweenRunnerTest, CallbackToADestroyedTargetIsLoggedAndTheTweenStillEnds) {
    SceneObject& script = world.CreateObject("Script");
    tweens.MoveTo(item, {1, 0, 0}, {.duration = 0.2f, .target = script, .onComplete = "LevelEnd"});
    world.Destroy(script);
    world.FlushDestroys();
    // Keeps the expected error out of the test output while LogCapture still receives it. The
    // setting outlives the test, so it is switched back on after the run.
    Log::SetStderr(false);
    LogCapture log;
    Run(0.3f);
    Log::SetStderr(true);
    // The log line names the method that could not be called, and the move itself still reaches
    // its end.
    EXPECT_EQ(log.Count("LevelEnd"), 1);
    EXPECT_EQ(item.transform().position(), (Vector3{1, 0, 0}));
    EXPECT_EQ(tweens.Count(), 0u);
}

TEST_F(TweenRunnerTest, ThrowingCallbackIsLoggedAndTheOthersGoOn) {
    SceneObject& second = world.CreateObject("Second");
    Receiver& secondReceiver = second.AddComponent<Receiver>();
    // One throwing method serves as both update and completion callback. An exception that left
    // Update would end the test before the second object's Done.
    tweens.ValueTo(item, 0, 1, {.duration = 0.2f, .onComplete = "Fail"}, "Fail");
    tweens.ScaleTo(second, {2, 2, 2}, {.duration = 0.2f, .onComplete = "Done"});
    Log::SetStderr(false);
    LogCapture log;
    Run(0.2f);
    Log::SetStderr(true);
    EXPECT_EQ(log.Count("callback failed on purpose"), 3);  // two updates, one completion
    EXPECT_EQ(secondReceiver.calls, Calls{"Done"});
    EXPECT_EQ(tweens.Count(), 0u);
}

TEST_F(TweenRunnerTest, CallbacksMayStartAndStopTweensDuringTheUpdate) {
    SceneObject& bystander = world.CreateObject("Bystander");
    Receiver& bystanderReceiver = bystander.AddComponent<Receiver>();
    std::vector<SceneObject*> crowd;
    for (int i = 0; i < 600; ++i) crowd.push_back(&world.CreateObject("Crowd"));

    // A second component with the same method is called after the first one has restarted the tweens.
    Receiver& echo = item.AddComponent<Receiver>();
    tweens.MoveTo(item, {10, 0, 0}, {.duration = 0.5f, .onComplete = "Done"});
    // Would complete in the same frame, after the item's tween.
    tweens.MoveTo(bystander, {1, 0, 0}, {.duration = 0.5f, .onComplete = "Done"});
    // Runs inside Update, on the step that finishes the item's tween. It stops a tween that is due
    // in the same pass and starts one on the very property that has just ended, so the runner must
    // not hold on to old positions in its storage across a callback.
    receiver.onDone = [&] {
        tweens.StopAll(bystander);
        tweens.MoveTo(
            item, {10, 10, 0},
            {.duration = 1, .curve = TweenCurve::Linear, .onComplete = "DoneWith", .completeArg = 3});
        // Enough new tweens to move the runner's storage while it is walking it.
        for (SceneObject* o : crowd) tweens.ScaleTo(*o, {2, 2, 2}, {.duration = 1});
    };
    Run(0.5f);
    EXPECT_EQ(receiver.calls, Calls{"Done"});
    // Its time was up in this same update, but it was stopped before its turn, so no completion
    // may follow.
    EXPECT_TRUE(bystanderReceiver.calls.empty());
    EXPECT_EQ(item.transform().position(), (Vector3{10, 0, 0}));  // the new tween waits for the next frame
    EXPECT_EQ(crowd.front()->transform().localScale, (Vector3{1, 1, 1}));

    receiver.onDone = nullptr;
    tweens.Update(0.1f);
    // The new tween starts from (10, 0, 0), where the first one landed, so a tenth of the way to y
    // 10 is 1.
    EXPECT_FLOAT_EQ(item.transform().position().y, 1);
    Run(1.0f);
    EXPECT_EQ(item.transform().position(), (Vector3{10, 10, 0}));
    EXPECT_EQ(receiver.calls, (Calls{"Done", "DoneWith 3"}));
    // Both receivers on the item get each completion, even though the first one changed the set of
    // tweens between the two calls.
    EXPECT_EQ(echo.calls, receiver.calls);
    // By now 1.1 s have passed since the callback, so the 600 one-second crowd tweens have ended
    // too.
    EXPECT_EQ(tweens.Count(), 0u);
}

TEST_F(TweenRunnerTest, UpdateCallbackThatReplacesItsOwnTweenStopsItsCompletion) {
    int updates = 0;
    // A single step of 0.1 s reaches the end, so the update callback and the completion fall due
    // in the same Update. Done takes no argument and can still be used as the update callback.
    tweens.ValueTo(item, 0, 1, {.duration = 0.1f, .onComplete = "DoneWith", .completeArg = 1}, "Done");
    receiver.onDone = [&] {
        if (++updates == 1)
            tweens.ValueTo(item, 5, 6, {.duration = 1, .onComplete = "DoneWith", .completeArg = 2});
    };
    tweens.Update(0.1f);
    // DoneWith 1 would have come right after this call; replacing the tween from inside its own
    // update callback takes that completion away.
    EXPECT_EQ(receiver.calls, Calls{"Done"});
    Run(1.0f);
    EXPECT_EQ(receiver.calls, (Calls{"Done", "DoneWith 2"}));
}

TEST_F(TweenRunnerTest, PositionTweensCanBeReadWithTheirEndsAndLoop) {
    SceneObject& hand = world.CreateObject("Hand");
    SceneObject& doomed = world.CreateObject("Doomed");
    hand.transform().SetPosition({1, 2, 0});
    tweens.MoveTo(hand, {4, 6, 0}, TweenSettings{.loop = TweenLoop::Loop});
    tweens.ScaleTo(item, {2, 2, 2}, {});
    tweens.MoveTo(doomed, {9, 9, 0}, {});
    const TweenHandle stopped = tweens.MoveTo(item, {7, 7, 0}, {});
    tweens.Stop(stopped);
    world.Destroy(doomed);
    world.FlushDestroys();
    Run(0.35f);  // the start point stays where the tween began, not where the object is now

    std::vector<std::string> seen;
    // Three of the four tweens must be passed over: one changes scale, one lost its object and one
    // was stopped.
    tweens.ForEachPositionTween([&](const SceneObject& o, Vector3 from, Vector3 to, TweenLoop loop) {
        seen.push_back(o.name);
        EXPECT_EQ(from, (Vector3{1, 2, 0}));
        EXPECT_EQ(to, (Vector3{4, 6, 0}));
        EXPECT_EQ(loop, TweenLoop::Loop);
    });
    // Also proves that the visitor ran at all; with no visit the checks inside it would pass
    // unnoticed.
    EXPECT_EQ(seen, (std::vector<std::string>{"Hand"}));
}

}  // namespace
}  // namespace platform
