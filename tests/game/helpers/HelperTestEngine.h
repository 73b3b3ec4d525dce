/*
 * Provides the helper tests with an engine setup without content, vector comparisons with a small
 * tolerance, and a component that logs callbacks. A tween reaches the component through the method
 * names registered in Describe, and each call adds one line of text that tests compare in order.
 */
#pragma once

#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

#include "platform/core/SceneObject.h"
#include "platform/core/TypeBuilder.h"
#include "platform/engine/Engine.h"

namespace helpertest {

inline platform::EngineConfig NoContent() {
    platform::EngineConfig c;
    c.contentDir = "/nonexistent-content";
    // A fixed seed makes random draws repeat from run to run.
    c.seed = 7;
    return c;
}

inline void ExpectNear(platform::Vector3 a, platform::Vector3 b, const char* when = "") {
    EXPECT_NEAR(a.x, b.x, 1e-3f) << when;
    EXPECT_NEAR(a.y, b.y, 1e-3f) << when;
    EXPECT_NEAR(a.z, b.z, 1e-3f) << when;
}

inline void ExpectNear(platform::Vector2 a, platform::Vector2 b, const char* when = "") {
    EXPECT_NEAR(a.x, b.x, 1e-3f) << when;
    EXPECT_NEAR(a.y, b.y, 1e-3f) << when;
}

// Writes down the callbacks that tweens send it by name.
class Receiver : public platform::Component {
public:
    std::vector<std::string> calls;

    void Done() { calls.push_back("Done"); }
    void DoneWith(int v) { calls.push_back("DoneWith " + std::to_string(v)); }
    void Value(float v) {
        std::ostringstream s;
        // A stream drops trailing zeros, so 20 is logged as "Value 20" where std::to_string would
        // give "Value 20.000000".
        s << "Value " << v;
        calls.push_back(s.str());
    }

    // The names registered here are the strings that tests pass to the tween helpers, so both must
    // change together.
    static void Describe(platform::TypeBuilder<Receiver>& t) {
        t.Method("Done", &Receiver::Done)
            .Method("DoneWith", &Receiver::DoneWith)
            .Method("Value", &Receiver::Value);
    }
};

}  // namespace helpertest
