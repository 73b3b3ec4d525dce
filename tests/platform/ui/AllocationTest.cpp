/*
 * Counts heap allocations made by UI event routing and fades once everything is warmed up. Busy
 * builds a crowded canvas of fading images and one bound button, RoutedFrame plays a single frame
 * and returns its allocations, and DragAcross strings such frames into a drag and a click. A test
 * plays one uncounted round first, so that what is set up once does not spoil the expected zero.
 */
#include <gtest/gtest.h>

#include "support/AllocationCounter.h"


#include "UiWorld.h"
#include "platform/ui/Button.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/EventTrigger.h"


namespace platform {
namespace {

struct Busy : uitest::UiWorld {
    Busy() {
        SceneObject& step = world.CreateObject("Step");
        receiver = &step.AddComponent<uitest::Receiver>();
        for (int i = 0; i < 60; ++i) {
            Image& image =
                AddImage("Item " + std::to_string(i), {float(i % 10) * 120 - 540, float(i / 10) * 110 - 300});
            // A hundred seconds is far longer than the few the tests play, so no fade ends while
            // frames are being measured.
            image.CrossFadeAlpha(0, 100, i % 2 == 0);
            if (i % 3 == 0) image.gameObject().AddComponent<CanvasGroup>();
        }
        // The pressed item: a button and an event trigger bound like scene data binds them.
        SceneObject& egg = AddObject("Egg", {0, 0}, {100, 100}, world.FindByPath("Canvas/Item 35"));
        egg.AddComponent<Image>();
        PersistentListener count;
        count.target = step;
        count.component = "Receiver";
        count.method = "Count";
        egg.AddComponent<Button>().onClick.persistent = {count};
        EventTrigger& trigger = egg.AddComponent<EventTrigger>();
        for (BoundEvent<>* e : {&trigger.pointerDown, &trigger.beginDrag, &trigger.drag, &trigger.endDrag})
            e->persistent = {count};
    }

    // One frame's input edges, routing and fades, counting what they allocate.
    long RoutedFrame() {
        world.time.Advance(1.0f / 60);
        input.BeginFrame();
        // Taken after BeginFrame, so the difference covers only routing and fades.
        const long before = static_cast<long>(support::Allocations());
        events.Process(input, world);
        UiFades::Update(world, world.time.deltaTime, world.time.unscaledDeltaTime);
        return static_cast<long>(support::Allocations()) - before;
    }
    long DragAcross() {
        const Vector2 start = ScreenAt({60, 30});  // the middle of Item 35, where the egg is
        input.SetPointer(start);
        input.PressPointer();
        long made = RoutedFrame();
        // Twenty moves of 15 pixels. The first one both begins the drag and counts as a drag,
        // hence 20 drag calls beside one begin.
        for (int step = 1; step <= 20; ++step) {
            input.SetPointer({start.x + float(step) * 15, start.y});
            made += RoutedFrame();
        }
        input.ReleasePointer();
        made += RoutedFrame();
        // and a click
        input.SetPointer(start);
        input.PressPointer();
        made += RoutedFrame();
        input.ReleasePointer();
        made += RoutedFrame();
        return made;
    }

    uitest::Receiver* receiver = nullptr;
};

TEST(UiAllocation, IdleFramesWithRunningFadesAllocateNothing) {
    Busy ui;
    ui.RoutedFrame();
    long made = 0;
    for (int frame = 0; frame < 120; ++frame) made += ui.RoutedFrame();
    EXPECT_EQ(made, 0);
    // Shows that the fades really ran, since frames that do nothing would not allocate either.
    EXPECT_LT(ui.world.FindByPath("Canvas/Item 0")->GetComponent<Image>()->GetRenderAlpha(), 1.0f);
}

TEST(UiAllocation, RepeatedPressesAndDragsAllocateNothingAfterTheFirst) {
    Busy ui;
    ui.DragAcross();
    const int callsAfterFirst = ui.receiver->calls;
    EXPECT_EQ(callsAfterFirst, 1 + 1 + 20 + 1 + 1 + 1);  // down, begin, 20 drags, end; then down and click
    long made = 0;
    for (int round = 0; round < 5; ++round) made += ui.DragAcross();
    EXPECT_EQ(made, 0);
    // The warm-up round and the five measured ones must all have reached the receiver.
    EXPECT_EQ(ui.receiver->calls, 6 * callsAfterFirst);
}

}  // namespace
}  // namespace platform
