/*
 * Shows that a condition stores an operator and two values and compares them afresh through its
 * comparer at each Check. The builder tests then show the consequence: Build returns one shared
 * condition, so configuring the builder again changes the result of handles given out earlier.
 */
#include "framework/common/impl/Condition.h"

#include <gtest/gtest.h>

#include <memory>

#include "framework/common/impl/ConditionBuilder.h"
#include "framework/common/impl/EqualityComparer.h"

using Tovarix::Common::ArgumentNullException;
using Tovarix::Common::Api::EqualityOperator;
using Tovarix::Common::Impl::Condition;
using Tovarix::Common::Impl::ConditionBuilder;
using Tovarix::Common::Impl::EqualityComparer;

namespace {

TEST(Condition, FreshConditionComparesTwoDefaultsForEquality) {
    const Condition<int> condition(std::make_shared<EqualityComparer>());
    // Nothing was set, so two value-initialised ints are compared: 0 equals 0.
    EXPECT_TRUE(condition.Check());
}

TEST(Condition, EvaluatesWhatWasStoredWhenChecked) {
    Condition<int> condition(std::make_shared<EqualityComparer>());
    condition.SetType(EqualityOperator::GreaterThan);
    condition.SetValue1(2);
    condition.SetValue2(1);
    EXPECT_TRUE(condition.Check());
    // 2 > 1 held a moment ago; 2 > 5 does not, so the earlier result was not cached.
    condition.SetValue2(5);
    EXPECT_FALSE(condition.Check());
}

TEST(Condition, RefusesAMissingComparer) {
    try {
        Condition<int> condition(nullptr);
        FAIL() << "no error";
    } catch (const ArgumentNullException& error) {
        EXPECT_EQ(error.ParamName(), "equality");
    }
}

TEST(ConditionBuilder, EveryBuildHandsOutTheSameConditionSoLaterChangesReachIt) {
    ConditionBuilder builder;
    const auto first = builder.WithEquality(EqualityOperator::LessThan, 1, 2).Build();
    EXPECT_TRUE(first->Check());

    const auto second = builder.WithEquality(EqualityOperator::LessThan, 3, 2).Build();
    // Compares the pointers, not the contents: both handles lead to one object.
    EXPECT_EQ(first, second);
    // The first handle was built for 1 < 2 but now evaluates 3 < 2.
    EXPECT_FALSE(first->Check());
}

}  // namespace
