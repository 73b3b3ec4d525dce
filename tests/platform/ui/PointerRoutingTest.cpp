/*
 * Drives press, move and release through a UiWorld frame by frame and compares the journal of
 * handler calls with the expected sequence. Recorder components write "Object.Event" lines, so a
 * test sees which object was reached and in what order. The tests cover the choice between click
 * and drag, the hold that a pressed object keeps on later events, and what happens when that
 * object is switched off, destroyed or throws in the middle. Each UiWorld empties the shared
 * journal when it is built, so a test clears it by hand only between two gestures.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "UiWorld.h"
#include "platform/core/Log.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Text.h"

using namespace platform;
using testing::ElementsAre;
using uitest::Journal;
using uitest::Recorder;

namespace {

// An item with a recorder, covered in its middle by a text label child that handles nothing itself.
struct Item {
    // Must stay the first member: the initialisers below create their objects in this world, and
    // members are initialised in order of declaration.
    uitest::UiWorld ui;
    SceneObject& item = ui.AddImage("Item", {0, 0}, {100, 100}).gameObject();
    Recorder& recorder = item.AddComponent<Recorder>();
    SceneObject& label = [this]() -> SceneObject& {
        SceneObject& l = ui.AddObject("Label", {0, 0}, {60, 30}, &item);
        l.AddComponent<Text>();
        return l;
    }();
};

struct MoveCase {
    Vector2 move;
    std::vector<std::string> expected;
};

// Runs one press at the centre, one move and one release, each in its own frame.
class PressAndRelease : public testing::TestWithParam<MoveCase> {};

TEST_P(PressAndRelease, IsAClickUnderTenPixelsAndADragFromTen) {
    Item s;
    s.ui.Press({0, 0});  // on the label: events go up to the item
    s.ui.MoveTo(GetParam().move);
    s.ui.Release();
    EXPECT_EQ(Journal(), GetParam().expected);
}

const std::vector<std::string> kClick = {"Item.Down", "Item.Up", "Item.Click"};
// One move yields both BeginDrag and Drag. On release Up comes before EndDrag, and there is no
// Click.
const std::vector<std::string> kDrag = {"Item.Down", "Item.BeginDrag", "Item.Drag", "Item.Up",
                                        "Item.EndDrag"};

// The threshold is a distance, not a limit per axis: (-6, 8) is 10 pixels away and drags, while 9
// pixels along either axis still clicks.
INSTANTIATE_TEST_SUITE_P(Moves, PressAndRelease,
                         testing::Values(MoveCase{{0, 0}, kClick}, MoveCase{{9, 0}, kClick},
                                         MoveCase{{0, -9}, kClick}, MoveCase{{10, 0}, kDrag},
                                         MoveCase{{-6, 8}, kDrag}));

TEST(PointerRouting, ATapShorterThanAFrameIsAClick) {
    Item s;
    // Press and release both reach the input before a frame runs, so one call of
    // EventSystem::Process has to deliver all three events.
    s.ui.input.SetPointer(uitest::UiWorld::ScreenAt({0, 0}));
    s.ui.input.PressPointer();
    s.ui.input.ReleasePointer();
    s.ui.Frame();
    EXPECT_THAT(Journal(), ElementsAre("Item.Down", "Item.Up", "Item.Click"));
}

// Handles presses and clicks but no drags.
class Clicker : public Component,
                public IPointerDownHandler,
                public IPointerUpHandler,
                public IPointerClickHandler {
public:
    void OnPointerDown(const PointerEventData&) override { Journal().push_back("Down"); }
    void OnPointerUp(const PointerEventData&) override { Journal().push_back("Up"); }
    void OnPointerClick(const PointerEventData&) override { Journal().push_back("Click"); }
};

TEST(PointerRouting, WithoutADragHandlerOnlyWhereThePointerIsReleasedDecidesTheClick) {
    uitest::UiWorld ui;
    ui.AddImage("Key", {0, 0}).gameObject().AddComponent<Clicker>();
    ui.Press({0, 0});
    // Far outside the 100x100 key, so the release gives Up but no Click.
    ui.MoveTo({300, 0});
    ui.Release();
    EXPECT_THAT(Journal(), ElementsAre("Down", "Up"));
    Journal().clear();
    ui.Press({0, 0});
    ui.MoveTo({300, 0});
    // Back inside the key. The long way round does not cost the click, because nothing on the key
    // handles drags.
    ui.MoveTo({10, 10});
    ui.Release();
    EXPECT_THAT(Journal(), ElementsAre("Down", "Up", "Click"));
}

TEST(PointerRouting, DragEventsStayWithThePressedObjectWhereverThePointerGoes) {
    Item s;
    // Spans x from 200 to 400, so the later moves pass over it. Its recorder would write "Bowl"
    // lines if any event went astray.
    SceneObject& bowl = s.ui.AddImage("Bowl", {300, 0}, {200, 200}).gameObject();
    bowl.AddComponent<Recorder>();
    s.ui.Press({0, 0});
    // Each step changes the position and so gives one Drag; BeginDrag comes once, just before the
    // first.
    for (float x : {100.0f, 200.0f, 300.0f}) s.ui.MoveTo({x, 0});
    s.ui.MoveTo({300, 0});  // no movement, no drag event
    s.ui.Release();
    EXPECT_THAT(Journal(), ElementsAre("Item.Down", "Item.BeginDrag", "Item.Drag", "Item.Drag", "Item.Drag",
                                       "Item.Up", "Item.EndDrag"));
    // The data of the last event, EndDrag: it still carries the press position, the dragged object
    // and the dragging flag.
    const PointerEventData& last = s.recorder.last;
    EXPECT_EQ(last.pressPosition, uitest::UiWorld::ScreenAt({0, 0}));
    EXPECT_EQ(last.position, uitest::UiWorld::ScreenAt({300, 0}));
    EXPECT_EQ(last.pointerDrag, Ref<SceneObject>(s.item));
    EXPECT_TRUE(last.dragging);
}

TEST(PointerRouting, AFingerThatLandsAndMovesOnWithinOneFrameDragsWhatItLandedOn) {
    Item s;
    s.ui.AddImage("Bowl", {300, 0}, {200, 200}).gameObject().AddComponent<Recorder>();
    s.ui.input.SetPointer(uitest::UiWorld::ScreenAt({0, 0}));
    s.ui.input.PressPointer();
    // The press must be routed from where the pointer was at PressPointer. Routing from the
    // position at the frame would press the bowl.
    s.ui.input.SetPointer(uitest::UiWorld::ScreenAt({300, 0}));  // already over the bowl by the frame
    s.ui.Frame();
    s.ui.MoveTo({310, 0});
    s.ui.Release();
    // The first frame already gives Down, BeginDrag and the first Drag, since the pointer is 300
    // pixels from the press. The move to 310 gives the second Drag.
    EXPECT_THAT(Journal(), ElementsAre("Item.Down", "Item.BeginDrag", "Item.Drag", "Item.Drag", "Item.Up",
                                       "Item.EndDrag"));
    EXPECT_EQ(s.recorder.last.pressPosition, uitest::UiWorld::ScreenAt({0, 0}));
}

TEST(PointerRouting, AGroupThatDoesNotBlockRaycastsLetsThePressThroughToWhatIsBelow) {
    Item s;
    SceneObject& cover = s.ui.AddImage("Cover", {0, 0}, {200, 200}).gameObject();
    cover.AddComponent<Recorder>();
    // Left at its defaults the group blocks raycasts, so the first tap stops at the cover.
    CanvasGroup& group = cover.AddComponent<CanvasGroup>();
    s.ui.Tap({0, 0});
    EXPECT_THAT(Journal(), ElementsAre("Cover.Down", "Cover.Up", "Cover.Click"));
    Journal().clear();
    group.blocksRaycasts = false;
    s.ui.Tap({0, 0});
    EXPECT_THAT(Journal(), ElementsAre("Item.Down", "Item.Up", "Item.Click"));
}

TEST(PointerRouting, APressOnNothingRoutesNothing) {
    Item s;
    s.ui.Press({400, 300});
    // Moving over the item with the pointer held does not make it the pressed object, so the
    // release sends it nothing either.
    s.ui.MoveTo({0, 0});
    s.ui.Release();
    EXPECT_TRUE(Journal().empty());
    EXPECT_FALSE(s.ui.events.isPressed());
}

struct LossCase {
    const char* what;
    // Takes the pressed object away in the middle of a drag. A plain function pointer is enough
    // because the lambdas below capture nothing.
    void (*lose)(uitest::UiWorld&, SceneObject&);
};

class LostDuringDrag : public testing::TestWithParam<LossCase> {};

TEST_P(LostDuringDrag, TheObjectGetsNoFurtherEvents) {
    Item s;
    s.ui.Press({0, 0});
    // 20 pixels is past the threshold, so the drag has begun before the object is lost.
    s.ui.MoveTo({20, 0});
    GetParam().lose(s.ui, s.item);
    s.ui.MoveTo({40, 0});
    s.ui.MoveTo({60, 0});
    s.ui.Release();
    // Neither Up nor EndDrag follows, so a handler cannot count on EndDrag to tidy up after a drag
    // that was cut short.
    EXPECT_THAT(Journal(), ElementsAre("Item.Down", "Item.BeginDrag", "Item.Drag")) << GetParam().what;
    EXPECT_FALSE(s.ui.events.isPressed());
}

// The second case runs a frame while the object is off, so routing meets it inactive. Switching it
// on again must not revive the old press. In the parent case the item's own switch is untouched,
// yet it is inactive through the canvas.
INSTANTIATE_TEST_SUITE_P(
    Ways, LostDuringDrag,
    testing::Values(LossCase{"deactivated", [](uitest::UiWorld&, SceneObject& o) { o.SetActive(false); }},
                    LossCase{"deactivated and back on before the next move",
                             [](uitest::UiWorld& ui, SceneObject& o) {
                                 o.SetActive(false);
                                 ui.Frame();
                                 o.SetActive(true);
                             }},
                    LossCase{"parent deactivated",
                             [](uitest::UiWorld& ui, SceneObject&) { ui.canvas->SetActive(false); }},
                    LossCase{"destroyed", [](uitest::UiWorld& ui, SceneObject& o) { ui.world.Destroy(o); }}));

TEST(PointerRouting, AnObjectSwitchedOffBeforeTheReleaseGetsNeitherUpNorClick) {
    Item s;
    s.ui.Press({0, 0});
    s.item.SetActive(false);
    // This frame lets routing see the object inactive while the pointer is still down.
    s.ui.Frame();
    s.item.SetActive(true);
    s.ui.Release();
    EXPECT_THAT(Journal(), ElementsAre("Item.Down"));
}

// Throws from its click handler; the routing must carry on with the next component and log one line.
class Throwing : public Component, public IPointerClickHandler {
public:
    void OnPointerClick(const PointerEventData&) override { throw std::runtime_error("spilled"); }
};

// Destroys its own object when clicked.
class Crusher : public Component, public IPointerClickHandler {
public:
    void OnPointerClick(const PointerEventData&) override { world().Destroy(gameObject()); }
};

TEST(PointerRouting, AHandlerThatDestroysItsObjectEndsTheEventForTheOthersOnIt) {
    Item s;
    // Components are called in the order they were added: the recorder of Item, then Crusher, then
    // a second recorder that must no longer be reached.
    s.item.AddComponent<Crusher>();
    s.item.AddComponent<Recorder>();
    s.ui.Tap({0, 0});
    EXPECT_EQ(std::count(Journal().begin(), Journal().end(), "Item.Click"), 1);  // the recorder before it
}

TEST(PointerRouting, AnExceptionInOneHandlerIsLoggedAndTheOthersStillRun) {
    Item s;
    // Sits between two recorders, so a count of 2 shows that the one after the exception ran as
    // well.
    s.item.AddComponent<Throwing>();
    s.item.AddComponent<Recorder>();
    // Has to exist before the tap, so that it is there when the line is logged.
    LogCapture log;
    s.ui.Tap({0, 0});
    EXPECT_EQ(std::count(Journal().begin(), Journal().end(), "Item.Click"), 2);
    // The line names the component type, the handler and the exception's text.
    EXPECT_TRUE(log.Contains("Throwing.OnPointerClick: spilled"));
}

}  // namespace
