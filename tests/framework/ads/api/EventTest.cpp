/*
 * Exercises the string event: the order of calls, which subscription an unsubscribe removes,
 * changes made during a raise and changes from several threads. Listeners append to one shared
 * string, so a single comparison shows who was called, how often and in what order. The tests rely
 * on callback equality, since an unsubscribe is handed a callback and must find an equal one in
 * the list.
 */
#include "framework/ads/api/Event.h"

#include <gtest/gtest.h>

#include <atomic>
#include <string>
#include <thread>
#include <vector>

using Tovarix::Ads::Api::StringCallback;
using Tovarix::Ads::Api::StringEvent;

namespace {

// A listener that writes "name:text;" for every call.
struct Listener {
    // Holds the log by reference, so several listeners can write to the same string; that string
    // must outlive them.
    Listener(std::string& log, std::string name) : log(log), name(std::move(name)) {}
    void Heard(const std::string& text) { log += name + ":" + text + ";"; }
    // Builds a new callback on each call. Unsubscribing with it still works, because callbacks
    // with the same target and member are equal.
    StringCallback Callback() { return StringCallback(this, &Listener::Heard); }

    std::string& log;
    std::string name;
};

TEST(Event, RaiseCallsEverySubscriberInOrderOfSubscription) {
    StringEvent event;
    event.Raise("nobody");  // no subscribers: nothing happens

    std::string log;
    Listener a(log, "a");
    Listener b(log, "b");
    event.Subscribe(a.Callback());
    event.Subscribe(b.Callback());
    event.Raise("x");
    EXPECT_EQ(log, "a:x;b:x;");
}

TEST(Event, UnsubscribeRemovesTheMostRecentEqualCallback) {
    StringEvent event;
    std::string log;
    Listener a(log, "a");
    Listener b(log, "b");
    event.Subscribe(a.Callback());
    event.Subscribe(b.Callback());
    event.Subscribe(a.Callback());
    event.Unsubscribe(a.Callback());
    event.Raise("1");
    // The list a, b, a loses its last entry and leaves a, b. Had the first a been removed, the log
    // would read "b:1;a:1;".
    EXPECT_EQ(log, "a:1;b:1;");
}

TEST(Event, DoubleSubscribeThenOneUnsubscribeLeavesOne) {
    StringEvent event;
    std::string log;
    Listener a(log, "a");
    event.Subscribe(a.Callback());
    event.Subscribe(a.Callback());
    event.Unsubscribe(a.Callback());
    event.Raise("1");
    EXPECT_EQ(log, "a:1;");
    // Takes away the remaining subscription, so the second raise adds nothing to the log.
    event.Unsubscribe(a.Callback());
    event.Raise("2");
    EXPECT_EQ(log, "a:1;");
}

TEST(Event, UnsubscribingAnAbsentCallbackChangesNothing) {
    StringEvent event;
    std::string log;
    Listener a(log, "a");
    Listener stranger(log, "s");
    // The list is still empty here; the later unsubscribe of the stranger covers a list with no
    // equal entry.
    event.Unsubscribe(a.Callback());
    event.Subscribe(a.Callback());
    event.Unsubscribe(stranger.Callback());
    // Absent callbacks are accepted in both directions: removing one leaves a's subscription
    // alone, and adding one does not disturb the raise.
    event.Unsubscribe(StringCallback());
    event.Subscribe(StringCallback());
    event.Raise("1");
    EXPECT_EQ(log, "a:1;");
}

TEST(Event, ARaiseWorksOnTheListAsItStoodWhenItBegan) {
    StringEvent event;
    std::string log;
    Listener late(log, "late");
    Listener second(log, "second");
    // Declared before it is assigned, because the lambda refers to it in order to unsubscribe
    // itself.
    StringCallback self;
    self = StringCallback([&](const std::string& text) {
        log += "self:" + text + ";";
        event.Unsubscribe(self);               // itself, while being called
        event.Unsubscribe(second.Callback());  // one still to come in this raise
        event.Subscribe(late.Callback());
    });
    event.Subscribe(self);
    event.Subscribe(second.Callback());

    event.Raise("1");
    // The second listener is still called although it was removed earlier in this raise, and the
    // late one is not called yet. All three changes show in the next raise, which reaches the late
    // listener alone.
    EXPECT_EQ(log, "self:1;second:1;");
    log.clear();
    event.Raise("2");
    EXPECT_EQ(log, "late:2;");
}

TEST(Event, ConcurrentChangesAreNotLost) {
    StringEvent event;
    constexpr int kThreads = 4;
    constexpr int kPerThread = 500;
    std::vector<std::vector<StringCallback>> callbacks(kThreads);
    std::atomic<int> calls = 0;
    for (auto& list : callbacks) {
        // Each entry wraps its own function object, so no two entries are equal and an unsubscribe
        // can match only the entry it is meant for.
        for (int i = 0; i < 2 * kPerThread; ++i) list.emplace_back([&](const std::string&) { ++calls; });
    }
    // Each thread adds its callbacks and removes every second one again.
    std::vector<std::thread> threads;
    for (auto& list : callbacks) {
        threads.emplace_back([&event, &list] {
            for (const auto& callback : list) event.Subscribe(callback);
            // Removes the even indices: 500 of the 1000 callbacks in each list.
            for (std::size_t i = 0; i < list.size(); i += 2) event.Unsubscribe(list[i]);
        });
    }
    // All changes must be finished before the raise, or the count would depend on timing.
    for (auto& thread : threads) thread.join();
    event.Raise("");
    // 4 threads keep 500 callbacks each, so 2000 calls are expected. A lost subscribe would give
    // fewer, a lost unsubscribe more.
    EXPECT_EQ(calls, kThreads * kPerThread);
}

}  // namespace
