/*
 * Checks how a world's tree of objects behaves: lookup, reparenting, sibling order, rectangle
 * layout, cloning and survival of a scene change. The tests build small trees through the world,
 * change them through the transforms or the world, and read back names, positions and references.
 * The expected positions are worked out by hand from the numbers set up in the same test. No test
 * here runs a frame, so the one that destroys objects flushes the destroys itself.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "Probe.h"

using namespace platform;
using probe::Probe;

// Google Test makes a new fixture for each test, so no object or journal entry carries over from
// the test before.
class Hierarchy : public testing::Test, public probe::WorldFixture {};

TEST_F(Hierarchy, FindSeesActiveObjectsOnlyByNamePathAndTag) {
    SceneObject& canvas = world.CreateObject("Canvas");
    SceneObject& table = world.CreateObject("Table", &canvas.transform());
    SceneObject& egg = world.CreateObject("Egg", &table.transform());
    egg.tag = "Player";
    EXPECT_EQ(world.Find("Egg"), &egg);
    EXPECT_EQ(world.Find("Canvas/Table/Egg"), &egg);
    EXPECT_EQ(world.Find("Table/Egg"), nullptr);  // a path starts at a root
    EXPECT_EQ(world.FindWithTag("Player"), &egg);
    // Only the table is switched off; the egg's own flag is untouched. Find and FindWithTag must
    // miss the egg all the same, because an inactive parent makes everything under it inactive.
    table.SetActive(false);
    EXPECT_EQ(world.Find("Egg"), nullptr);
    EXPECT_EQ(world.FindWithTag("Player"), nullptr);
    EXPECT_EQ(world.FindByPath("Canvas/Table/Egg"), &egg);  // scripts see inactive objects too
    EXPECT_EQ(egg.Path(), "Canvas/Table/Egg");
}

TEST_F(Hierarchy, SetParentKeepsWorldPlacement) {
    SceneObject& a = world.CreateObject("a");
    a.transform().localPosition = {10, 0, 0};
    a.transform().localScale = {2, 2, 1};
    a.transform().localEulerAngles = {0, 0, 90};
    SceneObject& b = world.CreateObject("b");
    b.transform().localPosition = {10, 4, 0};
    // Without a second argument SetParent keeps the world placement, so b's local values have to
    // cancel a's: a local turn of -90 against 90 gives a world angle of 0, and a local scale of
    // 0.5 under 2 gives a lossy scale of 1.
    b.transform().SetParent(&a.transform());
    const Vector3 p = b.transform().position();
    EXPECT_NEAR(p.x, 10, 1e-4);
    EXPECT_NEAR(p.y, 4, 1e-4);
    EXPECT_NEAR(b.transform().localPosition.x, 2, 1e-4);  // (0,4) rotated back by 90 and halved
    EXPECT_NEAR(b.transform().localPosition.y, 0, 1e-4);
    EXPECT_NEAR(b.transform().eulerAngles().z, 0, 1e-4);
    EXPECT_NEAR(b.transform().lossyScale().x, 1, 1e-4);
    // With false the local values are kept instead, so the local x of 2 becomes the world x and b
    // jumps there from 10.
    b.transform().SetParent(nullptr, false);
    EXPECT_NEAR(b.transform().position().x, 2, 1e-4);
}

TEST_F(Hierarchy, SiblingOrderCanBeChanged) {
    SceneObject& root = world.CreateObject("root");
    SceneObject& x = world.CreateObject("x", &root.transform());
    SceneObject& y = world.CreateObject("y", &root.transform());
    SceneObject& z = world.CreateObject("z", &root.transform());
    // The order goes from x, y, z to y, z, x; moving z to the front then gives z, y, x, which
    // leaves y at index 1.
    x.transform().SetAsLastSibling();
    EXPECT_EQ(root.transform().GetChild(0).gameObject().name, "y");
    EXPECT_EQ(x.transform().GetSiblingIndex(), 2);
    z.transform().SetSiblingIndex(0);
    EXPECT_EQ(z.transform().GetSiblingIndex(), 0);
    EXPECT_EQ(y.transform().GetSiblingIndex(), 1);
    EXPECT_THROW(root.transform().GetChild(5), std::out_of_range);
}

TEST_F(Hierarchy, AnchoredPositionIsMeasuredFromTheParentRectCentre) {
    SceneObject& panel = world.CreateObject("panel");
    panel.transform().EnsureRect() = {{200, 100}, {0, 0}};  // pivot bottom-left
    SceneObject& item = world.CreateObject("item", &panel.transform());
    // The children's local space starts at the panel's pivot, here the bottom-left corner, so the
    // centre of the 200 by 100 rectangle lies at (100, 50). Anchored positions count from that
    // centre: -370 + 100 = -270 and -180 + 50 = -130.
    item.transform().SetAnchoredPosition({-370, -180});
    EXPECT_FLOAT_EQ(item.transform().localPosition.x, -270);
    EXPECT_FLOAT_EQ(item.transform().localPosition.y, -130);
    EXPECT_EQ(item.transform().anchoredPosition(), (Vector2{-370, -180}));
}

// The pivot stays put, so the rectangle moves around it; the children laid out on the rectangle keep
// their offset from its centre, whether the pivot or the size changed.
TEST_F(Hierarchy, ChangingThePivotOrTheSizeMovesTheRectangleWithItsLaidOutChildren) {
    // labelX is the distance from the pivot to the rectangle's centre plus the label's own 50.
    // With the pivot on the left edge that is 200 / 2 + 50 = 150, and once the width is 300 it is
    // 300 / 2 + 50 = 200.
    const struct {
        const char* change;
        Vector2 pivot, size;
        float labelX;
    } cases[] = {{"pivot", {0, 0.5f}, {200, 100}, 150}, {"size", {0, 0.5f}, {300, 100}, 200}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.change);
        SceneObject& panel = world.CreateObject("panel");
        panel.transform().EnsureRect() = {{200, 100}, {0.5f, 0.5f}};
        // The size case starts with its final pivot, written straight into the rectangle before
        // the label exists. SetPivot below then brings no change and the label's move comes from
        // the size alone; in the pivot case it is SetSizeDelta that repeats the present value.
        if (std::string_view(c.change) == "size") panel.transform().EnsureRect().pivot = c.pivot;
        SceneObject& label = world.CreateObject("label", &panel.transform());
        label.transform().EnsureRect();
        label.transform().SetAnchoredPosition({50, 10});
        SceneObject& marker = world.CreateObject("marker", &panel.transform());  // not laid out on the rectangle
        marker.transform().localPosition = {5, 5, 0};
        panel.transform().SetPivot(c.pivot);
        panel.transform().SetSizeDelta(c.size);
        EXPECT_EQ(label.transform().anchoredPosition(), (Vector2{50, 10}));
        EXPECT_FLOAT_EQ(label.transform().position().x, c.labelX);
        EXPECT_EQ(marker.transform().position(), (Vector3{5, 5, 0}));
    }
}

TEST_F(Hierarchy, InstantiateClonesTreeAndPointsInnerReferencesAtTheClone) {
    SceneObject& tpl = world.CreateObject("Coin");
    tpl.transform().localPosition = {1, 2, 0};
    SceneObject& shine = world.CreateObject("Shine", &tpl.transform());
    SceneObject& outside = world.CreateObject("Outside");
    Probe& p = tpl.AddComponent<Probe>();
    p.other = shine;
    p.number = 7;
    Probe& q = shine.AddComponent<Probe>();
    // A reference leading out of the cloned tree must stay as it is: the copy of Shine still
    // points at this same Outside, not at a clone of it.
    q.other = outside;
    // A listener that hands over an object of the clone's own tree must hand over the clone's.
    p.onDone.persistent.push_back({tpl, "Probe", "TakeObject", Ref<SceneObject>(shine), true});
    // Drops the Awake and OnEnable entries of the template's own probes, so the list checked at
    // the end holds only what Instantiate caused.
    probe::Journal().clear();

    SceneObject& copy = world.Instantiate(tpl);
    EXPECT_EQ(copy.name, "Coin");
    EXPECT_EQ(copy.transform().position(), (Vector3{1, 2, 0}));
    Probe* cp = copy.GetComponent<Probe>();
    ASSERT_NE(cp, nullptr);
    EXPECT_EQ(cp->number, 7);
    ASSERT_TRUE(cp->other);
    EXPECT_NE(cp->other.get(), &shine);
    EXPECT_EQ(cp->other->transform().parent(), &copy.transform());
    EXPECT_EQ(copy.transform().GetChild(0).gameObject().GetComponent<Probe>()->other.get(), &outside);
    const auto& listener = cp->onDone.persistent.at(0);
    EXPECT_EQ(listener.target.get(), &copy);
    EXPECT_EQ(std::get<Ref<SceneObject>>(listener.arg).get(), cp->other.get());
    // The parent's probe is both woken and enabled before the child's is woken. Start is absent
    // because no frame has run.
    EXPECT_THAT(probe::Journal(), testing::ElementsAre("Coin.Awake", "Coin.OnEnable", "Shine.Awake", "Shine.OnEnable"));
}

TEST_F(Hierarchy, PersistentRootsSurviveASceneChange) {
    SceneObject& keep = world.CreateObject("AudioPlayer");
    world.CreateObject("Music", &keep.transform());
    world.DontDestroyOnLoad(keep);
    world.CreateObject("Table");
    world.DestroyAllButPersistent();
    // Completes the destroys before the lookups. Music was never passed to DontDestroyOnLoad; it
    // survives through its root.
    world.FlushDestroys();
    EXPECT_NE(world.Find("AudioPlayer"), nullptr);
    EXPECT_NE(world.Find("AudioPlayer/Music"), nullptr);
    EXPECT_EQ(world.Find("Table"), nullptr);
}
