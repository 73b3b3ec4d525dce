/*
 * Times two ways of drawing the same picture and turns the result into an exit code. Layout and
 * WriteContent are the shared source of positions, tints and art: SpriteScene turns them into
 * engine objects, BareLoop into a flat list of SDL draws. Each side draws into a Target of its
 * own. After a warm-up that creates the textures, main alternates the two frames, collects a time
 * for each, and compares the medians.
 */
#include <SDL.h>
#include <SDL_image.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "platform/core/Log.h"
#include "platform/engine/Engine.h"
#include "platform/sdl/FrameRenderer.h"
#include "platform/sdl/SdlHandles.h"
#include "platform/sdl/SdlLibraries.h"
#include "platform/ui/Camera.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Image.h"
#include "support/AllocationCounter.h"

// 300 sprites drawn by our renderer from the scene, against the same 300 textures drawn by a bare loop of
// SDL calls, on the software renderer (no display needed). The program fails when our frame costs more
// than 1.3 times the bare one, or allocates.
namespace {

using namespace platform;

// 300 sprites in 20 columns make 15 rows, and 30 pictures mean each texture is drawn ten times a
// frame.
constexpr int kSprites = 300, kColumns = 20, kArt = 30, kSide = 64;
constexpr double kAllowedRatio = 1.3;

struct Placed {
    int art;
    Vector2 at;  // anchored canvas position, one unit a pixel
    Color tint;
};

// Positions have their origin at the canvas centre with y upwards. Sprite 21 is in column 1, row
// 1: x = 60 - 570 = -510, y = 320 - 45 = 275, with red 0.98, blue 0.91 and alpha 0.8. The steps of
// 60 and 45 are smaller than the 64-pixel side, so neighbours overlap and both sides must draw in
// index order.
std::vector<Placed> Layout() {
    std::vector<Placed> out;
    for (int i = 0; i < kSprites; ++i) {
        const int column = i % kColumns, row = i / kColumns;
        out.push_back({i % kArt,
                       {static_cast<float>(column * 60 - 570), static_cast<float>(320 - row * 45)},
                       {1.0f - 0.02f * static_cast<float>(i % 20), 1,
                        0.7f + 0.01f * static_cast<float>(i % 30), i % 3 ? 1.0f : 0.8f}});
    }
    return out;
}

// Runs once for the scene and once for the bare loop; the second run rewrites the same files with
// the same content.
std::filesystem::path WriteContent() {
    const auto dir = std::filesystem::temp_directory_path() / "kitchen-sdl-draw-bench";
    std::filesystem::create_directories(dir / "sprites");
    std::ofstream(dir / "manifest.json") << R"({"scenes": []})";
    for (int i = 0; i < kArt; ++i) {
        // Room for '#', six hex digits and the terminating zero. The remainders by 256 keep each
        // channel to two digits: i = 1 gives 37, 91, 53, so "#255b35".
        char colour[8];
        std::snprintf(colour, sizeof colour, "#%02x%02x%02x", (i * 37) % 256, (i * 91) % 256, (i * 53) % 256);
        std::ofstream(dir / "sprites" / ("art" + std::to_string(i) + ".svg"))
            << "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"64\" height=\"64\">"
            << "<rect x=\"4\" y=\"4\" width=\"56\" height=\"56\" rx=\"12\" fill=\"" << colour << "\"/>"
            << "<circle cx=\"32\" cy=\"32\" r=\"14\" fill=\"#ffffff\" fill-opacity=\"0.6\"/></svg>";
    }
    return dir;
}

// Member order matters: the libraries are built first and destroyed last, and the renderer goes
// before the surface it draws into.
struct Target {
    Target() : libraries(0) {
        surface.reset(SDL_CreateRGBSurfaceWithFormat(0, 1280, 720, 32, SDL_PIXELFORMAT_ARGB8888));
        renderer.reset(SDL_CreateSoftwareRenderer(surface.get()));
    }
    sdl::SdlLibraries libraries;
    sdl::SurfacePtr surface;
    sdl::RendererPtr renderer;
};

struct SpriteScene {
    // Config writes the art before the engine is constructed on that directory, so the files exist
    // when sprites are looked up.
    SpriteScene() : engine(Config()) {
        SceneObject& camera = engine.world.CreateObject("Main Camera");
        camera.AddComponent<Camera>();
        camera.transform().localPosition = {0, 0, -10};
        SceneObject& canvas = engine.world.CreateObject("Canvas");
        canvas.AddComponent<Canvas>();
        // Rows of sprites under the canvas, as a scene's panels hold their items.
        std::vector<SceneObject*> rows;
        const std::vector<Placed> placed = Layout();
        for (std::size_t i = 0; i < placed.size(); ++i) {
            // A new row starts at every 20th sprite, so rows.back() is the parent of the current
            // one.
            if (i % kColumns == 0) rows.push_back(&engine.world.CreateObject("Row", &canvas.transform()));
            SceneObject& o = engine.world.CreateObject("Sprite", &rows.back()->transform());
            o.transform().SetSizeDelta({kSide, kSide});
            o.transform().SetAnchoredPosition(placed[i].at);
            auto& image = o.AddComponent<Image>();
            image.sprite = engine.assets.FindSprite("art" + std::to_string(placed[i].art));
            image.color = placed[i].tint;
        }
    }
    static EngineConfig Config() {
        EngineConfig c;
        c.contentDir = WriteContent();
        return c;
    }
    Engine engine;
};

// The bare loop: the same textures and rectangles, drawn with nothing but SDL calls.
struct BareLoop {
    // The texture pointer is borrowed from BareLoop::art, which owns it and must outlive the draw.
    struct Draw {
        SDL_Texture* texture;
        SDL_FRect dst;
        SDL_Color tint;
    };

