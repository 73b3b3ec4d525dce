#pragma once

#include <string>

namespace platform::sdl {

// Opens a font file with SDL_ttf, as drawing text does, and closes it again: empty when it opens, else
// SDL_ttf's reason. A file whose first bytes look like a font can still be refused here.
std::string FontOpenError(const std::string& path);

}  // namespace platform::sdl
