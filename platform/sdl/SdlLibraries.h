#pragma once

#include <cstdint>

namespace platform::sdl {

// Starts the SDL subsystems a front end needs, and the font library, for the lifetime of the object.
// SDL and SDL_ttf count their starts, so a window, an audio device and a screenshot renderer may each
// hold one.
class SdlLibraries {
public:
    // `subsystems` are SDL_INIT_* flags; 0 is enough for drawing on a surface. Throws std::runtime_error
    // naming what failed.
    explicit SdlLibraries(std::uint32_t subsystems);
    ~SdlLibraries();
    SdlLibraries(const SdlLibraries&) = delete;
    SdlLibraries& operator=(const SdlLibraries&) = delete;

private:
    std::uint32_t subsystems_;
};

}  // namespace platform::sdl
