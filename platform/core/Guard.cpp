/*
 * Formats an escaped exception as one error line, such as "Exception in 'Bowl' Mover.Start: bad
 * index", and hands it to the log as a single entry.
 */
#include "platform/core/Guard.h"

#include <string>

#include "platform/core/Log.h"

namespace platform {

void ReportEscaped(std::string_view where, std::string_view component, std::string_view method,
                   std::string_view what) {
    std::string line = "Exception in '";
    line.append(where).append("' ").append(component).append(".").append(method).append(": ").append(what);
    // Keep it one line whatever the message holds.
    for (char& ch : line)
        if (ch == '\n' || ch == '\r') ch = ' ';
    Log::Error(line);
}

}  // namespace platform