    explicit BareLoop(SDL_Renderer* r) : renderer(r) {
        const std::filesystem::path content = WriteContent();
        for (int i = 0; i < kArt; ++i) {
            const auto file = content / "sprites" / ("art" + std::to_string(i) + ".svg");
            // The surface can go at the end of each pass, since the texture holds its own copy of
            // the pixels.
            sdl::SurfacePtr surface(IMG_Load(file.string().c_str()));
            art.emplace_back(SDL_CreateTextureFromSurface(r, surface.get()));
            SDL_SetTextureBlendMode(art.back().get(), SDL_BLENDMODE_BLEND);
            SDL_SetTextureScaleMode(art.back().get(), SDL_ScaleModeLinear);
        }
        // Adding 0.5 rounds to nearest: 0.98 becomes 250, where plain truncation would give 249.
        // Inputs must lie in 0 to 1.
        const auto byte = [](float v) { return static_cast<Uint8>(v * 255 + 0.5f); };
        for (const Placed& p : Layout()) {
            // Turns a centre position with y upwards into a top-left corner with y downwards:
            // (-570, 320) becomes (38, 8) on the 1280 by 720 target.
            draws.push_back({art[static_cast<std::size_t>(p.art)].get(),
                             {640 + p.at.x - kSide / 2.0f, 360 - p.at.y - kSide / 2.0f, kSide, kSide},
                             {byte(p.tint.r), byte(p.tint.g), byte(p.tint.b), byte(p.tint.a)}});
        }
    }

    void Frame() const {
        SDL_SetRenderDrawColor(renderer, 0, 0, 0, 255);
        SDL_RenderClear(renderer);
        for (const Draw& d : draws) {
            // Tint is state of the texture, and textures are shared, so it is set before each
            // copy: sprites 0 and 30 use the same art with red 1.0 and 0.8.
            SDL_SetTextureColorMod(d.texture, d.tint.r, d.tint.g, d.tint.b);
            SDL_SetTextureAlphaMod(d.texture, d.tint.a);
            SDL_RenderCopyF(renderer, d.texture, nullptr, &d.dst);
        }
        SDL_RenderPresent(renderer);
    }

    SDL_Renderer* renderer;
    std::vector<sdl::TexturePtr> art;
    std::vector<Draw> draws;
};

// Takes a copy so the caller's order stays as it was. An even count gives the upper of the two
// middle values; the vector must not be empty.
double Median(std::vector<double> v) {
    std::sort(v.begin(), v.end());
    return v[v.size() / 2];
}

}  // namespace

// Our frame and the bare one take turns, frame by frame, so both see the same machine: a noisy neighbour
// slows both alike instead of whichever ran second.
int main(int argc, char** argv) {
    const int frames = argc > 1 ? std::atoi(argv[1]) : 3000;
    Log::SetStderr(false);
    Target ourTarget, bareTarget;
    SpriteScene scene;
    sdl::FrameRenderer frame(ourTarget.renderer.get());
    BareLoop bare(bareTarget.renderer.get());
    for (int i = 0; i < 10; ++i) {  // every texture made
        frame.Draw(scene.engine);
        bare.Frame();
    }
    using Clock = std::chrono::steady_clock;
    std::vector<double> ours, bares;
    // Reserved up front, because a push_back that grew the vector would be counted as an
    // allocation in the loop below.
    ours.reserve(static_cast<std::size_t>(frames));
    bares.reserve(static_cast<std::size_t>(frames));
    // The count spans the whole loop, the bare frames included.
    const std::size_t before = support::Allocations();
    for (int i = 0; i < frames; ++i) {
        const auto t0 = Clock::now();
        frame.Draw(scene.engine);
        // SDL may queue draws until the present, so it belongs inside our time, as it does in the
        // bare Frame.
        SDL_RenderPresent(ourTarget.renderer.get());
        const auto t1 = Clock::now();
        bare.Frame();
        const auto t2 = Clock::now();
        ours.push_back(std::chrono::duration<double, std::micro>(t1 - t0).count());
        bares.push_back(std::chrono::duration<double, std::micro>(t2 - t1).count());
    }
    const double allocs = static_cast<double>(support::Allocations() - before) / frames;
    const double ratio = Median(ours) / Median(bares);
    std::printf("%d sprites, %d interleaved frames: ours %.1f us, bare SDL %.1f us (medians), ratio %.3f (at most %.1f), "
                "%.2f allocations a frame\n",
                kSprites, frames, Median(ours), Median(bares), ratio, kAllowedRatio, allocs);
    // A ratio of exactly 1.3 passes. A single allocation in 3000 frames prints as 0.00 but still
    // fails, since the unrounded value is compared with zero.
    return ratio <= kAllowedRatio && allocs == 0 ? 0 : 1;
}
