/*
 * Checks that the raise helpers pass their arguments through and do nothing when there is no
 * callback. Handlers write into locals, so a skipped call is recognised by those locals keeping
 * their earlier values.
 */
#include "framework/common/extentions/ActionExtentions.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "framework/common/extentions/EventExtentions.h"

using Tovarix::Common::Extentions::ActionExtentions;
using Tovarix::Common::Extentions::EventExtentions;

namespace {

TEST(ActionExtentions, RaisePassesItsArgumentsAndSkipsAnAbsentCallback) {
    std::string log;
    const std::function<void(int, char, const std::string&, double)> four =
        [&](int a, char b, const std::string& c, double d) { log += std::to_string(a) + b + c + std::to_string(int(d)); };
    ActionExtentions::Raise(four, 1, 'x', std::string("y"), 2.0);
    EXPECT_EQ(log, "1xy2");

    // Calling an empty std::function directly would throw bad_function_call, and calling a null
    // function pointer is undefined, so the helper has to test for both before it calls.
    ActionExtentions::Raise(std::function<void()>{});
    ActionExtentions::Raise(std::function<void(int)>{}, 3);
    void (*none)(int) = nullptr;
    ActionExtentions::Raise(none, 4);
    EXPECT_EQ(log, "1xy2");
}

struct Order {
    int dish;
};

TEST(EventExtentions, RaisePassesTheSenderOrNone) {
    // Only the address matters; it serves as the sender's identity.
    const int kitchen = 0;
    const int* seenSender = nullptr;
    int seenDish = 0;
    const std::function<void(const int*, const Order&)> handler = [&](const int* sender, const Order& order) {
        seenSender = sender;
        seenDish = order.dish;
    };
    EventExtentions::Raise(handler, &kitchen, Order{3});
    EXPECT_EQ(seenSender, &kitchen);
    EXPECT_EQ(seenDish, 3);

    // Without a sender argument the handler receives null. The pointer still held &kitchen from
    // the raise before, so null shows that it was written again.
    EventExtentions::Raise(handler, Order{4});
    EXPECT_EQ(seenSender, nullptr);
    EXPECT_EQ(seenDish, 4);

    EventExtentions::Raise(std::function<void(const int*, const Order&)>{}, Order{5});
    EXPECT_EQ(seenDish, 4);
}

}  // namespace
