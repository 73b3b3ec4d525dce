// The scenario script parser: any text gives commands and errors, never a crash.
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "platform/headless/ScenarioScript.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    const platform::ScenarioScript script = platform::ScenarioScript::Parse(text);
    for (const platform::ScenarioCommand& command : script.commands)
        if (command.name.empty()) __builtin_trap();
    return 0;
}
