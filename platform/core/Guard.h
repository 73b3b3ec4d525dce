#pragma once

#include <exception>
#include <string_view>

#include "platform/core/Log.h"

namespace platform {

// Writes the one log line for an exception that escaped game code.
void ReportEscaped(std::string_view where, std::string_view component, std::string_view method,
                   std::string_view what);

// Runs `f`; an exception escaping it is logged as one line naming the object, component and method, and
// the caller carries on. Returns false when it threw. Lines logged meanwhile have the component on that
// object as their source.
template <class F>
bool Guarded(std::string_view where, std::string_view component, std::string_view method, F&& f) {
    const Log::SourceScope source({where, component});
    try {
        f();
        return true;
    } catch (const std::exception& e) {
        ReportEscaped(where, component, method, e.what());
    } catch (...) {
        ReportEscaped(where, component, method, "unknown exception");
    }
    return false;
}

}  // namespace platform
