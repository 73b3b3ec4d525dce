/*
 * Exercises coroutines that can pause deep inside nested calls and be taken up again from the top.
 * A Tree of steps supplies the nesting: Run on the top step goes on until a leaf pauses, giving
 * false, or until the whole tree has ended, giving true, after which Finish hands out the result
 * or the exception. The log shows the order of steps and the alive count shows which have been
 * cleaned up.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "platform/core/Pausable.h"

namespace platform {
namespace {

using ::testing::ElementsAre;

// A binary tree of steps, its leaves `depth` below the top, noting what happens in `log` and pausing in every
// leaf when `pausing`.
struct Tree {
    PausePoint point;
    std::vector<std::string> log;
    bool pausing = true;
    int alive = 0;  // steps whose frame is still there

    // Lives as a local of a step, so it counts down whether the step returns, throws or is
    // destroyed while paused.
    struct Alive {
        int& n;
        explicit Alive(int& count) : n(++count) {}
        ~Alive() { --n; }
    };

    // The name is taken by value so that the coroutine keeps its own copy across a pause; the
    // temporary made by the caller may be gone by then.
    Pausable<int> Leaf(std::string name) {
        const Alive alive(this->alive);
        log.push_back(name);
        if (name == "throw") throw std::runtime_error("leaf failed");
        co_await point.Maybe(pausing);
        log.push_back(name + " again");
        co_return 1;
    }
    Pausable<int> Branch(std::string name, int depth) {
        const Alive alive(this->alive);
        if (depth == 0) co_return co_await Leaf(name);
        int leaves = co_await Branch(name + "a", depth - 1);
        leaves += co_await Branch(name + "b", depth - 1);
        co_return leaves;
    }
};

TEST(PausableTest, APauseDeepInsideIsTakenUpWhereItWas) {
    Tree tree;
    Pausable<int> top = tree.Branch("", 2);
    // Four leaves pause once each, so the fifth run finishes. The bound of ten keeps a tree that
    // never ends from hanging the test.
    for (int run = 0; run < 10; ++run) {
        tree.log.push_back("run");
        if (top.Run(tree.point)) break;
    }
    EXPECT_THAT(tree.log, ElementsAre("run", "aa", "run", "aa again", "ab", "run", "ab again", "ba", "run",
                                      "ba again", "bb", "run", "bb again"));
    EXPECT_EQ(top.Finish(), 4);
    EXPECT_EQ(tree.alive, 0);

    Tree straight;
    straight.pausing = false;
    Pausable<int> once = straight.Branch("", 3);
    EXPECT_TRUE(once.Run(straight.point));
    EXPECT_EQ(once.Finish(), 8);
}

TEST(PausableTest, WhatAStepThrowsReachesTheOneRunningIt) {
    Tree tree;
    tree.pausing = false;
    Pausable<int> top = tree.Branch("throw", 0);
    // A throw counts as ending: Run gives true and the exception waits for Finish.
    EXPECT_TRUE(top.Run(tree.point));
    EXPECT_THROW(top.Finish(), std::runtime_error);
}

TEST(PausableTest, DroppingAPausedTreeEndsEveryStepInIt) {
    Tree tree;
    {
        Pausable<int> top = tree.Branch("", 3);
        EXPECT_FALSE(top.Run(tree.point));
        EXPECT_EQ(tree.alive, 5);  // four branches down to the leaf that paused
    }
    EXPECT_EQ(tree.alive, 0);
}

}  // namespace
}  // namespace platform
