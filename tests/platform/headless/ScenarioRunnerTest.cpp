#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <sstream>

#include "platform/audio/AudioSource.h"
#include "platform/core/Log.h"
#include "platform/core/TypeInfo.h"
#include "platform/engine/Application.h"
#include "platform/ui/Button.h"
#include "platform/ui/Camera.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Image.h"
#include "platform/engine/Engine.h"
#include "platform/headless/ScenarioRunner.h"

using namespace platform;

namespace {
// A counter whose methods take two arguments and say what they did in the log.
class Tally : public Component {
public:
    int total = 0;
    std::string to = "nobody";
    void Add(int n, int times) {
        total += n * times;
        Log::Info("tally " + std::to_string(total));
    }
    // An empty reference counts as "nobody". The share is logged as a whole percentage, so 0.5
    // reads "50%".
    void Give(Ref<SceneObject> who, float share) {
        to = who ? who->name : "nobody";
        Log::Info("gave " + std::to_string(static_cast<int>(share * 100)) + "% to " + to);
    }
    void Awake() override { Log::Info("tally awake"); }
    // The names given here are the ones scripts use, as in "call ... Tally.Add" and "expect field
    // ... Tally.total".
    static void Describe(TypeBuilder<Tally>& t) {
        t.Field("total", &Tally::total).Field("to", &Tally::to).Method("Add", &Tally::Add).Method("Give", &Tally::Give);
    }
};

EngineConfig NoContent() {
    EngineConfig c;
    c.contentDir = "/nonexistent-content";
    return c;
}
}  // namespace

// Gives every test a canvas with one inactive child, reached in scripts as "Canvas/NextBtn". The
// engine and the report stream live as long as the test, so the effects of several Run calls add
// up.
class ScenarioRunnerTest : public testing::Test {
protected:
    ScenarioRunnerTest() : engine(NoContent()) {
        SceneObject& canvas = engine.world.CreateObject("Canvas");
        SceneObject& next = engine.world.CreateObject("NextBtn", &canvas.transform());
        next.transform().localPosition = {1, 2, 0};
        next.SetActive(false);
    }
    // Each call makes a new runner, but on the same engine: frames, objects and report text from
    // an earlier script are still there for the next.
    int Run(const std::string& text) {
        ScenarioRunner runner(engine, out);
        return runner.Run(ScenarioScript::Parse(text));
    }
    Engine engine;
    std::ostringstream out;
};

TEST_F(ScenarioRunnerTest, PassingScriptReportsCountsAndExitsZero) {
    // The six expect lines are the six passes. Calling a method that does not exist is logged but
    // does not fail its line, which is why the code is still 0. The wait alone moves time: 0.5 s ×
    // 60 = 30 frames.
    const int code = Run(R"(
prefs-clear
pref-int CoinCount 585
wait 0.5
expect active "Canvas/NextBtn" false
set-active "Canvas/NextBtn" true
expect active "Canvas/NextBtn" true
expect position "Canvas/NextBtn" 1 2
expect pref-int CoinCount 585
expect no-pref StarCount
call "Canvas" NoSuchMethod
expect log "No method 'NoSuchMethod'"
)");
    EXPECT_EQ(code, 0) << out.str();
    EXPECT_EQ(out.str(), "6 passed, 0 failed\n");
    EXPECT_EQ(engine.world.time.frameCount, 30);
}

TEST_F(ScenarioRunnerTest, FailedExpectationNamesLineExpectationAndFinding) {
    // Only the first line holds. A missing object, a malformed number and an unknown command are
    // each reported as a failure of their own line, and the exit code stays 1 however many there
    // are.
    const int code = Run("expect active \"Canvas/NextBtn\" false\nexpect pref-int CoinCount 500\n"
                         "expect active \"Canvas/Missing\" true\nwait abc\nfly away\n");
    EXPECT_EQ(code, 1);
    EXPECT_EQ(out.str(),
              "line 2: expect pref-int CoinCount 500: found no key 'CoinCount'\n"
              "line 3: expect active \"Canvas/Missing\" true: no object at 'Canvas/Missing'\n"
              "line 4: wait abc: 'abc' is not a number\n"
              "line 5: fly away: unknown command 'fly'\n"
              "1 passed, 4 failed\n");
}

