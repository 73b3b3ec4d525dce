#pragma once

#include <concepts>
#include <utility>

namespace Tovarix::Common::Extentions {

class ActionExtentions {
public:
    ActionExtentions() = delete;

    // Calls the callback when it is present; an absent one is not an error.
    template <typename Action, typename... Args>
        requires std::invocable<const Action&, Args...> && std::constructible_from<bool, const Action&>
    static void Raise(const Action& action, Args&&... args) {
        if (action) action(std::forward<Args>(args)...);
    }
};

}  // namespace Tovarix::Common::Extentions
