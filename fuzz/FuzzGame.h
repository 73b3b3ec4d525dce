#pragma once

#include <filesystem>
#include <memory>
#include <optional>

#include "app/KitchenSession.h"
#include "fuzz/FuzzScratch.h"
#include "platform/engine/Engine.h"

namespace fuzz {

// The game as the program starts it headless, over the shipped content, with its log kept quiet. `prefs`
// names a store file; none keeps the store in memory.
KitchenEngine StartGame(std::optional<std::filesystem::path> prefs);

// A few frames at the fixed step, enough for Awake, Start, Update and the first delayed calls.
void RunFrames(platform::Engine& engine, int frames);

}  // namespace fuzz
