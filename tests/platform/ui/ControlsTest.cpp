/*
 * Plays taps and drags through a UiWorld and checks what buttons, toggles and event triggers
 * report. The input goes through hit testing and routing, so an object needs an Image to be hit,
 * and a click on a child can be handled by its parent. Results are gathered by listeners added in
 * code or, for listeners bound from JSON, in the shared Journal.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "UiWorld.h"
#include "platform/ui/Button.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/EventTrigger.h"
#include "platform/ui/Toggle.h"

using namespace platform;
using testing::ElementsAre;
using uitest::Journal;

namespace {

// Three flags that can block a click, and the clicks expected from one tap.
struct ButtonCase {
    bool interactable;
    bool groupInteractable;
    bool groupEnabled;
    int expectedClicks;
};

class ButtonClicks : public testing::TestWithParam<ButtonCase> {};

TEST_P(ButtonClicks, CountOnlyWhenTheButtonAndEveryEnclosingGroupAllowIt) {
    const ButtonCase& c = GetParam();
    uitest::UiWorld ui;
    SceneObject& panel = ui.AddObject("Panel", {0, 0}, {400, 400});
    CanvasGroup& group = panel.AddComponent<CanvasGroup>();
    group.interactable = c.groupInteractable;
    group.SetEnabled(c.groupEnabled);
    SceneObject& next = ui.AddObject("NextBtn", {0, 0}, {100, 100}, &panel);
    next.AddComponent<Image>();
    Button& button = next.AddComponent<Button>();
    button.interactable = c.interactable;
    int clicks = 0;
    button.onClick.AddListener([&clicks] { ++clicks; });
    ui.Tap({0, 0});
    // A second point inside the same button; each tap must count by itself, hence twice the
    // expected number.
    ui.Tap({10, -10});
    EXPECT_EQ(clicks, 2 * c.expectedClicks);
}

// The last case has a group that forbids clicks but is disabled, and a disabled group has no say,
// so the click counts.
INSTANTIATE_TEST_SUITE_P(Flags, ButtonClicks,
                         testing::Values(ButtonCase{true, true, true, 1}, ButtonCase{false, true, true, 0},
                                         ButtonCase{true, false, true, 0},
                                         ButtonCase{true, false, false, 1}));

TEST(ToggleClicks, FlipTheValueReportItAndShowTheGraphicOnlyWhenOn) {
    uitest::UiWorld ui;
    SceneObject& sw = ui.AddObject("Switch", {0, 0});
    sw.AddComponent<Image>();
    SceneObject& check = ui.AddObject("Check", {0, 0}, {40, 40}, &sw);
    check.AddComponent<Image>();
    Toggle& toggle = sw.AddComponent<Toggle>();
    toggle.graphic = check;
    std::vector<bool> reported;
    toggle.onValueChanged.AddListener([&reported](bool on) { reported.push_back(on); });

    ui.Tap({0, 0});  // on the check mark: the click goes up to the toggle
    // A toggle starts on, so the first tap turns it off and hides the check mark.
    EXPECT_FALSE(toggle.isOn());
    EXPECT_FALSE(check.activeSelf());
    // The check mark is 40 wide and reaches only 20 from the centre, so this tap hits the switch
    // itself.
    ui.Tap({30, 30});
    EXPECT_TRUE(toggle.isOn());
    EXPECT_TRUE(check.activeSelf());
    EXPECT_THAT(reported, ElementsAre(false, true));

    toggle.interactable = false;
    ui.Tap({30, 30});
    toggle.SetIsOn(true);  // unchanged: nothing to report
    EXPECT_THAT(reported, ElementsAre(false, true));
}

TEST(EventTriggerRouting, CallsTheListenersFromSceneDataWithTheirStaticArguments) {
    uitest::UiWorld ui;
    SceneObject& egg = ui.AddObject("Egg", {0, 0});
    egg.AddComponent<Image>();
    EventTrigger& trigger = egg.AddComponent<EventTrigger>();
    ui.world.CreateObject("Step").AddComponent<uitest::Receiver>();
    uitest::TestReader reader(ui.world);
    // Each event that calls TakeInt carries its own number, so the journal shows which event
    // fired. Only the first entry names a component; the others give just the target and the
    // method.
    reader.Read(trigger, nlohmann::json::parse(R"({
        "pointerClick": [{"target": "Step", "component": "Receiver", "method": "TakeInt", "arg": 7}],
        "beginDrag": [{"target": "Step", "method": "TakeObject", "object": "Canvas/Egg"}],
        "drag": [{"target": "Step", "method": "TakeInt", "arg": 1}],
        "endDrag": [{"target": "Step", "method": "TakeInt", "arg": 2}],
        "pointerDown": [{"target": "Step", "method": "TakeInt", "arg": 3}],
        "pointerUp": [{"target": "Step", "method": "TakeInt", "arg": 4}]})"));
    ASSERT_TRUE(reader.problems.empty()) << reader.problems.front();

    ui.Tap({0, 0});
    EXPECT_THAT(Journal(), ElementsAre("Step.TakeInt 3", "Step.TakeInt 4", "Step.TakeInt 7"));
    // The journal goes on growing across gestures, so it is emptied to read the drag alone.
    Journal().clear();
    ui.Press({0, 0});
    ui.MoveTo({50, 0});
    ui.Release();
    // A press that became a drag gives no click, so 7 is missing, and pointer up is reported
    // before the end of the drag.
    EXPECT_THAT(Journal(), ElementsAre("Step.TakeInt 3", "Step.TakeObject Egg", "Step.TakeInt 1",
                                       "Step.TakeInt 4", "Step.TakeInt 2"));
}

}  // namespace
