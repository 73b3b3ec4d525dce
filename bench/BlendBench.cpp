#include <benchmark/benchmark.h>

#include <SDL.h>

#include <algorithm>
#include <vector>

#include "platform/sdl/BlendCopy.h"
#include "platform/sdl/BlendFill.h"
#include "platform/sdl/SdlHandles.h"

// The blends the recipe book's frames are made of, one at a time into a 1280 × 720 target: its panel and
// pages (see-through corners, a soft rim, an opaque body), its slots drawn a fraction smaller than their
// rasters, a page turning, the pulsing button, the dim.
namespace {

using namespace platform;

// A rounded panel in the rasteriser's layout: wholly see-through outside its corners, a rim fading in over
// `rim` pixels, opaque inside, with a colour that changes from pixel to pixel.
sdl::SurfacePtr Panel(int w, int h, int rim) {
    sdl::SurfacePtr s(SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_ABGR8888));
    const int radius = std::min(w, h) / 8;
    for (int y = 0; y < h; ++y) {
        auto* row = reinterpret_cast<Uint32*>(static_cast<Uint8*>(s->pixels) + y * s->pitch);
        for (int x = 0; x < w; ++x) {
            const int dx = std::max({radius - x, x - (w - 1 - radius), 0});
            const int dy = std::max({radius - y, y - (h - 1 - radius), 0});
            const int inside = std::min({x, y, w - 1 - x, h - 1 - y});
            int alpha = inside >= rim ? 255 : inside * 255 / rim;
            if (dx * dx + dy * dy > radius * radius) alpha = 0;
            row[x] = static_cast<Uint32>(alpha) << 24 | static_cast<Uint32>((x * 3) & 255) << 16 |
                     static_cast<Uint32>((y * 5) & 255) << 8 | static_cast<Uint32>((x + y) & 255);
        }
    }
    return s;
}

struct Target {
    Target() : surface(SDL_CreateRGBSurfaceWithFormat(0, 1280, 720, 32, SDL_PIXELFORMAT_ARGB8888)) {
        SDL_FillRect(surface.get(), nullptr, 0xff806040);
    }
    sdl::SurfacePtr surface;
    const SDL_Rect clip{0, 0, 1280, 720};
};

constexpr SDL_Color kPlain{255, 255, 255, 255};

void Copy(benchmark::State& state, int w, int h, SDL_Color mod, sdl::CopyRounding rounding) {
    Target target;
    const sdl::SurfacePtr panel = Panel(w, h, 12);
    for (auto _ : state)
        sdl::BlendCopy(*target.surface, target.clip, panel->pixels, panel->pitch, SDL_PIXELFORMAT_ABGR8888, {0, 0, w, h},
                       100, 60, mod, rounding);
    state.counters["Mpixels/s"] = benchmark::Counter(static_cast<double>(w) * h, benchmark::Counter::kIsIterationInvariantRate);
}

void Stretched(benchmark::State& state, int w, int h, int toW, int toH, SDL_Color mod, sdl::CopyRounding rounding) {
    Target target;
    const sdl::SurfacePtr panel = Panel(w, h, 12);
    std::vector<Uint32> row;
    const SDL_Rect to{100, 60, toW, toH};
    for (auto _ : state)
        sdl::BlendStretched(*target.surface, target.clip, panel->pixels, panel->pitch, SDL_PIXELFORMAT_ABGR8888, w, h,
                            to, to, mod, rounding, row);
    state.counters["Mpixels/s"] = benchmark::Counter(static_cast<double>(toW) * toH, benchmark::Counter::kIsIterationInvariantRate);
}

void BM_PanelPlain(benchmark::State& state) { Copy(state, 954, 594, kPlain, sdl::CopyRounding::Fast); }
void BM_PageFaded(benchmark::State& state) { Copy(state, 450, 558, {255, 255, 255, 200}, sdl::CopyRounding::General); }
void BM_SlotALittleSmaller(benchmark::State& state) {
    Stretched(state, 245, 184, 244, 183, kPlain, sdl::CopyRounding::Fast);
}
void BM_PageTurning(benchmark::State& state) { Stretched(state, 450, 558, 400, 558, kPlain, sdl::CopyRounding::Fast); }
void BM_ButtonPulsing(benchmark::State& state) {
    Stretched(state, 300, 120, 315, 126, {255, 255, 255, 230}, sdl::CopyRounding::General);
}
void BM_Dim(benchmark::State& state) {
    Target target;
    for (auto _ : state) sdl::BlendFill(*target.surface, target.clip, {18, 12, 24, 91});
    state.counters["Mpixels/s"] = benchmark::Counter(1280.0 * 720, benchmark::Counter::kIsIterationInvariantRate);
}

BENCHMARK(BM_PanelPlain)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_PageFaded)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_SlotALittleSmaller)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_PageTurning)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_ButtonPulsing)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_Dim)->Unit(benchmark::kMicrosecond);

}  // namespace