// "wait" runs whole frames covering the time: 0.29 s is 18 frames of 1/60 s, 1.8 s exactly 108.
TEST_F(ScenarioRunnerTest, WaitRunsWholeFramesCoveringTheTime) {
    // 0.29 × 60 = 17.4, rounded up to 18.
    EXPECT_EQ(Run("wait 0.29\n"), 0) << out.str();
    EXPECT_EQ(engine.world.time.frameCount, 18);
    // 1.8 × 60 is a whole 108, so rounding up must not turn a tiny floating-point excess into a
    // 109th frame. The count goes on from the 18 frames before.
    EXPECT_EQ(Run("wait 1.8\n"), 0) << out.str();
    EXPECT_EQ(engine.world.time.frameCount, 18 + 108);
}

// What each expectation sees, on objects made here; the failing lines name what was found.
TEST_F(ScenarioRunnerTest, ExpectationsOfObjectsSoundsDelayedCallsAndRequests) {
    // The quit flag and the last link are process-wide, so they are cleared here for the script's
    // last two expectations and again at the end for later tests.
    Application::Reset();
    SceneObject& canvas = *engine.world.FindByPath("Canvas");
    // Two objects share one path: "expect count" counts them both, while "destroy" removes just
    // one, leaving 1 after the next frame.
    for (int i = 0; i < 2; ++i) engine.world.CreateObject("Coin", &canvas.transform());
    SceneObject& gear = engine.world.CreateObject("Gear", &canvas.transform());
    gear.AddComponent<Button>().SetEnabled(false);  // locked by switching its button off
    gear.AddComponent<Image>().sprite = engine.assets.AddSprite("gear", 10, 10);
    AudioSource& music = engine.world.CreateObject("Music").AddComponent<AudioSource>();
    music.SetClip(engine.assets.AddClip("tune", 5));
    engine.world.CreateObject("Play", &canvas.transform()).AddComponent<Button>();
    // Due in 1 s, while the script runs a single frame, so the call is still waiting when it is
    // looked at and then cancelled.
    music.Invoke("Play", 1);
    Application::OpenURL("https://example.com/more");

    const int code = Run(R"(expect count "Canvas/Coin" 2
expect count "Canvas/Coin" 3
expect interactable "Canvas/Play" true
expect interactable "Canvas/Gear" true
expect sprite "Canvas/Gear" gear
expect field "Music" AudioSource.clip tune
expect field "Music" AudioSource.loop true
expect stopped Music
expect invoking "Music" AudioSource.Play true
cancel-invoke "Music" AudioSource.Play
expect invoking "Music" AudioSource.Play false
call "Music" AudioSource.Play
expect playing Music tune
expect sound-count Music tune 1
expect sound-count Music 2
expect muted Music
destroy "Canvas/Coin"
frames 1
expect count "Canvas/Coin" 1
expect quit false
expect opened-url "https://example.com/more"
)");
    EXPECT_EQ(code, 1);
    EXPECT_EQ(out.str(),
              "line 2: expect count \"Canvas/Coin\" 3: found 2\n"
              "line 4: expect interactable \"Canvas/Gear\" true: found a disabled Button\n"
              "line 7: expect field \"Music\" AudioSource.loop true: found \"false\"\n"
              "line 15: expect sound-count Music 2: found 1\n"
              "line 16: expect muted Music: found not muted\n"
              "12 passed, 5 failed\n");
    Application::Reset();
}

