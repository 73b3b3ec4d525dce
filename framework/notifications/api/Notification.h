#pragma once

#include <map>
#include <optional>
#include <string>

namespace Tovarix::Notifications::Api {

struct Notification {
    std::string Title;
    std::string Text;
    // Absent until the first pair is added.
    std::optional<std::map<std::string, std::string>> UserData;
};

}  // namespace Tovarix::Notifications::Api
