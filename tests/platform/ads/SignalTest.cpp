/*
 * Pins down how Signal and Subscription behave together: Connect returns a Subscription that owns
 * the connection, and Emit calls the connected handlers in order. Most of the cases concern
 * changes made at awkward moments, such as a handler that disconnects others, connects a new one
 * or destroys the signal while Emit is still running.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "platform/ads/Signal.h"

namespace platform::ads {
namespace {

TEST(Signal, CallsHandlersInConnectionOrderWithTheArguments) {
    Signal<const std::string&, double> signal;
    std::vector<std::string> calls;
    const auto record = [&calls](const std::string& type, double amount) {
        // The cast to int keeps the text at "coins10", as std::to_string on a double would append
        // decimals.
        calls.push_back(type + std::to_string(static_cast<int>(amount)));
    };
    auto first = signal.Connect(record);
    auto second = signal.Connect([&calls](const std::string&, double) { calls.push_back("second"); });
    // Connecting the same callable again makes a separate connection, so it is called twice.
    auto again = signal.Connect(record);
    signal.Emit("coins", 10);
    EXPECT_EQ(calls, (std::vector<std::string>{"coins10", "second", "coins10"}));
    EXPECT_EQ(signal.HandlerCount(), 3u);
}

TEST(Signal, ChangesDuringEmitFollowTheListAsItWasButNeverCallADisconnectedHandler) {
    Signal<> signal;
    std::vector<std::string> calls;
    // Declared ahead of the handlers, which capture them by reference and change them during Emit.
    Subscription self, later, added;
    self = signal.Connect([&] {
        calls.push_back("self");
        self.Disconnect();
        later.Disconnect();
        added = signal.Connect([&] { calls.push_back("added"); });
    });
    later = signal.Connect([&] { calls.push_back("later"); });

    // "later" is disconnected before its turn and skipped; "added" joins too late for this round
    // and first runs in the next Emit.
    signal.Emit();
    EXPECT_EQ(calls, (std::vector<std::string>{"self"}));
    signal.Emit();
    EXPECT_EQ(calls, (std::vector<std::string>{"self", "added"}));
    EXPECT_FALSE(self.Connected());
    EXPECT_TRUE(added.Connected());
}

TEST(Signal, ASubscriptionDisconnectsWhenDestroyedOrReplacedAndMayOutliveItsSignal) {
    auto signal = std::make_unique<Signal<>>();
    int calls = 0;
    {
        auto scoped = signal->Connect([&] { ++calls; });
    }
    signal->Emit();
    EXPECT_EQ(calls, 0);

    auto moved = signal->Connect([&] { ++calls; });
    Subscription holder = std::move(moved);
    signal->Emit();
    EXPECT_EQ(calls, 1);
    EXPECT_FALSE(moved.Connected());

    // Assigning over a live subscription disconnects the old handler: 1 + 10 gives 11, where a
    // surviving one would make it 12.
    holder = signal->Connect([&] { calls += 10; });
    signal->Emit();
    EXPECT_EQ(calls, 11);
    EXPECT_EQ(signal->HandlerCount(), 1u);

    signal.reset();
    EXPECT_FALSE(holder.Connected());
    holder.Disconnect();
}

TEST(Signal, AHandlerMayDestroyTheSignalThatCallsIt) {
    auto signal = std::make_unique<Signal<>>();
    bool secondRan = false;
    // Emit is still on the stack when its signal dies here, so it must not touch the signal's
    // members afterwards, nor call the second handler.
    auto first = signal->Connect([&] { signal.reset(); });
    auto second = signal->Connect([&] { secondRan = true; });
    signal->Emit();
    EXPECT_EQ(signal, nullptr);
    EXPECT_FALSE(secondRan);
    EXPECT_FALSE(first.Connected());
}

}  // namespace
}  // namespace platform::ads
