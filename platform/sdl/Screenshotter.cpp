/*
 * Draws the engine's frame off screen and writes it to an image file. SaveShot checks the name and
 * makes the folder, then goes through Save, which calls Render, which calls Prepare. Surface,
 * renderer and frame renderer are replaced together when the screen size changes and kept
 * otherwise. Prepare and Render throw when no renderer can be made; Save turns that into its
 * returned message.
 */
#include "platform/sdl/Screenshotter.h"

#include <SDL_image.h>

#include <algorithm>
#include <cctype>
#include <stdexcept>
#include <system_error>

#include "platform/sdl/FrameRenderer.h"
#include "platform/ui/Screen.h"

namespace platform::sdl {

Screenshotter::Screenshotter() : libraries_(0) {}

// Defined here because destroying the unique_ptr needs the full FrameRenderer, which the header
// only declares.
Screenshotter::~Screenshotter() = default;

void Screenshotter::Prepare() {
    const Screen& screen = Screen::Current();
    if (!surface_ || surface_->w != screen.width() || surface_->h != screen.height()) {
        // Textures belong to their renderer: a new surface needs a new renderer and empty caches.
        frame_.reset();
        // Taken down in the reverse of the order they are built in, since each one uses the next.
        renderer_.reset();
        surface_.reset(
            SDL_CreateRGBSurfaceWithFormat(0, screen.width(), screen.height(), 32, SDL_PIXELFORMAT_ARGB8888));
        if (surface_) renderer_.reset(SDL_CreateSoftwareRenderer(surface_.get()));
        // The renderer was reset above, so it is null if either creation failed and one check
        // covers both.
        if (!renderer_) throw std::runtime_error(std::string("no software renderer: ") + SDL_GetError());
        frame_ = std::make_unique<FrameRenderer>(renderer_.get(), surface_.get());
        frame_->SetRasterBudget(FrameRenderer::kFrameRasterBudgetMs);
        // The pixels are touched once here, not by the first frame drawn.
        SDL_FillRect(surface_.get(), nullptr, 0);
    }
}

SDL_Surface& Screenshotter::Render(const Engine& engine, bool complete) {
    Prepare();
    frame_->Draw(engine, complete);
    // SDL may queue draw calls; presenting carries them out, so the pixels are in the surface
    // before it is returned.
    SDL_RenderPresent(renderer_.get());
    return *surface_;
}

std::string Screenshotter::Save(const Engine& engine, const std::filesystem::path& file) {
    SDL_Surface* picture = nullptr;
    try {
        picture = &Render(engine);
    } catch (const std::runtime_error& e) {
        return e.what();
    }
    // A .bmp is written as it is, without compressing: quick enough to time a start-up by.
    const bool bmp = file.extension() == ".bmp";
    // The extension is compared by exact case, so "a.BMP" is written as PNG. Both writers return 0
    // on success.
    if ((bmp ? SDL_SaveBMP(picture, file.string().c_str()) : IMG_SavePNG(picture, file.string().c_str())) != 0)
        return file.string() + ": cannot be written: " + (bmp ? SDL_GetError() : IMG_GetError());
    return {};
}

bool Screenshotter::IsShotName(std::string_view name) {
    if (name.empty() || name == "." || name == "..") return false;
    // The unsigned char matters: isalnum is undefined for negative values, which bytes beyond
    // ASCII can be in a plain char.
    return std::all_of(name.begin(), name.end(),
                       [](unsigned char c) { return std::isalnum(c) || c == '-' || c == '_' || c == '.'; });
}

std::string Screenshotter::SaveShot(const Engine& engine, const std::filesystem::path& folder,
                                    std::string_view name) {
    if (!IsShotName(name))
        return "'" + std::string(name) + "' is not a plain file name (letters, digits, '-', '_', '.')";
    std::error_code ec;
    // A folder that already exists is not an error.
    std::filesystem::create_directories(folder, ec);
    if (ec) return folder.string() + ": cannot be made: " + ec.message();
    // The ending is appended, not swapped in: "run1.2" becomes "run1.2.png", and "a.bmp" becomes
    // "a.bmp.png", still a PNG.
    return Save(engine, folder / (std::string(name) + ".png"));
}

}  // namespace platform::sdl
