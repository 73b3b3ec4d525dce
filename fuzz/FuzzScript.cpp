// The scenario script parser: any text gives commands and errors, never a crash.
#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "platform/headless/ScenarioScript.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    const platform::ScenarioScript script = platform::ScenarioScript::Parse(text);
    // Every command and every error names a line of the text.
    const auto lines = static_cast<int>(std::count(text.begin(), text.end(), '\n')) + 1;
    for (const platform::ScenarioCommand& command : script.commands)
        if (command.line < 1 || command.line > lines) __builtin_trap();
    return 0;
}
