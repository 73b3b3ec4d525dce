/*
 * Checks delayed calls and coroutines of a component by stepping the fixture's world frame by
 * frame and looking at what the Probe writes to the journal. Entries read as object name, dot,
 * text, such as "a.Ping", so one journal serves several objects. Tests that care about exact
 * frames of a routine stamp each entry with the frame count; the others only ask whether an entry
 * has appeared.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "Probe.h"
#include "platform/core/Log.h"

using namespace platform;
using probe::Journal;
using probe::Probe;
using testing::ElementsAre;

class Scheduling : public testing::Test, public probe::WorldFixture {
protected:
    void Frames(int n) {
        for (int i = 0; i < n; ++i) Frame();
    }
    // marks_ runs parallel to the journal: the mark at an entry's index is the frame it was
    // stamped on. An entry that never came gives -1. The journal must not have grown since the
    // last stamping, or the index would lie past the end of marks_.
    int FrameOf(const std::string& entry) {
        const auto it = std::find(Journal().begin(), Journal().end(), entry);
        return it == Journal().end() ? -1 : static_cast<int>(marks_[static_cast<std::size_t>(it - Journal().begin())]);
    }
    void MarkedFrames(int n) {
        for (int i = 0; i < n; ++i) {
            Frame();
            // resize fills just the added slots, so entries from earlier frames keep their marks
            // and those of this frame get the current count.
            marks_.resize(Journal().size(), world.time.frameCount);
        }
    }
    std::vector<long> marks_;
};

TEST_F(Scheduling, DelayedCallFiresOnTheFrameItIsDueAndCanBeCancelled) {
    SceneObject& a = world.CreateObject("a");
    Probe& p = a.AddComponent<Probe>();
    Journal().clear();
    p.Invoke("Ping", 1.8f);  // 108 frames at 1/60 s
    p.Invoke("Ping", 0.5f);
    // Drops both calls made so far. Had the 0.5 s one survived, it would fire on frame 30 and fail
    // the loop below; a surviving 1.8 s one would make the final count 2.
    p.CancelInvoke("Ping");
    p.Invoke("Ping", 1.8f);
    EXPECT_TRUE(p.IsInvoking("Ping"));
    std::erase_if(Journal(), [](const std::string&) { return true; });
    for (int frame = 1; frame <= 110; ++frame) {
        Frame();
        const bool fired = std::find(Journal().begin(), Journal().end(), "a.Ping") != Journal().end();
        ASSERT_EQ(fired, frame >= 108) << "frame " << frame;
    }
    EXPECT_EQ(std::count(Journal().begin(), Journal().end(), "a.Ping"), 1);
    EXPECT_FALSE(p.IsInvoking("Ping"));
}

TEST_F(Scheduling, InvokeOfAnUnknownMethodLogsAndDoesNothing) {
    LogCapture log;
    Probe& p = world.CreateObject("a").AddComponent<Probe>();
    p.Invoke("Nope", 0.1f);
    EXPECT_EQ(log.Count("Nope"), 1);
    EXPECT_EQ(world.scheduler.pendingCalls(), 0u);
}

TEST_F(Scheduling, DelayedCallsDieWithTheirComponent) {
    SceneObject& a = world.CreateObject("a");
    a.AddComponent<Probe>().Invoke("Ping", 0.1f);
    world.Destroy(a);
    Frames(20);
    EXPECT_THAT(Journal(), testing::Not(testing::Contains("a.Ping")));
}

namespace {
Routine Child(Probe& p) {
    p.Note("child begins");
    co_await WaitSeconds{0.5f};
    p.Note("child ends");
}

Routine Parent(Probe& p) {
    p.Note("parent begins");
    co_await NextFrame{};
    p.Note("after one frame");
    co_await Child(p);
    p.Note("parent ends");
}

Routine Thrower(Probe& p) {
    // Waiting a frame first makes the throw happen while a frame runs, not inside StartCoroutine.
    co_await NextFrame{};
    p.Note("about to throw");
    throw std::runtime_error("routine failed");
}
}  // namespace

TEST_F(Scheduling, RoutineRunsToFirstWaitAtOnceThenAcrossFrames) {
    Probe& p = world.CreateObject("a").AddComponent<Probe>();
    Frame();
    Journal().clear();
    marks_.clear();
    p.StartCoroutine(Parent(p));
    // StartCoroutine has already run the routine to its first wait, so "parent begins" is stamped
    // here, before a frame passes.
    marks_.resize(Journal().size(), world.time.frameCount);
    const long start = world.time.frameCount;
    MarkedFrames(40);
    EXPECT_EQ(FrameOf("a.parent begins"), start);
    EXPECT_EQ(FrameOf("a.after one frame"), start + 1);
    // An awaited child begins in the same frame as the co_await, and its parent goes on in the
    // frame the child ends.
    EXPECT_EQ(FrameOf("a.child begins"), start + 1);
    EXPECT_EQ(FrameOf("a.child ends"), start + 31);  // 0.5 s = 30 frames after the wait began
    EXPECT_EQ(FrameOf("a.parent ends"), start + 31);
    EXPECT_EQ(world.scheduler.runningRoutines(), 0u);
}

TEST_F(Scheduling, WaitsUseScaledTime) {
    Probe& p = world.CreateObject("a").AddComponent<Probe>();
    world.time.timeScale = 0;
    p.StartCoroutine(Child(p));
    Frames(100);
    EXPECT_THAT(Journal(), testing::Not(testing::Contains("a.child ends")));
    world.time.timeScale = 1;
    // At scale 0 the wait made no progress in 100 frames, so its full 30 frames are still due; 31
    // leaves one to spare.
    Frames(31);
    EXPECT_THAT(Journal(), testing::Contains("a.child ends"));
}

TEST_F(Scheduling, RoutineStopsWhenStoppedDeactivatedOrDestroyed) {
    struct Case {
        const char* name;
        std::function<void(World&, SceneObject&, Probe&, RoutineHandle)> act;
    };
    const Case cases[] = {
        {"stopped", [](World&, SceneObject&, Probe& p, RoutineHandle h) { p.StopCoroutine(h); }},
        {"stop all", [](World&, SceneObject&, Probe& p, RoutineHandle) { p.StopAllCoroutines(); }},
        {"deactivated", [](World&, SceneObject& o, Probe&, RoutineHandle) { o.SetActive(false); }},
        {"destroyed", [](World& w, SceneObject& o, Probe&, RoutineHandle) { w.Destroy(o); }},
    };
    for (const Case& c : cases) {
        SceneObject& o = world.CreateObject(c.name);
        Probe& p = o.AddComponent<Probe>();
        const RoutineHandle h = p.StartCoroutine(Child(p));
        EXPECT_TRUE(world.scheduler.IsRunning(h));
        // After this only the handle and the name are used, as the last case destroys the object
        // and its Probe. The 40 frames outlast the 30 of the child's wait.
        c.act(world, o, p, h);
        Frames(40);
        EXPECT_FALSE(world.scheduler.IsRunning(h)) << c.name;
        EXPECT_THAT(Journal(), testing::Not(testing::Contains(std::string(c.name) + ".child ends"))) << c.name;
    }
}

TEST_F(Scheduling, ExceptionInARoutineIsLoggedAndEndsIt) {
    LogCapture log;
    Probe& p = world.CreateObject("a").AddComponent<Probe>();
    p.StartCoroutine(Thrower(p));
    Frames(3);
    EXPECT_THAT(Journal(), testing::Contains("a.about to throw"));
    EXPECT_EQ(log.Count("Exception in 'a' Probe.routine: routine failed"), 1);
    EXPECT_EQ(world.scheduler.runningRoutines(), 0u);
}
