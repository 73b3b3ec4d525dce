#pragma once

#include <utility>

#include "framework/common/extentions/ActionExtentions.h"

namespace Tovarix::Common::Extentions {

// Event handlers take the object that raised the event and the event's arguments;
// the forms without a sender pass none (nullptr).
class EventExtentions {
public:
    EventExtentions() = delete;

    template <typename Handler, typename Sender, typename Args>
    static void Raise(const Handler& handler, Sender&& sender, Args&& args) {
        ActionExtentions::Raise(handler, std::forward<Sender>(sender), std::forward<Args>(args));
    }

    template <typename Handler, typename Args>
    static void Raise(const Handler& handler, Args&& args) {
        ActionExtentions::Raise(handler, nullptr, std::forward<Args>(args));
    }
};

}  // namespace Tovarix::Common::Extentions
