/*
 * Checks the conditional step of a fluent builder: one of two callbacks runs depending on a flag
 * or a condition object, and the same builder comes back for chaining. The callbacks leave traces
 * in a log string or in the builder itself, which tell which branch was taken. A missing callback
 * is an error only where it would have been needed.
 */
#include "framework/common/extentions/BuilderExtentions.h"

#include <gtest/gtest.h>

#include <string>

#include "framework/common/ArgumentNullException.h"
#include "framework/common/impl/ConditionBuilder.h"

using Tovarix::Common::ArgumentNullException;
using Tovarix::Common::Api::EqualityOperator;
using Tovarix::Common::Api::ICondition;
using Tovarix::Common::Extentions::BuilderExtentions;
using Tovarix::Common::Impl::ConditionBuilder;

namespace {

class CountingCondition final : public ICondition {
public:
    explicit CountingCondition(bool holds) : _holds(holds) {}
    bool Check() const override {
        ++checks;
        return _holds;
    }
    // Mutable because Check() is const and still has to count its calls.
    mutable int checks = 0;

private:
    bool _holds;
};

TEST(BuilderExtentions, WhenRunsTheStepOfTheOutcomeAndReturnsTheBuilder) {
    ConditionBuilder builder;
    std::string log;
    const auto then = [&](ConditionBuilder&) { log += 't'; };
    const auto otherwise = [&](ConditionBuilder&) { log += 'o'; };

    EXPECT_EQ(&BuilderExtentions::When(builder, true, then, otherwise), &builder);
    EXPECT_EQ(&BuilderExtentions::When(builder, false, then, otherwise), &builder);
    // A false outcome with no second callback does nothing, so three calls leave only "to" in the
    // log. Comparing addresses shows that no copy of the builder is returned.
    EXPECT_EQ(&BuilderExtentions::When(builder, false, then), &builder);
    EXPECT_EQ(log, "to");
}

TEST(BuilderExtentions, WhenChecksAConditionOnce) {
    ConditionBuilder builder;
    CountingCondition holds(true);
    // The step adds the equality 1 == 2, which does not hold, so the built condition fails and
    // thereby shows that the step reached this builder.
    BuilderExtentions::When(builder, holds, [](ConditionBuilder& b) { b.WithEquality(EqualityOperator::Equal, 1, 2); });
    EXPECT_EQ(holds.checks, 1);
    EXPECT_FALSE(builder.Build()->Check());
}

TEST(BuilderExtentions, ThenIsRequiredWhenTheConditionHolds) {
    ConditionBuilder builder;
    try {
        BuilderExtentions::When(builder, true, {}, [](ConditionBuilder&) {});
        FAIL() << "no error";
    } catch (const ArgumentNullException& error) {
        EXPECT_EQ(error.ParamName(), "then");
    }
    // With a false outcome the absent callback is never needed, so its absence is accepted.
    EXPECT_NO_THROW(BuilderExtentions::When(builder, false, {}));
}

}  // namespace
