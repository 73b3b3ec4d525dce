#pragma once

#include <SDL.h>
#include <SDL_image.h>
#include <gtest/gtest.h>
#include <unistd.h>

#include <atomic>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>

#include "platform/core/Assets.h"
#include "platform/core/SceneObject.h"
#include "platform/engine/Engine.h"
#include "platform/sdl/Screenshotter.h"
#include "platform/ui/Camera.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Image.h"

namespace sdltest {

// A folder of its own for one test, gone afterwards.
class TempDir {
public:
    TempDir() {
        static std::atomic<int> counter{0};
        path_ = std::filesystem::temp_directory_path() /
                ("kitchen-sdl-" + std::to_string(::getpid()) + "-" + std::to_string(counter++));
        std::filesystem::create_directories(path_);
    }
    TempDir(const TempDir&) = delete;
    TempDir& operator=(const TempDir&) = delete;
    ~TempDir() {
        std::error_code ec;
        std::filesystem::remove_all(path_, ec);
    }
    const std::filesystem::path& path() const { return path_; }
    std::filesystem::path Write(const std::string& name, const std::string& text) const {
        const auto file = path_ / name;
        std::ofstream(file, std::ios::binary) << text;
        return file;
    }

private:
    std::filesystem::path path_;
};

// Nothing here may need a display or a sound card.
inline void UseDummyDrivers() {
    ::setenv("SDL_VIDEODRIVER", "dummy", 1);
    ::setenv("SDL_AUDIODRIVER", "dummy", 1);
}

inline SDL_Color PixelAt(const SDL_Surface& surface, int x, int y) {
    const auto* row = static_cast<const Uint8*>(surface.pixels) + y * surface.pitch;
    Uint32 value = 0;
    std::memcpy(&value, row + x * surface.format->BytesPerPixel, surface.format->BytesPerPixel);
    SDL_Color c{};
    SDL_GetRGBA(value, surface.format, &c.r, &c.g, &c.b, &c.a);
    return c;
}

// Colours within a small tolerance: blending and filtering round.
inline ::testing::AssertionResult Near(SDL_Color got, SDL_Color want, int tolerance = 4) {
    const auto off = [&](Uint8 a, Uint8 b) { return std::abs(int(a) - int(b)) > tolerance; };
    if (off(got.r, want.r) || off(got.g, want.g) || off(got.b, want.b))
        return ::testing::AssertionFailure()
               << "got (" << int(got.r) << ", " << int(got.g) << ", " << int(got.b) << "), want ("
               << int(want.r) << ", " << int(want.g) << ", " << int(want.b) << ")";
    return ::testing::AssertionSuccess();
}

// An SVG of `width` × `height` user units: red on the left half, blue on the right.
inline std::string TwoColourSvg(int width, int height) {
    const std::string w = std::to_string(width), h = std::to_string(height), half = std::to_string(width / 2);
    return "<?xml version=\"1.0\"?>\n<!-- test art -->\n<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"" +
           w + "\" height=\"" + h + "\"><rect x=\"0\" y=\"0\" width=\"" + half + "\" height=\"" + h +
           "\" fill=\"#ff0000\"/><rect x=\"" + half + "\" y=\"0\" width=\"" + half + "\" height=\"" + h +
           "\" fill=\"#0000ff\"/></svg>";
}

// The same with a green band over the top quarter, so that a turn of 180 degrees and a mirror image differ.
inline std::string BandedSvg(int width, int height) {
    std::string svg = TwoColourSvg(width, height);
    const std::string band = "<rect x=\"0\" y=\"0\" width=\"" + std::to_string(width) + "\" height=\"" +
                             std::to_string(height / 4) + "\" fill=\"#00ff00\"/>";
    return svg.insert(svg.rfind("</svg>"), band);
}

inline platform::Sprite SpriteFile(const std::string& name, const std::filesystem::path& path, int w, int h) {
    return std::make_shared<const platform::SpriteAsset>(platform::SpriteAsset{name, path.string(), w, h});
}

// A headless engine with the main camera and one canvas over the default 1280 × 720 screen, where one
// canvas unit is one pixel, drawn by the screenshot renderer. An image at anchored position (x, y) has its
// centre at picture pixel (640 + x, 360 - y).
class SceneTest : public ::testing::Test {
protected:
    SceneTest() : engine_(Config()) {
        platform::SceneObject& camera = engine_.world.CreateObject("Main Camera");
        camera.AddComponent<platform::Camera>();
        camera.transform().localPosition = {0, 0, -10};
        canvas_ = &engine_.world.CreateObject("Canvas");
        canvas_->AddComponent<platform::Canvas>();
    }

    static platform::EngineConfig Config() {
        platform::EngineConfig c;
        c.contentDir = ContentDir().path();
        return c;
    }
    // Content with no scenes; the fonts come from the system.
    static const TempDir& ContentDir() {
        static const TempDir dir;
        static const bool written = !dir.Write("manifest.json", R"({"scenes": []})").empty();
        (void)written;
        return dir;
    }

    platform::SceneObject& AddObject(const std::string& name, platform::SceneObject* parent = nullptr) {
        return engine_.world.CreateObject(name, &(parent ? parent : canvas_)->transform());
    }

    platform::Image& AddImage(const std::string& name, platform::Vector2 at, platform::Vector2 size,
                              platform::Color color, platform::SceneObject* parent = nullptr) {
        platform::SceneObject& o = AddObject(name, parent);
        o.transform().SetSizeDelta(size);
        o.transform().SetAnchoredPosition(at);
        auto& image = o.AddComponent<platform::Image>();
        image.color = color;
        return image;
    }

    // A stand-in for the loading cover: a canvas above the scene's, filled by one black picture.
    platform::Image& AddCover() {
        platform::SceneObject& cover = engine_.world.CreateObject("Cover");
        cover.AddComponent<platform::Canvas>().sortingOrder = 20;
        platform::SceneObject& black = engine_.world.CreateObject("Black", &cover.transform());
        black.transform().SetSizeDelta({1280, 720});
        auto& image = black.AddComponent<platform::Image>();
        image.sprite = SpriteFile("black", files_.Write("black.svg",
            "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"64\" height=\"36\"><rect width=\"64\" "
            "height=\"36\" fill=\"#000000\"/></svg>"), 64, 36);
        return image;
    }

    SDL_Surface& Render() { return shooter_.Render(engine_); }
    // Colour at the picture pixel of anchored canvas position (x, y), rendering first.
    SDL_Color At(float x, float y) {
        const SDL_Surface& s = Render();
        return PixelAt(s, static_cast<int>(640 + x), static_cast<int>(360 - y));
    }

    TempDir files_;
    platform::Engine engine_;
    platform::SceneObject* canvas_ = nullptr;
    platform::sdl::Screenshotter shooter_;
};

constexpr SDL_Color kBlack{0, 0, 0, 255};
constexpr SDL_Color kWhite{255, 255, 255, 255};
constexpr SDL_Color kRed{255, 0, 0, 255};
constexpr SDL_Color kGreen{0, 255, 0, 255};
constexpr SDL_Color kBlue{0, 0, 255, 255};

}  // namespace sdltest
