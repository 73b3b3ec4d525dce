/*
 * Pins down when two callbacks count as equal, what calling one does and how absent ones behave.
 * Equality matters because events find the callback to unsubscribe by comparing. Member and free
 * function callbacks compare by what they name, function objects by identity.
 */
#include "framework/ads/api/Callback.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "framework/common/ArgumentNullException.h"

using Tovarix::Ads::Api::Callback;
using Tovarix::Ads::Api::StringCallback;

namespace {

// Two members with the same signature, so that callbacks can differ in the member alone while
// sharing a target.
struct Listener {
    void Heard(const std::string& text) { log += "heard " + text + ";"; }
    void Noted(const std::string& text) { log += "noted " + text + ";"; }
    std::string log;
};

// Free functions have no target object to write to, so they share this string. It outlives a
// single test and must be cleared before use.
std::string freeLog;
void Shout(const std::string& text) { freeLog += text; }
void Whisper(const std::string& text) { freeLog += "(" + text + ")"; }

TEST(Callback, SameTargetAndMemberCompareEqual) {
    Listener first;
    Listener second;
    EXPECT_EQ(StringCallback(&first, &Listener::Heard), StringCallback(&first, &Listener::Heard));
    EXPECT_FALSE(StringCallback(&first, &Listener::Heard) == StringCallback(&second, &Listener::Heard));
    EXPECT_FALSE(StringCallback(&first, &Listener::Heard) == StringCallback(&first, &Listener::Noted));

    EXPECT_EQ(StringCallback(&Shout), StringCallback(&Shout));
    EXPECT_FALSE(StringCallback(&Shout) == StringCallback(&Whisper));
    EXPECT_FALSE(StringCallback(&Shout) == StringCallback(&first, &Listener::Heard));
}

TEST(Callback, FunctionObjectsAreEqualOnlyToTheirCopies) {
    const auto lambda = [](const std::string&) {};
    const StringCallback made(lambda);
    const StringCallback copy = made;
    EXPECT_EQ(made, copy);
    // Wrapping the same lambda a second time makes a new, unequal callback. Whoever wants to
    // unsubscribe a function object must therefore keep the callback or a copy of it.
    EXPECT_FALSE(made == StringCallback(lambda));
}

TEST(Callback, CallsWhatItNames) {
    Listener listener;
    StringCallback(&listener, &Listener::Noted)("pan");
    EXPECT_EQ(listener.log, "noted pan;");
    freeLog.clear();
    const StringCallback shout(&Shout);
    shout("hi");
    EXPECT_EQ(freeLog, "hi");
}

TEST(Callback, AbsentCallbacksDoNothingWhenCalled) {
    // An empty std::function and a null function pointer must be recognised as absent when
    // wrapped, not when called.
    const Callback<> absentForms[] = {Callback<>(), Callback<>(nullptr), Callback<>(std::function<void()>{}),
                                      Callback<>(static_cast<void (*)()>(nullptr))};
    for (const auto& absent : absentForms) {
        EXPECT_FALSE(absent);
        EXPECT_EQ(absent, Callback<>());
        absent();
    }
    // A null target with a real member is an error at construction, not an absent callback. The
    // cast supplies the class that a bare nullptr would not name.
    EXPECT_THROW(StringCallback(static_cast<Listener*>(nullptr), &Listener::Heard),
                 Tovarix::Common::ArgumentNullException);
}

}  // namespace