// Where drawn things sit on screen and which is drawn on top. The canvas is 720 units tall on a 720-pixel
// screen, so a unit is a pixel and its centre is the screen's (640, 360). "Popup" comes first in the
// hierarchy but its canvas sorts later, so it is drawn over "Canvas".
TEST_F(ScenarioRunnerTest, ExpectationsOfDrawnRectanglesAndDrawOrder) {
    World& world = engine.world;
    SceneObject& camera = world.CreateObject("Main Camera");
    camera.transform().localPosition = {0, 0, -10};
    camera.AddComponent<Camera>();
    SceneObject& popup = world.CreateObject("Popup");
    popup.AddComponent<Canvas>().sortingOrder = 5;
    // The fixture's "Canvas" is a plain object until it gets its Canvas component here.
    SceneObject& canvas = *world.FindByPath("Canvas");
    canvas.AddComponent<Canvas>();
    // Makes a child of the given size whose position is relative to its parent. The result is a
    // reference to the new object, so callers can go on to scale or turn it.
    auto place = [&](const char* name, SceneObject& parent, Vector2 at, Vector2 size) -> SceneObject& {
        SceneObject& o = world.CreateObject(name, &parent.transform());
        o.transform().EnsureRect().size = size;
        o.transform().localPosition = {at.x, at.y, 0};
        return o;
    };
    // Centred on the screen: x 640 ± 100 and y 360 ± 50 give [540, 310 .. 740, 410], the rectangle
    // most lines below compare with.
    SceneObject& tray = place("Tray", canvas, {0, 0}, {200, 100});
    place("Btn", tray, {0, 0}, {50, 50});
    // Comes after Tray and its children in the hierarchy, so it is drawn after Btn as well.
    // "drawn-above" is about order only: the two do not overlap.
    place("Far", canvas, {300, 0}, {50, 50});
    place("Touching", canvas, {125, 0}, {50, 50});
    // Scale counts: 50 × 3 = 150 wide around x 740 gives 665..815, which sticks out of Tray.
    place("Scaled", canvas, {100, 0}, {50, 50}).transform().localScale = {3, 3, 1};
    place("Turned", tray, {0, 0}, {180, 20}).transform().localEulerAngles = {0, 0, 90};
    place("Dim", popup, {0, 0}, {1280, 720});
    const int code = Run(R"(
frames 1
expect apart "Canvas/Tray" "Canvas/Far"
expect apart "Canvas/Tray" "Canvas/Touching"
expect inside "Canvas/Tray/Btn" "Canvas/Tray"
expect inside "Canvas/Tray" "Popup/Dim"
expect drawn-above "Popup/Dim" "Canvas/Tray/Btn"
expect drawn-above "Canvas/Tray/Btn" "Canvas/Tray"
expect drawn-above "Canvas/Far" "Canvas/Tray/Btn"
expect apart "Canvas/Tray" "Canvas/Tray/Btn"
expect inside "Canvas/Scaled" "Canvas/Tray"
expect inside "Canvas/Tray/Turned" "Canvas/Tray"
expect drawn-above "Canvas/Tray" "Popup/Dim"
expect drawn-above "Canvas/Tray" "Canvas/Tray/Btn"
set-active "Canvas/Far" false
expect apart "Canvas/Tray" "Canvas/Far"
expect inside "Canvas/Tray" "Canvas/Nowhere"
expect overlap "Canvas/Tray" "Canvas/Tray/Btn"
expect overlap "Canvas/Tray" "Canvas/Touching"
)");
    EXPECT_EQ(code, 1);
    EXPECT_EQ(out.str(),
              "line 10: expect apart \"Canvas/Tray\" \"Canvas/Tray/Btn\": found [540, 310 .. 740, 410] overlaps "
              "[615, 335 .. 665, 385]\n"
              "line 11: expect inside \"Canvas/Scaled\" \"Canvas/Tray\": found [665, 285 .. 815, 435] is not "
              "within [540, 310 .. 740, 410]\n"
              "line 12: expect inside \"Canvas/Tray/Turned\" \"Canvas/Tray\": found [630, 270 .. 650, 450] is not "
              "within [540, 310 .. 740, 410]\n"
              "line 13: expect drawn-above \"Canvas/Tray\" \"Popup/Dim\": found 'Canvas/Tray' is drawn before "
              "'Popup/Dim'\n"
              "line 14: expect drawn-above \"Canvas/Tray\" \"Canvas/Tray/Btn\": found 'Canvas/Tray' is drawn "
              "before 'Canvas/Tray/Btn'\n"
              "line 16: expect apart \"Canvas/Tray\" \"Canvas/Far\": 'Canvas/Far' is not drawn (inactive)\n"
              "line 17: expect inside \"Canvas/Tray\" \"Canvas/Nowhere\": no object at 'Canvas/Nowhere'\n"
              "line 19: expect overlap \"Canvas/Tray\" \"Canvas/Touching\": found [540, 310 .. 740, 410] does not "
              "overlap [740, 335 .. 790, 385]\n"
              "8 passed, 8 failed\n");
}

