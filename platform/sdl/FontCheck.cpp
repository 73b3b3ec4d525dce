#include "platform/sdl/FontCheck.h"

#include <SDL_ttf.h>

namespace platform::sdl {

std::string FontOpenError(const std::string& path) {
    // SDL_ttf needs no window or video for this; it stays initialised for the rest of the check.
    if (!TTF_WasInit() && TTF_Init() != 0) return std::string("SDL_ttf cannot start: ") + TTF_GetError();
    TTF_Font* font = TTF_OpenFont(path.c_str(), 16);
    if (!font) return TTF_GetError();
    TTF_CloseFont(font);
    return {};
}

}  // namespace platform::sdl
