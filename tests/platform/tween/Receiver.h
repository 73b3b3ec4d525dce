#pragma once

#include <functional>
#include <sstream>
#include <stdexcept>
#include <string>
#include <vector>

#include "platform/core/SceneObject.h"
#include "platform/core/TypeBuilder.h"

namespace tweentest {

// Receives tween callbacks by name and writes them down in order; `onDone` lets a test act inside one.
class Receiver : public platform::Component {
public:
    std::vector<std::string> calls;
    std::function<void()> onDone;

    void Done() {
        calls.push_back("Done");
        if (onDone) onDone();
    }
    void DoneWith(int v) { calls.push_back("DoneWith " + std::to_string(v)); }
    void Value(float v) {
        std::ostringstream s;
        s << "Value " << v;
        calls.push_back(s.str());
    }
    void Fail() { throw std::runtime_error("callback failed on purpose"); }

    static void Describe(platform::TypeBuilder<Receiver>& t) {
        t.Method("Done", &Receiver::Done)
            .Method("DoneWith", &Receiver::DoneWith)
            .Method("Value", &Receiver::Value)
            .Method("Fail", &Receiver::Fail);
    }
};

}  // namespace tweentest
