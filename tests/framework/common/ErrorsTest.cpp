/*
 * Checks that the framework's exceptions can be caught as their standard library bases while
 * keeping their own details: the parameter name, the message text and a nested cause. Each error
 * is thrown and caught by its base type, so a changed base class lets it escape the handler and
 * fails the test.
 */
#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <typeinfo>

#include "framework/common/ArgumentNullException.h"
#include "framework/common/InvalidCastException.h"
#include "framework/common/KeyNotFoundException.h"

using namespace Tovarix::Common;

namespace {

// Callers catch the framework's errors by their standard kinds.
TEST(FrameworkErrors, AreCaughtByTheirStandardKindsAndNameWhatFailed) {
    try {
        throw ArgumentNullException("description");
    } catch (const std::invalid_argument& error) {
        // Only the presence of the name is required here, so the wording around it may change;
        // ParamName() must match exactly.
        EXPECT_NE(std::string(error.what()).find("description"), std::string::npos);
        ASSERT_NE(dynamic_cast<const ArgumentNullException*>(&error), nullptr);
        EXPECT_EQ(dynamic_cast<const ArgumentNullException&>(error).ParamName(), "description");
    }
    try {
        throw KeyNotFoundException("nulladnetwork");
    } catch (const std::out_of_range& error) {
        EXPECT_STREQ(error.what(), "id : nulladnetwork");
    }
    try {
        throw InvalidCastException("sceneloader is not an IAdNetwork");
    } catch (const std::bad_cast& error) {
        EXPECT_STREQ(error.what(), "sceneloader is not an IAdNetwork");
    }
}

TEST(FrameworkErrors, ArgumentErrorCarriesItsCause) {
    const ArgumentException error("bad", std::make_exception_ptr(std::overflow_error("too big")));
    // Rethrowing a null exception_ptr is undefined, so the test stops here if the cause was lost.
    ASSERT_NE(error.Cause(), nullptr);
    try {
        std::rethrow_exception(error.Cause());
    } catch (const std::overflow_error& cause) {
        EXPECT_STREQ(cause.what(), "too big");
    }
    EXPECT_EQ(ArgumentException("plain").Cause(), nullptr);
}

}  // namespace
