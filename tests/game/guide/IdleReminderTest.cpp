#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "game/guide/IdleReminder.h"
#include "game/guide/RegisterGuideTypes.h"
#include "game/steps/RunUntil.h"
#include "game/steps/StepScene.h"
#include "platform/ui/Image.h"

using namespace platform;

namespace {

// The mixing fixture asks for its five items one by one (the first 1.8 s after the start); the reminder
// watches all of them, the Next button last.
class IdleReminderTest : public steptest::StepScene {
protected:
    IdleReminderTest() {
        RegisterGuideTypes();
        LoadScene(steptest::MixingContent() / "scenes/MixingStep.json");
        SceneObject& holder = engine.world.CreateObject("Reminder", &At("Canvas").transform());
        SceneObject& ring = engine.world.CreateObject("Glow", &holder.transform());
        ring.transform().EnsureRect();
        ring.AddComponent<Image>().raycastTarget = false;
        reminder = &holder.AddComponent<IdleReminder>();
        for (const char* cue : {"Canvas/Table/Egg", "Canvas/Table/Milk", "Canvas/Table/Sugar", "Canvas/NextBtn"})
            reminder->cues.push_back(&At(cue));
        reminder->glow = &ring;
        driver.Frame();  // the step names its items by their places from now on
    }

    float Tilt(const std::string& path) const { return At(path).transform().localEulerAngles.z; }
    bool Glowing() const { return Active("Canvas/Reminder/Glow"); }
    // Runs until the reminder wiggles its cue; the seconds that took.
    float UntilCue(float limit) {
        const double start = engine.world.time.time;
        EXPECT_TRUE(steptest::RunUntil(driver, limit, [&] { return reminder->cueing(); }));
        return static_cast<float>(engine.world.time.time - start);
    }

    IdleReminder* reminder = nullptr;
};

TEST_F(IdleReminderTest, AfterFourQuietSecondsTheAskedItemWigglesAndGlowsAndAgainEveryFewSeconds) {
    // Asked 1.8 s in: the cue comes about four seconds later, not before.
    ASSERT_TRUE(steptest::RunUntil(driver, 3, [&] { return reminder->waitingOn() != nullptr; }));
    EXPECT_EQ(reminder->waitingOn(), &At("Canvas/Table/0"));
    const float first = UntilCue(6);
    EXPECT_NEAR(first, 4, 0.3f);
    EXPECT_TRUE(Glowing());
    driver.Advance(0.15f);
    EXPECT_GT(std::abs(Tilt("Canvas/Table/0")), 1) << "it wiggles";
    const Vector3 ring = At("Canvas/Reminder/Glow").transform().position(), item = WorldOf("Canvas/Table/0");
    EXPECT_NEAR(ring.x, item.x, 0.05f);
    EXPECT_NEAR(ring.y, item.y, 0.05f);
    ASSERT_TRUE(steptest::RunUntil(driver, 3, [&] { return !reminder->cueing(); }));
    EXPECT_FLOAT_EQ(Tilt("Canvas/Table/0"), 0) << "it comes to rest where it was";
    EXPECT_FALSE(Glowing());
    // And again a few seconds after that one ended, until touched.
    EXPECT_NEAR(UntilCue(6), reminder->repeatSeconds, 0.3f);
}

TEST_F(IdleReminderTest, ATouchStopsTheCueAtOnceAndTheQuietTimeStartsOver) {
    UntilCue(8);
    driver.Advance(0.1f);
    driver.Press(ScreenOf("Canvas/Table/0"));
    EXPECT_FALSE(reminder->cueing());
    EXPECT_FLOAT_EQ(Tilt("Canvas/Table/0"), 0);
    EXPECT_FALSE(Glowing());
    driver.Release();
    // A touch anywhere counts; the next cue waits the full quiet time again.
    EXPECT_NEAR(UntilCue(8), 4, 0.3f);
}

// Items the step has not asked for take no touch, so they are never the cue, and an item covered by
// something else is not either.
TEST_F(IdleReminderTest, OnlyWhatAFingerWouldReachNowIsCued) {
    UntilCue(8);
    EXPECT_EQ(reminder->waitingOn(), &At("Canvas/Table/0"));
    // Taken by a drag: item 1 is asked once the step is ready, and only then cued.
    Drag("Canvas/Table/0", "Canvas/Bowl");
    driver.Advance(0.5f);
    EXPECT_EQ(reminder->waitingOn(), nullptr) << "nothing is asked while the egg pours";
    ASSERT_TRUE(steptest::RunUntil(driver, 4, [&] { return reminder->waitingOn() != nullptr; }));
    EXPECT_EQ(reminder->waitingOn(), &At("Canvas/Table/1"));
    // A panel over the table takes the touches.
    At("Canvas/DonePanel").SetActive(true);
    At("Canvas/DonePanel").GetComponent<Image>()->raycastTarget = true;
    At("Canvas/DonePanel").transform().localScale = {3, 3, 1};
    At("Canvas/DonePanel").transform().SetAsLastSibling();
    driver.Advance(0.5f);
    EXPECT_EQ(reminder->waitingOn(), nullptr);
}

}  // namespace
