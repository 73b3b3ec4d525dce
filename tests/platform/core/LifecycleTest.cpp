/*
 * Pins down when components are called and when objects die. Most tests attach a Probe, drive the
 * world with Frame or by direct calls, and compare the shared journal with an exact list, so an
 * extra call fails a test as surely as a missing one. The journal is cleared in mid-test wherever
 * the entries of the setup would get in the way. The rest look at dead references, the names kept
 * for them, and an exception thrown in an update.
 */
#include <functional>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "Probe.h"
#include "platform/core/Log.h"
#include "platform/core/TypeInfo.h"
#include "support/AllocationCounter.h"

using namespace platform;
using probe::Journal;
using probe::Probe;
using testing::ElementsAre;

class Lifecycle : public testing::Test, public probe::WorldFixture {};

TEST_F(Lifecycle, CallsEntryPointsInFrameOrder) {
    SceneObject& a = world.CreateObject("a");
    a.AddComponent<Probe>();
    // On an active object Awake and OnEnable run inside AddComponent, before any frame.
    EXPECT_THAT(Journal(), ElementsAre("a.Awake", "a.OnEnable"));
    Journal().clear();
    Frame();
    Frame();
    // Two frames but one Start: it comes once, ahead of the first Update.
    EXPECT_THAT(Journal(), ElementsAre("a.Start", "a.Update", "a.LateUpdate", "a.Update", "a.LateUpdate"));
}

TEST_F(Lifecycle, InactiveObjectWakesOnFirstActivation) {
    SceneObject& parent = world.CreateObject("parent");
    parent.SetActive(false);
    SceneObject& child = world.CreateObject("child", &parent.transform());
    child.AddComponent<Probe>();
    Frame();
    EXPECT_TRUE(Journal().empty());
    EXPECT_FALSE(child.activeInHierarchy());
    // Waking happens inside SetActive rather than in the next frame, and it reaches the child,
    // whose own flag was never switched off.
    parent.SetActive(true);
    EXPECT_THAT(Journal(), ElementsAre("child.Awake", "child.OnEnable"));
    Frame();
    EXPECT_THAT(Journal(), testing::Contains("child.Start"));
    Journal().clear();
    parent.SetActive(false);
    Frame();
    // The frame run after switching off must add nothing, which is why OnDisable stands alone.
    EXPECT_THAT(Journal(), ElementsAre("child.OnDisable"));
}

TEST_F(Lifecycle, DisabledComponentSkipsUpdatesAndStartsWhenEnabled) {
    SceneObject& a = world.CreateObject("a");
    Probe& p = a.AddComponent<Probe>();
    // The probe is disabled before its first frame, so its Start is still owed. Clearing the
    // journal removes the setup's entries and leaves the silence of the next frame to be checked.
    p.SetEnabled(false);
    Journal().clear();
    Frame();
    EXPECT_THAT(Journal(), ElementsAre());
    p.SetEnabled(true);
    Frame();
    EXPECT_THAT(Journal(), ElementsAre("a.OnEnable", "a.Start", "a.Update", "a.LateUpdate"));
}

TEST_F(Lifecycle, DestroyIsDeferredToTheEndOfTheFrameAndTakesChildren) {
    SceneObject& parent = world.CreateObject("parent");
    SceneObject& child = world.CreateObject("child", &parent.transform());
    child.AddComponent<Probe>();
    // A Ref does not keep its object alive: it tests true until the flush and false afterwards.
    Ref<SceneObject> childRef = child;
    Frame();
    Journal().clear();
    world.Destroy(parent);
    EXPECT_TRUE(childRef);
    EXPECT_EQ(world.Find("child"), &child);  // still findable until the frame ends
    world.FlushDestroys();
    EXPECT_FALSE(childRef);
    EXPECT_EQ(world.Find("child"), nullptr);
    EXPECT_THAT(Journal(), ElementsAre("child.OnDisable", "child.OnDestroy"));
    // Reading through a dead reference throws, and the message can still name the object because
    // its name outlives it.
    EXPECT_THROW((void)childRef->name, MissingReference);
    try {
        (void)childRef->name;
    } catch (const MissingReference& e) {
        EXPECT_THAT(e.what(), testing::HasSubstr("'child'"));
    }
}

