/*
 * Checks that a condition's outcome picks one of two actions, given either as callbacks or as
 * command pointers. A condition with a fixed answer counts how often it is asked, and callbacks
 * and commands append a letter to a string, so the string shows which branch ran and in what
 * order. A missing action is an error just when its branch is the one taken.
 */
#include "framework/common/impl/ConditionResult.h"

#include <gtest/gtest.h>

#include <string>

#include "framework/common/ArgumentNullException.h"

using Tovarix::Common::ArgumentNullException;
using Tovarix::Common::Api::ICommand;
using Tovarix::Common::Api::ICondition;
using Tovarix::Common::Impl::ConditionResult;

namespace {

class FixedCondition final : public ICondition {
public:
    explicit FixedCondition(bool holds) : _holds(holds) {}
    bool Check() const override {
        // Counted on each call, so a second evaluation inside Result would show up as 2.
        ++checks;
        return _holds;
    }
    // Mutable because Check is const in the contract but still has to count.
    mutable int checks = 0;

private:
    bool _holds;
};

class RecordingCommand final : public ICommand {
public:
    explicit RecordingCommand(std::string& log, char name) : _log(log), _name(name) {}
    void Execute() override { _log += _name; }
    // Leaves a mark no test expects, so an Undo in place of Execute fails the comparison of the
    // log.
    void Undo() override { _log += '~'; }

private:
    // Held by reference, so the string must be declared before the command and outlive it.
    std::string& _log;
    char _name;
};

TEST(ConditionResult, RunsTheCallbackOfTheOutcomeAfterOneCheck) {
    const ConditionResult result;
    for (const bool holds : {true, false}) {
        FixedCondition condition(holds);
        std::string log;
        result.Result(condition, [&] { log += 't'; }, [&] { log += 'f'; });
        EXPECT_EQ(log, holds ? "t" : "f");
        EXPECT_EQ(condition.checks, 1);
    }
}

TEST(ConditionResult, ExecutesTheCommandOfTheOutcome) {
    const ConditionResult result;
    for (const bool holds : {true, false}) {
        std::string log;
        RecordingCommand isTrue(log, 't');
        RecordingCommand isFalse(log, 'f');
        // The temporary condition lives until the end of this statement, which covers the whole
        // call.
        result.Result(FixedCondition(holds), &isTrue, &isFalse);
        EXPECT_EQ(log, holds ? "t" : "f");
    }
}

TEST(ConditionResult, OnlyTheBranchTakenMustBePresent) {
    const ConditionResult result;
    std::string log;
    RecordingCommand command(log, 'c');

    result.Result(FixedCondition(true), &command, nullptr);
    result.Result(FixedCondition(true), [&] { log += 't'; }, {});
    result.Result(FixedCondition(false), {}, [&] { log += 'f'; });
    // One letter per call, in call order: the command, then the true callback, then the false one.
    EXPECT_EQ(log, "ctf");

    try {
        result.Result(FixedCondition(false), &command, nullptr);
        // Reached when Result returns without throwing; FAIL also leaves the test at once.
        FAIL() << "no error";
    } catch (const ArgumentNullException& error) {
        EXPECT_EQ(error.ParamName(), "isFalse");
    }
    try {
        // The condition holds, so the empty function is the branch taken. Calling it would raise
        // std::bad_function_call; the test wants the argument error that names the parameter.
        result.Result(FixedCondition(true), std::function<void()>{}, [] {});
        FAIL() << "no error";
    } catch (const ArgumentNullException& error) {
        EXPECT_EQ(error.ParamName(), "isTrue");
    }
}

}  // namespace
