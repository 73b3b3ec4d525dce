/*
 * Checks the lazy wiring of the hub, whose state is static and therefore shared by all tests in
 * the process. UseInit installs a wiring function, the first read of a member runs it, and later
 * reads reuse its outcome, whether that is a set of services or an exception. Installing another
 * function starts the cycle again.
 */
#include <gtest/gtest.h>

#include <functional>
#include <stdexcept>
#include <string>

#include "framework/common/PelburyGameManager.h"

using Tovarix::PelburyGameManager;

namespace {

class PelburyGameManagerTest : public ::testing::Test {
protected:
    // The installed lambdas capture test locals by reference, so they must be dropped before the
    // next test reads the hub.
    void TearDown() override { PelburyGameManager::UseInit({}); }
};

const std::function<void()> kReads[] = {
    [] { PelburyGameManager::Advertisement(); },
    [] { PelburyGameManager::LoadingScreenHandler(); },
    [] { PelburyGameManager::NotificationHandler(); },
    [] { PelburyGameManager::AnalyticsHandler(); },
};

TEST_F(PelburyGameManagerTest, ReadingBeforeAnyWiringIsAnError) {
    EXPECT_THROW(PelburyGameManager::AnalyticsHandler(), std::logic_error);
}

TEST_F(PelburyGameManagerTest, TheFirstReadOfAnyMemberWiresOnce) {
    for (const auto& first : kReads) {
        int runs = 0;
        PelburyGameManager::UseInit([&] {
            ++runs;
            return PelburyGameManager::Services{};
        });
        // Each member takes a turn as the first read. With the loop below that makes five reads
        // for one run of the wiring.
        first();
        for (const auto& read : kReads) read();
        EXPECT_EQ(runs, 1);
    }
}

TEST_F(PelburyGameManagerTest, AReadFromInsideTheWiringDoesNotWireAgain) {
    int runs = 0;
    PelburyGameManager::UseInit([&] {
        ++runs;
        // The services are not published until the wiring returns, so a nested read yields null
        // instead of recursing.
        EXPECT_EQ(PelburyGameManager::AnalyticsHandler(), nullptr);
        return PelburyGameManager::Services{};
    });
    PelburyGameManager::Advertisement();
    EXPECT_EQ(runs, 1);
}

TEST_F(PelburyGameManagerTest, AFailedWiringFailsEveryLaterReadWithItsError) {
    int runs = 0;
    // The return type is spelled out because a body that only throws would be deduced as returning
    // void.
    PelburyGameManager::UseInit([&]() -> PelburyGameManager::Services {
        ++runs;
        throw std::runtime_error("no network");
    });
    for (const auto& read : kReads) {
        try {
            read();
            ADD_FAILURE() << "expected the wiring's error";
        } catch (const std::runtime_error& e) {
            EXPECT_STREQ(e.what(), "no network");
        }
    }
    EXPECT_EQ(runs, 1);
}

}  // namespace