TEST_F(Lifecycle, ADeadReferenceNamesWhatItPointedAt) {
    SceneObject& pan = world.CreateObject("pan");
    const Ref<Probe> probe = pan.AddComponent<Probe>();
    const Ref<SceneObject> panRef = pan;
    world.Destroy(pan);
    world.FlushDestroys();
    // Destroying the pan takes its component along, so both references are dead, each with its own
    // wording. The type's name is asked of TypeInfo so that the expected text follows the
    // registered name.
    const std::pair<std::function<void()>, std::string> cases[] = {
        {[&] { (void)probe->enabled(); }, "The component " + TypeInfo::Of<Probe>().name + " of 'pan' has been destroyed"},
        {[&] { (void)panRef->name; }, "The object 'pan' has been destroyed"},
    };
    for (const auto& [access, message] : cases) {
        try {
            access();
            ADD_FAILURE() << "no MissingReference for: " << message;
        } catch (const MissingReference& e) {
            EXPECT_EQ(e.what(), message + " but is still being accessed");
        }
    }
}

// Unloading a scene names each object and component it destroys in its slot, for a reference that outlives
// it. The name is written into the slot's own text: once a slot has held one as long, naming it again
// allocates nothing, so an unload of a scene like the last costs no allocation per object for its names.
TEST(ObjectTable, AReusedSlotTakesItsDeadNameWithoutAllocating) {
    struct Thing : Object {
        std::string_view DisplayName() const override { return "thing"; }
    } thing;
    const std::string owner(40, 'x');  // longer than a string holds without the heap
    const ObjectId first = ObjectTable::Register(&thing);
    ObjectTable::Unregister(first, {"component Probe of '", owner, "'"});
    // The first round has already stretched the slot's text to this length. The second
    // registration must land in the same slot, or the count below would measure a slot that has
    // yet to grow.
    const ObjectId again = ObjectTable::Register(&thing);
    ASSERT_EQ(again.index, first.index);
    // Counting starts after Register, so only the work of Unregister is measured.
    const std::size_t before = support::Allocations();
    ObjectTable::Unregister(again, {"component Probe of '", owner, "'"});
    EXPECT_EQ(support::Allocations(), before);
    EXPECT_EQ(ObjectTable::DeadName(again), "component Probe of '" + owner + "'");
    EXPECT_EQ(ObjectTable::Resolve(again), nullptr);
}

TEST_F(Lifecycle, ExceptionIsLoggedAsOneLineAndTheFrameGoesOn) {
    LogCapture log;
    SceneObject& a = world.CreateObject("a");
    a.AddComponent<Probe>().throwInUpdate = true;
    // This probe does not throw; its entries show that the frame carried on past the exception in
    // a, through LateUpdate as well.
    world.CreateObject("b").AddComponent<Probe>();
    Journal().clear();
    Frame();
    EXPECT_THAT(Journal(), testing::Contains("b.Update"));
    EXPECT_THAT(Journal(), testing::Contains("b.LateUpdate"));
    ASSERT_EQ(log.Count("Exception in"), 1);
    EXPECT_TRUE(log.Contains("Exception in 'a' Probe.Update: boom"));
}

TEST_F(Lifecycle, ComponentAddedDuringUpdateRunsFromTheNextFrame) {
    struct Spawner : Component {
        bool done = false;
        void Update() override {
            // Without this guard the second frame would spawn another object, whose Awake and
            // OnEnable would break the exact list.
            if (done) return;
            done = true;
            world().CreateObject("spawned").AddComponent<Probe>();
        }
    };
    world.CreateObject("s").AddComponent<Spawner>();
    // A frame runs its starts before its updates, so a probe added in Update has missed them. It
    // is also left out of this frame's LateUpdate, which keeps Start ahead of both update calls.
    Frame();
    EXPECT_THAT(Journal(), ElementsAre("spawned.Awake", "spawned.OnEnable"));
    Frame();
    EXPECT_THAT(Journal(), ElementsAre("spawned.Awake", "spawned.OnEnable", "spawned.Start", "spawned.Update",
                                       "spawned.LateUpdate"));
}
