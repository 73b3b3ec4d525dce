#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace platform {

// One line of a scenario script: a command word and its arguments, quotes removed.
struct ScenarioCommand {
    int line = 0;
    std::string text;  // the line as written, for reports
    std::string name;
    std::vector<std::string> args;
};

struct ScenarioScript {
    std::vector<ScenarioCommand> commands;
    std::vector<std::string> errors;  // "line 3: unterminated quote"

    // One command a line; '#' starts a comment outside quotes; "double quotes" group words.
    static ScenarioScript Parse(std::string_view text);
};

// Splits a line into words; nullopt when a quote is not closed.
std::optional<std::vector<std::string>> SplitScenarioLine(std::string_view line);

}  // namespace platform
