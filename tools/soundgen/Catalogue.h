#pragma once

#include <span>
#include <string_view>

#include "tools/soundgen/Sound.h"

namespace soundgen {

// Every clip the game uses: its asset name (the file is content/sounds/<name>.wav), what it is for, and how it
// is made. The build reads the names from Catalogue.cpp, one entry per line, to know which files to expect.
struct ClipRecipe {
    std::string_view name;
    std::string_view purpose;
    bool loops;
    Sound (*make)();
};

std::span<const ClipRecipe> Catalogue();

}  // namespace soundgen
