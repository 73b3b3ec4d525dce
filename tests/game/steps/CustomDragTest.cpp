/*
 * Checks dragging with the pointer: an item is lifted from its shelf to the canvas, the shared
 * handler reads two numbers from its name, the scene's drop listeners run, and the item slides
 * home in 0.3 seconds. A probe component in the fixture scene records what such a listener sees at
 * the moment of the drop. Tests that drag again first wait longer than the slide, so that the item
 * is back in place.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "game/steps/CustomDrag.h"
#include "game/steps/CustomDragHandler.h"
#include "game/steps/DragAndDropMixer.h"
#include "game/steps/StepScene.h"
#include "platform/core/Log.h"

using namespace platform;

namespace {

// What the scene's OnEndDrag listener saw at each drop; it can also carry the object off, as a step might.
class DropProbe : public Component {
public:
    // Holds copies of the values, since the item is put back on its shelf and starts to move right
    // after the listeners return.
    struct Seen {
        std::string object;
        int id;
        int group;
        std::string parent;
        Vector3 position;
    };
    std::vector<Seen> drops;
    std::vector<std::string> raised;
    bool carryOff = false;

    void Dropped() {
        const CustomDragHandler& h = *CustomDragHandler::FindInScene(gameObject().world());
        SceneObject& o = *h.curObj;
        // The parent can be followed without a check because a dragged item hangs under the canvas
        // at this point.
        drops.push_back({o.name, h.curDragID, h.GroupID, o.transform().parent()->gameObject().name,
                         o.transform().position()});
        // Done after recording, so the entry still describes the drop as the handler made it.
        if (carryOff) {
            o.transform().SetParent(nullptr);
            o.transform().SetPosition({4, 2, 90});
        }
    }
    void Raised(std::string what) { raised.push_back(std::move(what)); }

    // Publishes the two methods by name, so the listeners in the scene file can be bound to them.
    static void Describe(TypeBuilder<DropProbe>& t) {
        t.Method("Dropped", &DropProbe::Dropped).Method("Raised", &DropProbe::Raised);
    }
};

class CustomDragTest : public steptest::StepScene {
protected:
    void SetUp() override {
        // The probe's type belongs to this test, so it is registered before the scene that
        // contains one is loaded.
        TypeInfo::Of<DropProbe>();
        LoadScene(steptest::StepFixture("drag") / "CustomDrag.json");
        driver.Frame();
    }
    CustomDragHandler& Handler() const { return Get<CustomDragHandler>("CustomDragHandler"); }
    DropProbe& Probe() const { return Get<DropProbe>("Probe"); }
    std::vector<std::string> ShelfOrder() const {
        std::vector<std::string> names;
        for (SceneObject* child : At("Canvas/Shelf").transform().children()) names.push_back(child->name);
        return names;
    }
};

TEST_F(CustomDragTest, TheHandlerLearnsTheNumbersInTheDraggedObjectsName) {
    // The name is split at the dashes, the first part giving the id and the second the group.
    // "12-4-9" gives 12 and 4 and ignores the 9. "-8" has an empty first part, so the id stays 5
    // from the row before and only the group changes.
    struct Case {
        const char* name;
        int id;
        int group;
    };
    // Applied in order to one object: a part that is not a number keeps the value from before.
    const Case cases[] = {{"3-1", 3, 1}, {"7", 7, 1}, {"a-2", 7, 2}, {"12-4-9", 12, 4}, {"5-", 5, 4},
                          {"-8", 5, 8},  {"x", 5, 8}, {"", 5, 8},    {"6-b", 6, 8}};
    Handler().curDragID = -1;
    Handler().GroupID = -1;
    SceneObject& item = At("Canvas/Shelf/7");
    for (const Case& c : cases) {
        item.name = c.name;
        // Finds the item through its reference, because its path changes with each new name.
        driver.Drag(*driver.ScreenPointOf(item), ScreenOf("Canvas/Bin"));
        EXPECT_EQ(Handler().curObj.get(), &item) << c.name;
        EXPECT_EQ(Handler().curDragID, c.id) << c.name;
        EXPECT_EQ(Handler().GroupID, c.group) << c.name;
        driver.Advance(0.4f);
    }
    ASSERT_EQ(Probe().drops.size(), std::size(cases));
}

TEST_F(CustomDragTest, AnObjectIsLiftedWhileDraggedAndSlidesBackToItsPlaceAfterTheDrop) {
    SceneObject& item = At("Canvas/Shelf/3-1");
    const Vector3 home = item.transform().position();
    const std::vector<std::string> order = ShelfOrder();

    driver.Press(ScreenOf("Canvas/Shelf/3-1"));
    driver.MoveTo(ScreenOf("Canvas/Bin"));
    EXPECT_EQ(item.transform().parent(), &At("Canvas").transform());
    EXPECT_EQ(At("Canvas").transform().children().back(), &item);
    const Vector3 dropped = item.transform().position();
    EXPECT_NEAR(dropped.x, WorldOf("Canvas/Bin").x, 1e-3f);
    EXPECT_NEAR(dropped.y, WorldOf("Canvas/Bin").y, 1e-3f);
    driver.Release();

    ASSERT_EQ(Probe().drops.size(), 1u);
    EXPECT_EQ(Probe().drops[0].object, "3-1");
    EXPECT_EQ(Probe().drops[0].parent, "Canvas");
    EXPECT_EQ(Probe().drops[0].position, dropped);
    // The item already has its old place among the shelf's children, although on screen it is
    // still on its way.
    EXPECT_EQ(ShelfOrder(), order);
    EXPECT_TRUE(Tweening("Canvas/Shelf/3-1"));

    // A linear 0.3 s slide: 18 frames, the first of them the release frame.
    driver.Frames(8);
    EXPECT_NEAR(item.transform().position().y, (dropped.y + home.y) / 2, 1e-3f);
    // Now 17 of 18 frames are done, so the item must not have arrived yet; the next frame
    // completes the slide.
    driver.Frames(8);
    EXPECT_NE(item.transform().position(), home);
    driver.Frames(1);
    EXPECT_EQ(item.transform().position(), home);
    EXPECT_FALSE(Tweening("Canvas/Shelf/3-1"));
}

TEST_F(CustomDragTest, TheObjectGoesHomeWhateverTheDropListenersDidWithIt) {
    Probe().carryOff = true;
    SceneObject& item = At("Canvas/Shelf/a-2");
    const Vector3 home = item.transform().position();
    const std::vector<std::string> order = ShelfOrder();
    Drag("Canvas/Shelf/a-2", "Canvas/Bin");
    EXPECT_EQ(ShelfOrder(), order);
    // The slide starts where the listener left it; the release frame was its first of 18.
    EXPECT_NEAR(item.transform().position().x, 4 + (home.x - 4) / 18, 1e-3f);
    // The 17 frames still to go fit into these 0.3 seconds.
    driver.Advance(0.3f);
    EXPECT_EQ(item.transform().position(), home);
}

TEST_F(CustomDragTest, OnlyTheTriggersPressEntriesStillFireAndOnlyConfiguredDropListenersCount) {
    driver.Tap(ScreenOf("Canvas/Shelf/3-1"));
    Drag("Canvas/Shelf/3-1", "Canvas/Bin");
    // The tap and the drag each press once, and the trigger's other entries stay silent. Only the
    // drag counts as a drop.
    EXPECT_EQ(Probe().raised, (std::vector<std::string>{"pointerDown", "pointerDown"}));
    EXPECT_EQ(Probe().drops.size(), 1u);

    // Without a listener from the scene the drop is not announced, not even to listeners added in code.
    Handler().OnEndDrag.persistent.clear();
    int runtime = 0;
    Handler().OnEndDrag.AddListener([&] { ++runtime; });
    // Lets the slide of the earlier drag end before the next item is picked up.
    driver.Advance(0.4f);
    const Vector3 home = WorldOf("Canvas/Shelf/7");
    Drag("Canvas/Shelf/7", "Canvas/Bin");
    EXPECT_EQ(runtime, 0);
    // Shows that the drag itself took place, so the silent listener is not just the result of a
    // missed item.
    EXPECT_EQ(Handler().curDragID, 7);
    driver.Advance(0.35f);
    EXPECT_EQ(WorldOf("Canvas/Shelf/7"), home);
}

TEST_F(CustomDragTest, TheDataOnlyComponentsLoadTheirFields) {
    const DragAndDropMixer& mixer = Get<DragAndDropMixer>("Mixer");
    ASSERT_EQ(mixer.BowlItems.size(), 1u);
    EXPECT_EQ(mixer.BowlItems[0].get(), &At("Canvas/Bin"));
    ASSERT_EQ(mixer.DragItems.size(), 2u);
    EXPECT_EQ(mixer.DragItems[0].get(), &At("Canvas/Shelf/7"));
    // An empty reference keeps its slot in the list, so the positions of the others do not shift.
    EXPECT_FALSE(mixer.DragItems[1]);
}

TEST_F(CustomDragTest, AMissingHandlerIsNamedWhenTheDragItemsStart) {
    LogCapture log;
    // Loaded afresh because SetUp has already run a frame, and the handler must be inactive before
    // the items start.
    LoadScene(steptest::StepFixture("drag") / "CustomDrag.json");
    At("CustomDragHandler").SetActive(false);
    driver.Frame();
    // One message from each item; the tests above drag three of them: 3-1, 7 and a-2.
    EXPECT_EQ(log.Count("No active \"CustomDragHandler\" with a CustomDragHandler in the scene"), 3);
}

}  // namespace