// Two arguments follow the rules of one (ints, floats, @paths); a call that does not fit the method fails
// the line, whether too few, too many or of the wrong kind.
TEST_F(ScenarioRunnerTest, CallsWithTwoArguments) {
    SceneObject& canvas = *engine.world.FindByPath("Canvas");
    engine.world.CreateObject("Counter", &canvas.transform()).AddComponent<Tally>();
    const int code = Run(R"(call "Canvas/Counter" Tally.Add 3 4
expect field "Canvas/Counter" Tally.total 12
call "Canvas/Counter" Add 5 2
expect field "Canvas/Counter" Tally.total 22
call "Canvas/Counter" Tally.Give @Canvas/NextBtn 0.5
expect field "Canvas/Counter" Tally.to NextBtn
expect log "gave 50% to NextBtn"
call "Canvas/Counter" Tally.Add 3
call "Canvas/Counter" Tally.Add 3 four
call "Canvas/Counter" Tally.Give @Canvas/NextBtn 0.5 1
expect field "Canvas/Counter" Tally.total 22
expect log "Cannot call Tally.Add with int 3 and string \"four\""
)");
    EXPECT_EQ(code, 1);
    EXPECT_EQ(out.str(),
              "line 8: call \"Canvas/Counter\" Tally.Add 3: the call was refused (see the log)\n"
              "line 9: call \"Canvas/Counter\" Tally.Add 3 four: the call was refused (see the log)\n"
              "line 10: call \"Canvas/Counter\" Tally.Give @Canvas/NextBtn 0.5 1: expects 2 to 4 arguments, found 5\n"
              "6 passed, 3 failed\n");
}

// A line's source is the component the engine was running when it was written, on its object: either
// name counts it. Lines the engine writes itself, or code outside any component, have none. The start's
// lines (here the Awake lines) keep their sources.
TEST_F(ScenarioRunnerTest, LogLinesAreCountedPerSource) {
    // Has to exist before the components are added, or their Awake lines would be missing from the
    // counts.
    const LogCapture start;
    SceneObject& canvas = *engine.world.FindByPath("Canvas");
    engine.world.CreateObject("Left", &canvas.transform()).AddComponent<Tally>();
    engine.world.CreateObject("Right", &canvas.transform()).AddComponent<Tally>();
    // Written from the test body, outside any component: it counts in the total of 6 but not in
    // the 5 from Tally.
    Log::Info("tally by hand");
    // Made directly instead of through Run, as this runner also needs the lines captured before it
    // started. Those are two Awake lines and the one by hand; the three Add calls bring "tally" to
    // 6.
    ScenarioRunner runner(engine, out, &start);
    const int code = runner.Run(ScenarioScript::Parse(R"(call "Canvas/Left" Tally.Add 1 1
call "Canvas/Right" Tally.Add 1 2
call "Canvas/Right" Tally.Add 1 3
call "Canvas/Right" NoSuchMethod
expect log-count "tally" 6
expect log-count-from Tally "tally" 5
expect log-count-from Left "tally" 2
expect log-count-from Right "tally" 3
expect log-count-from Right "tally 5" 1
expect log-count-from Right "awake" 1
expect log-count-from Tally "No method" 0
expect log-count-from Left "tally" 3
expect log-count-from Canvas "tally" 1
)"));
    EXPECT_EQ(code, 1);
    // An object's lines are not counted for its parent: Canvas gets 0 although both counters are
    // its children.
    EXPECT_EQ(out.str(),
              "line 12: expect log-count-from Left \"tally\" 3: found 2 (6 from any source)\n"
              "line 13: expect log-count-from Canvas \"tally\" 1: found 0 (6 from any source)\n"
              "7 passed, 2 failed\n");
}
