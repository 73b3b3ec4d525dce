#include <gtest/gtest.h>

#include <cmath>

#include "game/steps/RunUntil.h"
#include "game/steps/StepScene.h"
#include "game/steps/SwipeCircle.h"
#include "game/steps/TopViewMixer.h"

using platform::Vector2;

namespace {

class TopViewMixerTest : public steptest::StepScene {
protected:
    void SetUp() override {
        LoadScene(steptest::StepFixture("stirring") / "Stirring.json");
        driver.Advance(0.4f);
    }
    TopViewMixer& Mixer() const { return Get<TopViewMixer>("Stir"); }
    float Turn(const std::string& picture) const { return At(picture).transform().localEulerAngles.z; }
    // One frame with the finger a little further round the bowl.
    void StirFrame() {
        angle_ += 0.15f;
        driver.MoveTo({640 + 150 * std::cos(angle_), 360 + 150 * std::sin(angle_)}, 1);
    }
    void Hold(int frames) { driver.Frames(frames); }
    float angle_ = 0;
};

TEST_F(TopViewMixerTest, TheBarFillsOneStepPerMovingFrameAndWaitsWhileTheFingerRests) {
    driver.Press({790, 360});
    // Until the drag has begun and the first moving frame showed the bar.
    ASSERT_TRUE(steptest::RunUntil(driver, 1, [&] { return At("Canvas/Loader").activeSelf(); }, [&] { StirFrame(); }));
    EXPECT_FALSE(At("Canvas/Info").activeSelf());
    EXPECT_EQ(Started("particleSrc1", "pour4"), 1);  // effect clip 4, the stirring

    int moving = 1;
    while (Mixer().sclVal < 1 && moving < 200) {
        const float before = Mixer().sclVal;
        const float unmixed = Turn("Canvas/Bowl/Unmixed");
        Hold(3);
        ASSERT_EQ(Mixer().sclVal, before) << "after " << moving << " moving frames";
        ASSERT_EQ(Turn("Canvas/Bowl/Unmixed"), unmixed);
        StirFrame();
        ++moving;
        ASSERT_NEAR(Mixer().sclVal - before, 0.008f, 1e-5f);
        ASSERT_NE(Turn("Canvas/Bowl/Unmixed"), unmixed);
        ASSERT_EQ(Turn("Canvas/Bowl/Mixed"), Turn("Canvas/Bowl/Unmixed"));
    }
    EXPECT_EQ(moving, 125);
    EXPECT_NEAR(At("Canvas/Loader/Bar").transform().localScale.x, 1, 1e-5f);
    EXPECT_NEAR(GroupAlpha("Canvas/Bowl/Mixed"), 1, 1e-4f);
    EXPECT_NEAR(GroupAlpha("Canvas/Bowl/Unmixed"), 0, 1e-4f);
    EXPECT_FALSE(At("Canvas/Done").activeSelf());

    StirFrame();  // the first moving frame with a full bar completes the mix
    EXPECT_TRUE(Mixer().isStopped);
    EXPECT_TRUE(At("Canvas/Done").activeSelf());
    EXPECT_FALSE(At("Canvas/Loader").activeSelf());
    EXPECT_FALSE(Draggable("Canvas/Bowl"));

    const float turned = Turn("Canvas/Bowl/Unmixed");
    for (int i = 0; i < 40; ++i) StirFrame();
    EXPECT_EQ(Turn("Canvas/Bowl/Unmixed"), turned);
    EXPECT_NEAR(Mixer().sclVal, 1, 1e-5f);
    EXPECT_FALSE(At("Canvas/Loader").activeSelf());
    driver.Release();
    EXPECT_EQ(Stopped("btnClickSrc"), 1);
    EXPECT_EQ(Get<SwipeCircle>("Stir").currentFingerLocation, Vector2{});
    EXPECT_EQ(Started("levelFinishSrc"), 0);
}

// One drag event turns both pictures by (d + angle - start) x 1.5, the angle measured from the screen's
// centre, refreshed on every event, and d = -2 sin(angle) while the finger is past the last side.
TEST_F(TopViewMixerTest, ADragEventTurnsThePicturesByTheStirringRule) {
    SwipeCircle& stir = Get<SwipeCircle>("Stir");
    stir.initialFingerLocation = {1, 0};
    stir.middlePoint = {0, 0};  // stale: the event measures from the centre of the 1280x720 screen
    engine.input.SetPointer({740, 460});
    const float before = Turn("Canvas/Bowl/Unmixed");
    stir.onDrag();
    const float angle = std::atan2(100.0f, 100.0f);
    const float expected = (-2 * std::sin(angle) + angle) * 1.5f;  // -0.943
    EXPECT_NEAR(Turn("Canvas/Bowl/Unmixed") - before, expected, 1e-4f);
    EXPECT_NEAR(Turn("Canvas/Bowl/Mixed"), Turn("Canvas/Bowl/Unmixed"), 1e-6f);
    EXPECT_EQ(stir.middlePoint, (Vector2{640, 360}));
}

TEST_F(TopViewMixerTest, LevelEndShowsTheSetButtonsWithTheFinishSound) {
    Mixer().MoreBtn = nullptr;
    Mixer().LevelEnd();
    EXPECT_TRUE(At("Canvas/NextBtn").activeSelf());
    EXPECT_FALSE(At("Canvas/MoreBtn").activeSelf());
    EXPECT_EQ(Started("levelFinishSrc"), 1);
}

}  // namespace
