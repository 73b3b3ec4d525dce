/*
 * Tests the Animator component by loading controllers from JSON, as scene data would arrive, and
 * stepping a World at 60 frames a second. JsonFields feeds the JSON through the reflected fields
 * and gathers problems with their paths, while EventLog stands on the same object and records the
 * methods that clips call by name. The fixture's Make ties these together and Run advances whole
 * frames, so expected values follow from frame counts: 30 frames are half a second.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "platform/anim/Animator.h"
#include "platform/anim/RegisterAnimTypes.h"
#include "platform/core/Log.h"
#include "platform/core/TypeBuilder.h"
#include "platform/core/World.h"
#include "support/RecordingReader.h"

using namespace platform;
using testing::ElementsAre;

namespace {

// Reads a component's fields from JSON the way a scene file does, collecting the problems.
class JsonFields : public support::RecordingReader {
public:
    void Read(Component& c, const nlohmann::json& fields) {
        for (auto it = fields.begin(); it != fields.end(); ++it) {
            // Puts the key on the reader's path while its value is read, which is how problems
            // come to start with "/controller".
            FieldReader::Scope scope(*this, it.key());
            const FieldInfo* f = c.type().FindField(it.key());
            if (!f)
                Problem("unknown field '" + it.key() + "'");
            else
                f->read(c, *it, *this);
        }
        // Runs last, after all the fields have been read, so deferred work sees the complete
        // component.
        RunDeferred();
    }
};

// Receives animation events; "Leave" switches the animator to another state from inside an event.
class EventLog : public Component {
public:
    std::vector<std::string> calls;
    void Tick() { calls.push_back("Tick"); }
    void Half() { calls.push_back("Half"); }
    void Leave() {
        calls.push_back("Leave");
        // Changes the state while the animator is still handing out the events of the old one.
        gameObject().GetComponent<Animator>()->Play("Wiggle");
    }
    void After() { calls.push_back("After"); }
    // Controllers name their event methods as strings, so a method has to be registered here
    // before a clip can call it.
    static void Describe(TypeBuilder<EventLog>& t) {
        t.Method("Tick", &EventLog::Tick)
            .Method("Half", &EventLog::Half)
            .Method("Leave", &EventLog::Leave)
            .Method("After", &EventLog::After);
    }
};

class AnimatorTest : public testing::Test {
protected:
    // A dormant object filled like a scene file, then brought live.
    Animator& Make(const char* controllerJson) {
        SceneObject& o = world.CreateObject("btns", nullptr, true);
        // A non-zero starting place makes the difference between offsets and absolute positions
        // visible in the tests.
        o.transform().localPosition = {10, 20, 0};
        events = &o.AddComponent<EventLog>();
        Animator& a = o.AddComponent<Animator>();
        // The fields are read while the object is still dormant, so the animator has its states
        // when it goes live.
        reader.Read(a, {{"controller", nlohmann::json::parse(controllerJson)}});
        world.GoLive(o);
        return a;
    }
    // One frame advances the clock first, then runs starts and updates, so components see the new
    // time.
    void Run(int frames) {
        for (int i = 0; i < frames; ++i) {
            world.time.Advance(1.0f / 60);
            world.RunStarts();
            world.RunUpdates();
        }
    }

    World world;
    JsonFields reader;
    EventLog* events = nullptr;
};

TEST_F(AnimatorTest, KeyframeTracksAreSampledAtTheStateTime) {
    Animator& a = Make(R"([
        {"name": "Idle"},
        {"name": "Pop", "length": 1,
         "position": [{"time": 0, "value": [0, -100]}, {"time": 1, "value": [0, 0]}],
         "scale": [{"time": 0, "value": [0, 0]}, {"time": 0.5, "value": [1.2, 1.2]}, {"time": 1, "value": [1, 1]}],
         "rotation": [{"time": 0, "value": 0}, {"time": 1, "value": 90}],
         "alpha": [{"time": 0, "value": 0}, {"time": 0.5, "value": 1}]}])");
    ASSERT_TRUE(reader.problems.empty()) << reader.problems[0];
    const Transform& t = a.transform();
    EXPECT_EQ(a.GetCurrentState(), "Idle");
    EXPECT_FLOAT_EQ(a.alpha(), 1);

    a.Play("Pop");  // the first pose shows at once, before any frame
    // Position keys are offsets from where the object stood: 20 - 100 = -80.
    EXPECT_FLOAT_EQ(t.localPosition.y, -80);
    EXPECT_FLOAT_EQ(a.alpha(), 0);

    struct Case {
        int frames;  // since Play
        float y, scale, angle, alpha, normalized;
    };
    // After 15 frames the state time is 0.25 s: y is 20 - 75 = -55, scale is halfway to 1.2, which
    // is 0.6, and the angle is a quarter of 90. At 0.75 s the scale is midway between 1.2 and 1,
    // and alpha holds the value of its last key. The third row runs to 1.5 s, beyond the length of
    // 1.
    const Case cases[] = {{15, -55, 0.6f, 22.5f, 0.5f, 0.25f},
                          {45, -5, 1.1f, 67.5f, 1, 0.75f},
                          {90, 20, 1, 90, 1, 1}};  // held at the end
    int ran = 0;
    for (const Case& c : cases) {
        // The table counts frames from Play, so only the difference is run: 15, then 30, then 45.
        Run(c.frames - ran);
        ran = c.frames;
        SCOPED_TRACE(c.frames);
        EXPECT_NEAR(t.localPosition.x, 10, 1e-4);
        EXPECT_NEAR(t.localPosition.y, c.y, 1e-3);
        EXPECT_NEAR(t.localScale.x, c.scale, 1e-4);
        EXPECT_NEAR(t.localScale.y, c.scale, 1e-4);
        EXPECT_FLOAT_EQ(t.localScale.z, 1);
        EXPECT_NEAR(t.localEulerAngles.z, c.angle, 1e-3);
        EXPECT_NEAR(a.alpha(), c.alpha, 1e-4);
        EXPECT_NEAR(a.normalizedTime(), c.normalized, 1e-4);
    }

    // Disabled, the pose freezes; enabled again, it starts over in the first state.
    a.Play("Pop");
    Run(15);
    a.SetEnabled(false);
    Run(15);
    EXPECT_NEAR(t.localScale.x, 0.6f, 1e-4);
    a.SetEnabled(true);
    EXPECT_EQ(a.GetCurrentState(), "Idle");
    // The offset stays relative to where the object first stood.
    a.Play("Pop");
    // Measured from the frozen pose at -55 instead, y would come out at -155.
    EXPECT_FLOAT_EQ(t.localPosition.y, -80);
}

TEST_F(AnimatorTest, TriggersDriveTransitionsAndFinishedStatesMoveOn) {
    Animator& a = Make(R"([
        {"name": "Idle", "transitions": [{"trigger": "Open", "to": "In"}]},
        {"name": "In", "length": 0.5, "next": "Shown"},
        {"name": "Shown", "transitions": [{"trigger": "Close", "to": "Out"}]},
        {"name": "Out", "length": 0.5, "next": "Idle"}])");
    ASSERT_TRUE(reader.problems.empty()) << reader.problems[0];
    a.SetTrigger("Open");
    EXPECT_EQ(a.GetCurrentState(), "Idle");  // transitions are taken when the animator updates
    // One update takes the waiting "Open" and enters In.
    Run(1);
    EXPECT_EQ(a.GetCurrentState(), "In");
    a.SetTrigger("Close");  // In has no use for it: it waits
    a.SetTrigger("Open");   // nor for this one, which is then withdrawn
    a.ResetTrigger("Open");
    // In lasts 0.5 s, or 30 frames; after 29 it is still current and the next frame moves on to
    // Shown.
    Run(29);
    EXPECT_EQ(a.GetCurrentState(), "In");
    Run(1);
    EXPECT_EQ(a.GetCurrentState(), "Shown");
    // The "Close" set back during In was kept, so Shown uses it on its first update.
    Run(1);
    EXPECT_EQ(a.GetCurrentState(), "Out");
    Run(30);
    EXPECT_EQ(a.GetCurrentState(), "Idle");
    // Had the withdrawn "Open" survived, Idle would have left for In within these frames.
    Run(5);
    EXPECT_EQ(a.GetCurrentState(), "Idle");

    LogCapture log;
    // Unknown state and trigger names are logged and leave the current state alone.
    a.Play("SettingsAnimIn");
    a.SetTrigger("Opne");
    EXPECT_EQ(a.GetCurrentState(), "Idle");
    EXPECT_TRUE(log.Contains("Animator on 'btns' has no state 'SettingsAnimIn'"));
    EXPECT_TRUE(log.Contains("Animator on 'btns' has no trigger 'Opne'"));

    // Scene data and bound events reach the same calls by name.
    a.Call("Play", std::string("In"));
    EXPECT_EQ(a.GetCurrentState(), "In");
}

TEST_F(AnimatorTest, EventsFireAsTheClipPassesThemAndStopWhenOneLeavesTheState) {
    Animator& a = Make(R"([
        {"name": "Wiggle", "loop": true, "length": 0.5,
         "events": [{"time": 0, "method": "Tick"}, {"time": 0.21, "method": "Half"}]},
        {"name": "Once", "length": 1,
         "events": [{"time": 0.41, "method": "Leave"}, {"time": 0.41, "method": "After"}]}])");
    ASSERT_TRUE(reader.problems.empty()) << reader.problems[0];
    // 70 frames are about 1.17 s. Tick falls at 0, 0.5 and 1.0 and Half at 0.21 and 0.71; the next
    // Half, at 1.21, is not reached.
    Run(70);  // two loops and a bit
    EXPECT_THAT(events->calls, ElementsAre("Tick", "Half", "Tick", "Half", "Tick"));
    // Two loops take 60 of the 70 frames, which leaves 10 of 30 in the third.
    EXPECT_NEAR(a.normalizedTime(), 10.0f / 30, 1e-3);

    events->calls.clear();
    a.Play("Once");
    // The 25th frame stands at about 0.417 s and is the first past 0.41, so both events fall due
    // in it. Leave switches the state, and After must then be dropped although it has the same
    // time.
    Run(25);
    EXPECT_THAT(events->calls, ElementsAre("Leave"));
    EXPECT_EQ(a.GetCurrentState(), "Wiggle");
}

TEST_F(AnimatorTest, BrokenControllersAreReportedWithTheirPath) {
    Make(R"([
        {"name": "Idle", "next": "Gone", "transitions": [{"trigger": "", "to": "Idle"}]},
        {"name": "Idle"},
        {"name": "Pop", "scale": [{"time": 0.5, "value": [1, 1]}, {"time": 0.2, "value": [0, 0]}],
         "colour": 1}])");
    // Reading carries on after a fault, so one pass reports all five. The order is left open, and
    // key numbers count from 0, making key 1 the one at 0.2 that follows 0.5.
    EXPECT_THAT(reader.problems,
                testing::UnorderedElementsAre("/controller/0: state 'Idle' leads to unknown state 'Gone'",
                                              "/controller/0: a transition of state 'Idle' needs a trigger",
                                              "/controller/1: state name 'Idle' is used twice",
                                              "/controller/2/scale: keys must be in ascending time (key 1)",
                                              "/controller/2/colour: unknown field 'colour'"));
}

TEST(AnimTypes, AnimatorIsKnownToSceneFiles) {
    // Registration comes first, because the lookup by name depends on it.
    RegisterAnimTypes();
    const TypeInfo* type = TypeInfo::Find("Animator");
    ASSERT_NE(type, nullptr);
    EXPECT_NE(type->FindField("controller"), nullptr);
    EXPECT_NE(type->FindMethod("SetTrigger"), nullptr);
}

}  // namespace
