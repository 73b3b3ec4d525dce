/*
 * Draws pointer strokes on a bare engine and checks which direction the swipe detector reports.
 * The fixture puts a probe and the detector on one object and ties the four direction events to
 * probe methods by name. Each stroke presses at the screen centre, moves, releases and returns the
 * words the probe collected, so a test compares one list per stroke.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <numbers>
#include <string>
#include <vector>

#include "game/steps/MixingStepScene.h"
#include "game/steps/SwipeControl.h"

using namespace platform;

namespace {

class SwipeProbe : public Component {
public:
    std::vector<std::string> seen;
    void Up() { seen.push_back("up"); }
    void Down() { seen.push_back("down"); }
    void Left() { seen.push_back("left"); }
    void Right() { seen.push_back("right"); }

    // The listeners name their methods as strings, and these entries connect each string to its
    // member function, so the two spellings must match.
    static void Describe(TypeBuilder<SwipeProbe>& t) {
        t.Method("Up", &SwipeProbe::Up)
            .Method("Down", &SwipeProbe::Down)
            .Method("Left", &SwipeProbe::Left)
            .Method("Right", &SwipeProbe::Right);
    }
};

class SwipeControlTest : public testing::Test {
protected:
    SwipeControlTest() {
        TypeInfo::Of<SwipeProbe>();
        SceneObject& holder = engine.world.CreateObject("Swipes");
        probe = &holder.AddComponent<SwipeProbe>();
        swipes = &holder.AddComponent<SwipeControl>();
        swipes->Up = swipes->Down = swipes->Left = swipes->Right = true;
        Listen(swipes->SwipeUp, "Up");
        Listen(swipes->SwipeDown, "Down");
        Listen(swipes->SwipeLeft, "Left");
        Listen(swipes->SwipeRight, "Right");
        driver.Frame();
    }
    // Adds the listener to the event's persistent list, not through AddListener, because the
    // detector ignores a direction that has no persistent listener.
    void Listen(BoundEvent<>& event, const char* method) {
        event.persistent.push_back({&probe->gameObject(), "", method, {}, false});
    }
    // A stroke from the screen centre by (dx, dy) pixels, lifted where it ends.
    std::vector<std::string> Stroke(float dx, float dy) {
        // Words from earlier strokes go first, so the result belongs to this stroke alone.
        probe->seen.clear();
        const Vector2 centre{640, 360};
        driver.Press(centre);
        driver.MoveTo({centre.x + dx, centre.y + dy});
        driver.Release();
        return probe->seen;
    }
    std::vector<std::string> StrokeAt(float degreesFromUp) {
        // Angles run clockwise from up, hence sine for x and cosine for y: 90 gives (300, 0), a
        // stroke to the right, and -90 one to the left.
        const float a = degreesFromUp * std::numbers::pi_v<float> / 180;
        return Stroke(300 * std::sin(a), 300 * std::cos(a));
    }

    // Must stay declared before the driver, which is built from it; members are initialised in
    // declaration order.
    Engine engine{steptest::MixingConfig()};
    TestDriver driver{engine};
    SwipeProbe* probe = nullptr;
    SwipeControl* swipes = nullptr;
};

using Seen = std::vector<std::string>;

TEST_F(SwipeControlTest, StrokesWithinThirtyDegreesOfAnAxisCountForIt) {
    // Cases stand one degree either side of the limits: 29 is still up, 31 to 59 belongs to no
    // axis, 61 is already right, and 151 is 29 short of down.
    const struct {
        float degreesFromUp;
        Seen expected;
    } cases[] = {{0, {"up"}},     {29, {"up"}},    {31, {}},        {45, {}},        {59, {}},
                 {61, {"right"}}, {90, {"right"}}, {151, {"down"}}, {180, {"down"}}, {-29, {"up"}},
                 {-61, {"left"}}, {-90, {"left"}}, {-135, {}},      {-149, {}}};
    for (const auto& c : cases)
        EXPECT_EQ(StrokeAt(c.degreesFromUp), c.expected) << c.degreesFromUp << " degrees";
}

TEST_F(SwipeControlTest, ExactlyThirtyDegreesFromAnAxisIsNoSwipe) {
    // 100 by 173.20508 pixels normalises to exactly (0.5, 0.8660254).
    EXPECT_EQ(Stroke(100, 173.20508f), Seen{});
    // The smaller part of the unit vector is exactly 0.5, the sine of 30 degrees, so the limit
    // itself is excluded.
    EXPECT_EQ(swipes->currentSwipe.x, 0.5f);
    EXPECT_EQ(Stroke(-173.20508f, 100), Seen{});
    EXPECT_EQ(swipes->currentSwipe.y, 0.5f);
}

TEST_F(SwipeControlTest, ATapIsNoSwipeButTheShortestStrokeIs) {
    probe->seen.clear();
    driver.Tap({300, 300});
    EXPECT_EQ(probe->seen, Seen{});
    // Two pixels are enough, since only the direction of a stroke is judged and not its length.
    EXPECT_EQ(Stroke(0, 2), Seen{"up"});
}

TEST_F(SwipeControlTest, ASwipeIsReportedOnceAtTheRelease) {
    probe->seen.clear();
    driver.Press({640, 360});
    driver.MoveTo({640, 660});
    EXPECT_EQ(probe->seen, Seen{});
    driver.Release();
    driver.Frames(5);
    EXPECT_EQ(probe->seen, Seen{"up"});
}

TEST_F(SwipeControlTest, DirectionsSwitchedOffOrUnheardAndPausedDetectionReportNothing) {
    swipes->Up = false;
    EXPECT_EQ(Stroke(0, 300), Seen{});
    EXPECT_EQ(Stroke(0, -300), Seen{"down"});

    swipes->SwipeLeft.persistent.clear();
    int inCode = 0;
    swipes->SwipeLeft.AddListener([&] { ++inCode; });
    EXPECT_EQ(Stroke(-300, 0), Seen{});
    // A listener added in code is not called either once the persistent list is empty.
    EXPECT_EQ(inCode, 0);

    swipes->isDetecting = false;
    EXPECT_EQ(Stroke(300, 0), Seen{});
    swipes->isDetecting = true;
    // One word comes back, so the stroke made during the pause was discarded and not saved up.
    EXPECT_EQ(Stroke(300, 0), Seen{"right"});
}

}  // namespace
