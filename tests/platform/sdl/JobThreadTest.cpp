/*
 * Posts jobs to a JobThread with an object to free among them, then checks that results come back
 * in posting order and that the object ended on the worker thread.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <memory>
#include <thread>
#include <utility>
#include <vector>

#include "platform/core/Threads.h"
#include "platform/sdl/JobThread.h"

namespace platform::sdl {
namespace {

using ::testing::ElementsAre;

// Notes the thread it is let go of on.
struct Spent {
    std::thread::id* endedOn;
    explicit Spent(std::thread::id* on) : endedOn(on) {}
    // A moved-from Spent is left with null, so only the last holder records its thread, however
    // often the object is moved on its way to the worker.
    Spent(Spent&& o) noexcept : endedOn(std::exchange(o.endedOn, nullptr)) {}
    Spent& operator=(Spent&& o) noexcept {
        endedOn = std::exchange(o.endedOn, nullptr);
        return *this;
    }
    ~Spent() {
        if (endedOn) *endedOn = std::this_thread::get_id();
    }
};

TEST(JobThreadTest, DoesJobsInOrderAndLetsGoOfWhatItIsHandedOnItsOwnThread) {
    if (!kHaveThreads) GTEST_SKIP() << "no threads in this build";
    std::thread::id workedOn, endedOn;
    JobThread<int, int, Spent> jobs(
        [&](int& n) {
            workedOn = std::this_thread::get_id();
            return n * 10;
        },
        4);
    for (int n = 1; n <= 3; ++n) jobs.Post(n);
    jobs.Free(Spent(&endedOn));
    jobs.Post(4);
    // Collect and the reads of workedOn and endedOn come after Wait, when the worker has finished
    // with them.
    jobs.Wait();
    std::vector<int> done;
    jobs.Collect(done);
    EXPECT_THAT(done, ElementsAre(10, 20, 30, 40));
    EXPECT_NE(workedOn, std::this_thread::get_id());
    // Let go of on the worker, ahead of the job posted after it.
    EXPECT_EQ(endedOn, workedOn);
}

}  // namespace
}  // namespace platform::sdl
