#pragma once

#include <SDL.h>

#include <filesystem>
#include <memory>
#include <string>
#include <string_view>

#include "platform/sdl/SdlHandles.h"
#include "platform/sdl/SdlLibraries.h"

namespace platform {
class Engine;
}

namespace platform::sdl {

class FrameRenderer;

// Pictures of the running game without a display: SDL's software renderer draws the frame into a surface
// of the screen's size, the same way the window draws it, and SDL_image writes it as PNG.
class Screenshotter {
public:
    Screenshotter();
    ~Screenshotter();

    // Draws the engine's current frame; the surface stays valid until the next call. A `complete` frame
    // has every sprite (a picture); otherwise it draws as the window does, within the frame's raster budget.
    SDL_Surface& Render(const Engine& engine, bool complete = true);
    // Makes the surface and renderer for the current screen size now, as a window makes its renderer
    // before its first frame, so that a first frame timed is not also the set-up.
    void Prepare();
    // A PNG, or a BMP when the file ends in ".bmp". Empty on success, else what went wrong.
    std::string Save(const Engine& engine, const std::filesystem::path& file);
    // Saves "<name>.png" in `folder`. Names come from scripts, so only a plain file name (letters, digits,
    // '-', '_', '.'; no folders, not "." or "..") is taken.
    std::string SaveShot(const Engine& engine, const std::filesystem::path& folder, std::string_view name);

    static bool IsShotName(std::string_view name);

    // What has drawn so far (its caches' figures); null before the first frame.
    const FrameRenderer* frame() const { return frame_.get(); }
    FrameRenderer* frame() { return frame_.get(); }

private:
    SdlLibraries libraries_;
    SurfacePtr surface_;
    RendererPtr renderer_;
    std::unique_ptr<FrameRenderer> frame_;
};

}  // namespace platform::sdl
