/*
 * Runs the tween helpers on a test engine whose clock moves only when a test calls Frame, so each
 * position, scale or callback can be checked at an exact moment. The fixture provides one object
 * to animate, two that mark the start and end positions, and a script object whose Receiver logs
 * the callbacks. The table test starts one helper per row and samples it at once, half way, a
 * quarter past the end and one duration later. The other tests cover per-frame value reports, a
 * reset that takes over a running move, and a loop that is stopped and started again.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "game/helpers/ExtensionMethods.h"
#include "game/helpers/HelperTestEngine.h"
#include "platform/tween/TweenCurve.h"
#include "platform/tween/TweenSettings.h"

using namespace platform;
using EM = ExtensionMethods;
using helpertest::ExpectNear;
using helpertest::Receiver;
using Calls = std::vector<std::string>;

namespace {

enum class Prop { Position, Scale, Rotation };

// Positions are written as local and read back as world values. The two agree because the fixture
// creates its objects without a parent.
Vector3 Read(const SceneObject& o, Prop p) {
    switch (p) {
        case Prop::Position:
            return o.transform().position();
        case Prop::Scale:
            return o.transform().localScale;
        case Prop::Rotation:
            return o.transform().eulerAngles();
    }
    // Reached only for a value outside the enum, since each named property returns from the
    // switch.
    return {};
}

class ExtensionMethodsTweenTest : public testing::Test {
protected:
    // Must stay the first member: the references below are bound to objects in its world, and
    // members are initialised in the order they are declared.
    Engine engine{helpertest::NoContent()};
    SceneObject& obj = engine.world.CreateObject("obj");
    SceneObject& from = engine.world.CreateObject("from");
    SceneObject& to = engine.world.CreateObject("to");
    SceneObject& script = engine.world.CreateObject("script");
    Receiver& receiver = script.AddComponent<Receiver>();

    void SetUp() override {
        from.transform().localPosition = {1, 0, 0};
        to.transform().localPosition = {3, 0, 0};
    }
    // Gives each row the same start. The tweens are stopped first because the looping rows leave
    // theirs running, and such a tween would go on writing to the object during the next row.
    void Reset() {
        engine.tweens.StopAll(obj);
        obj.transform().localPosition = {};
        obj.transform().localScale = {1, 1, 1};
        // The 10 degrees are the begin value of the RotateTo row, which starts from the angle it
        // finds. That row passes 90 and 50 and expects a turn from 10 to 50.
        obj.transform().localEulerAngles = {0, 0, 10};
        // Left inactive so that the check after the start can tell the helpers that switch the
        // object on from those that leave it alone.
        obj.SetActive(false);
        receiver.calls.clear();
    }
};

// Every wrapper against its row: what it sets at once, the property and its ends, curve, loop and callback.
TEST_F(ExtensionMethodsTweenTest, EachWrapperBuildsTheTweenOfItsRow) {
    using F = std::function<void(EM::Obj, EM::Obj, EM::Obj, EM::Obj)>;
    // One row: the call to make, whether it activates the object, the animated property with both
    // ends, and the expected course. The callback field holds the whole expected log, so an empty
    // one means that nothing may be reported.
    struct Case {
        const char* name;
        F start;
        bool activates;
        Prop prop;
        Vector3 begin, end;
        float duration;
        TweenCurve curve;
        TweenLoop loop;
        Calls callback;
    };
    // The short names keep the rows readable as columns. The values a and b repeat the positions
    // that SetUp gives to the from and to objects.
    const Vector3 p{5, 1, 0};
    const Vector3 a{1, 0, 0}, b{3, 0, 0}, here{}, one{1, 1, 1};
    const auto L = TweenCurve::Linear, S = TweenCurve::Spring, X = TweenCurve::EaseOutExpo;
    const auto N = TweenLoop::None;
    // clang-format off
    const Case cases[] = {
        {"moveTo", [](auto o, auto f, auto t, auto) { EM::moveTo(o, f, t, 1); },
         true, Prop::Position, a, b, 1, L, N, {}},
        {"moveTo+cb", [](auto o, auto f, auto t, auto s) { EM::moveTo(o, f, t, 1, s, "Done"); },
         true, Prop::Position, a, b, 1, L, N, {"Done"}},
        {"moveTo+int", [](auto o, auto f, auto t, auto s) { EM::moveTo(o, f, t, 1, s, "DoneWith", 4); },
         true, Prop::Position, a, b, 1, L, N, {"DoneWith 4"}},
        {"moveTo vector", [p](auto o, auto f, auto, auto) { EM::moveTo(o, f, p, 1); },
         false, Prop::Position, a, p, 1, L, N, {}},
        {"moveTo vector+cb", [p](auto o, auto f, auto, auto s) { EM::moveTo(o, f, p, 1, s, "Done"); },
         false, Prop::Position, a, p, 1, L, N, {"Done"}},
        {"moveToSpring", [](auto o, auto f, auto t, auto) { EM::moveToSpring(o, f, t, 1); },
         true, Prop::Position, a, b, 1, S, N, {}},
        {"moveToSpring+cb", [](auto o, auto f, auto t, auto s) { EM::moveToSpring(o, f, t, 1, s, "Done"); },
         true, Prop::Position, a, b, 1, S, N, {"Done"}},
        {"arrowhandAnim", [](auto o, auto f, auto t, auto) { EM::arrowhandAnim(o, f, t, 1); },
         true, Prop::Position, a, b, 1, L, TweenLoop::Loop, {}},
        {"resetObjPos", [p](auto o, auto, auto, auto) { EM::resetObjPos(o, p, true); },
         false, Prop::Position, here, p, 0.3f, L, N, {}},
        {"RotateTo", [](auto o, auto, auto, auto) { EM::RotateTo(o, 90, 50, 1); },
         false, Prop::Rotation, {0, 0, 10}, {0, 0, 50}, 1, X, N, {}},
        {"scaleTo", [](auto o, auto, auto, auto) { EM::scaleTo(o, 2, 3, 4, 1); },
         false, Prop::Scale, one, {2, 3, 4}, 1, L, N, {}},
        {"scaleTo+cb", [](auto o, auto, auto, auto s) { EM::scaleTo(o, 2, 3, 4, 1, s, "Done"); },
         false, Prop::Scale, one, {2, 3, 4}, 1, L, N, {"Done"}},
        {"scaleTo+int", [](auto o, auto, auto, auto s) { EM::scaleTo(o, 2, 3, 4, 1, s, "DoneWith", 9); },
         false, Prop::Scale, one, {2, 3, 4}, 1, L, N, {"DoneWith 9"}},
        {"scaleToLoop", [](auto o, auto, auto, auto) { EM::scaleToLoop(o, 2, 3, 4, 1); },
         false, Prop::Scale, one, {2, 3, 4}, 1, L, TweenLoop::PingPong, {}},
        {"popUp", [](auto o, auto, auto, auto) { EM::popUp(o, 0.5f, 2, 1); },
         true, Prop::Scale, {0.5f, 0.5f, 0.5f}, {2, 2, 2}, 1, S, N, {}},
        {"popUp+cb", [](auto o, auto, auto, auto s) { EM::popUp(o, 0.5f, 2, 1, s, "Done"); },
         true, Prop::Scale, {0.5f, 0.5f, 0.5f}, {2, 2, 2}, 1, S, N, {"Done"}},
    };
    // clang-format on
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Reset();
        c.start(obj, from, to, script);
        EXPECT_EQ(obj.activeSelf(), c.activates);
        // No frame has run yet. A helper that is given a start must already have put the object
        // there, while one that starts from the current state must still show what Reset left.
        ExpectNear(Read(obj, c.prop), c.begin, "at once");

        obj.SetActive(true);  // tweens only run on active objects
        // Expected value at a share of the duration. It goes through the same curve function as
        // the platform, so a row checks which curve was chosen and not its shape. For moveTo, 0.5
        // gives 1 + 2 * 0.5 = 2 on x.
        auto at = [&](float progress) {
            return c.begin + (c.end - c.begin) * EvaluateCurve(c.curve, progress);
        };
        engine.Frame(c.duration * 0.5f);
        ExpectNear(Read(obj, c.prop), at(0.5f), "half way");
        EXPECT_TRUE(receiver.calls.empty());

        // Brings the total to 1.25 durations, where the three loop modes differ. A single run has
        // ended, a loop is a quarter into its second pass, and a ping-pong has come back a quarter
        // of the way, to 0.75.
        engine.Frame(c.duration * 0.75f);
        switch (c.loop) {
            case TweenLoop::None:
                // A finished tween holds its end and does not run past it: moveTo rests at x = 3,
                // not at 3.5.
                EXPECT_EQ(Read(obj, c.prop), c.end);
                break;
            case TweenLoop::Loop:
                ExpectNear(Read(obj, c.prop), at(0.25f), "a quarter into the second pass");
                break;
            case TweenLoop::PingPong:
                ExpectNear(Read(obj, c.prop), at(0.75f), "a quarter on the way back");
                break;
        }
        // One more full duration gives a callback the chance to fire again. Since the complete log
        // is compared, a second call would fail the row.
        engine.Frame(c.duration);
        EXPECT_EQ(receiver.calls, c.callback);
        EXPECT_EQ(engine.tweens.IsTweening(obj), c.loop != TweenLoop::None);
    }
}

TEST_F(ExtensionMethodsTweenTest, ValueUpdateReportsEveryFrameThenCompletes) {
    // From 10 to 20 in one second, a quarter of a second adds 2.5. In the frame that reaches the
    // end, the final value is reported before the completion callback.
    EM::ValueUpdate(obj, 10, 20, 1, script, "Value", "Done");
    engine.Frame(0.25f);
    engine.Frame(0.25f);
    EXPECT_EQ(receiver.calls, (Calls{"Value 12.5", "Value 15"}));
    engine.Frame(0.5f);
    EXPECT_EQ(receiver.calls, (Calls{"Value 12.5", "Value 15", "Value 20", "Done"}));

    receiver.calls.clear();
    EM::ValueUpdate(obj, 0, 4, 0.5f, script, "Value");
    engine.Frame(0.25f);
    engine.Frame(0.25f);
    // This frame lies after the end at 0.5 s and must add nothing to the log. Without a completion
    // name, the value reports are all there is.
    engine.Frame(0.25f);
    EXPECT_EQ(receiver.calls, (Calls{"Value 2", "Value 4"}));
}

TEST_F(ExtensionMethodsTweenTest, ResetObjPosStartsFromWhereTheObjectIsNow) {
    EM::moveTo(obj, from, to, 1);
    engine.Frame(0.5f);  // half way, at x = 2
    EM::resetObjPos(obj, {0, 0, 0}, true);
    // The way back takes 0.3 s, so half of it leads from x = 2 to x = 1. Had the first move still
    // been in charge, x would now be 2.3.
    engine.Frame(0.15f);
    EXPECT_NEAR(obj.transform().position().x, 1, 1e-3f);
    engine.Frame(0.15f);
    EXPECT_EQ(obj.transform().position(), (Vector3{0, 0, 0}));
    // The reset keeps the active state it finds: on here, off in its table row.
    EXPECT_TRUE(obj.activeSelf());
}

TEST_F(ExtensionMethodsTweenTest, HideHandStopsTheLoopForGood) {
    EM::arrowhandAnim(obj, from, to, 1);
    engine.Frame(0.5f);
    EM::HideHand(obj);
    EXPECT_FALSE(obj.activeSelf());
    EXPECT_FALSE(engine.tweens.IsTweening(obj));
    // Switched on again because an inactive object would stand still even with its tween in place.
    // Only an active one shows that the loop is really gone.
    obj.SetActive(true);
    const Vector3 stopped = obj.transform().position();
    engine.Frame(0.25f);
    EXPECT_EQ(obj.transform().position(), stopped);

    EM::arrowhandAnim(obj, to, from, 1);  // showing it again takes a new hint
    engine.Frame(0.5f);
    ExpectNear(obj.transform().position(), {2, 0, 0}, "new hint half way");
}

}  // namespace
