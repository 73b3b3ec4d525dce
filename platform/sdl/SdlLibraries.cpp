#include "platform/sdl/SdlLibraries.h"

#include <SDL.h>
#include <SDL_ttf.h>

#include <stdexcept>
#include <string>

namespace platform::sdl {

SdlLibraries::SdlLibraries(std::uint32_t subsystems) : subsystems_(subsystems) {
    if (SDL_InitSubSystem(subsystems) != 0)
        throw std::runtime_error(std::string("SDL could not start: ") + SDL_GetError());
    if (TTF_Init() != 0) {
        const std::string error = TTF_GetError();
        SDL_QuitSubSystem(subsystems);
        throw std::runtime_error("SDL_ttf could not start: " + error);
    }
}

SdlLibraries::~SdlLibraries() {
    TTF_Quit();
    SDL_QuitSubSystem(subsystems_);
    // The last one out lets SDL free its own state too (error buffers, hints).
    if (SDL_WasInit(SDL_INIT_EVERYTHING) == 0 && TTF_WasInit() == 0) SDL_Quit();
}

}  // namespace platform::sdl
