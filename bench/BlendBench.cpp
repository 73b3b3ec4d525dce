#include <benchmark/benchmark.h>

#include <SDL.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <numbers>
#include <utility>
#include <vector>

#include "platform/sdl/BlendCopy.h"
#include "platform/sdl/BlendFill.h"
#include "platform/sdl/SdlHandles.h"

// The blends the recipe book's frames are made of, one at a time into a 1280 × 720 target: its panel and
// pages (see-through corners, a soft rim, an opaque body), its slots drawn a fraction smaller than their
// rasters, a page turning, the pulsing button, the dim; and the end screen's sunburst.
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

// A sunburst: sixteen rays from the middle, opaque, with soft edges, and wholly see-through between them.
sdl::SurfacePtr Rays(int size) {
    sdl::SurfacePtr s(SDL_CreateRGBSurfaceWithFormat(0, size, size, 32, SDL_PIXELFORMAT_ABGR8888));
    const double middle = size / 2.0;
    for (int y = 0; y < size; ++y) {
        auto* row = reinterpret_cast<Uint32*>(static_cast<Uint8*>(s->pixels) + y * s->pitch);
        for (int x = 0; x < size; ++x) {
            // Where the pixel lies between the middle of a ray (0) and the middle of a gap (1).
            const double turn = std::atan2(y - middle, x - middle) / (2 * std::numbers::pi) * 16;
            const double off = std::abs(turn - std::round(turn)) * 2;
            const int alpha = std::clamp(static_cast<int>((0.6 - off) * 255 / 0.1), 0, 255);
            row[x] = static_cast<Uint32>(alpha) << 24 | 0x30c0f0u;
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

// Each blend is set up once and drawn by `Draw()` over and over.
struct Copy {
    Copy(int w, int h, SDL_Color mod, sdl::CopyRounding rounding)
        : Copy(Panel(w, h, 12), mod, rounding) {}
    Copy(sdl::SurfacePtr picture, SDL_Color mod, sdl::CopyRounding rounding)
        : panel(std::move(picture)), w(panel->w), h(panel->h), mod(mod), rounding(rounding) {}
    void Draw() {
        sdl::BlendCopy(*target.surface, target.clip, panel->pixels, panel->pitch, SDL_PIXELFORMAT_ABGR8888, {0, 0, w, h},
                       100, 0, mod, rounding);
    }
    double Pixels() const { return static_cast<double>(w) * h; }
    Target target;
    sdl::SurfacePtr panel;
    int w, h;
    SDL_Color mod;
    sdl::CopyRounding rounding;
};

struct Stretched {
    Stretched(int w, int h, int toW, int toH, SDL_Color mod, sdl::CopyRounding rounding)
        : panel(Panel(w, h, 12)), w(w), h(h), to{100, 60, toW, toH}, mod(mod), rounding(rounding) {}
    void Draw() {
        sdl::BlendStretched(*target.surface, target.clip, panel->pixels, panel->pitch, SDL_PIXELFORMAT_ABGR8888, w, h,
                            to, to, mod, rounding, row);
    }
    double Pixels() const { return static_cast<double>(to.w) * to.h; }
    Target target;
    sdl::SurfacePtr panel;
    int w, h;
    SDL_Rect to;
    SDL_Color mod;
    sdl::CopyRounding rounding;
    std::vector<Uint32> row;
};

struct Dim {
    void Draw() { sdl::BlendFill(*target.surface, target.clip, {18, 12, 24, 153}); }
    double Pixels() const { return 1280.0 * 720; }
    Target target;
};

// The blend as the processor takes it.
template <class Blend>
void Measure(benchmark::State& state, Blend blend) {
    for (auto _ : state) blend.Draw();
    state.counters["Mpixels/s"] = benchmark::Counter(blend.Pixels(), benchmark::Counter::kIsIterationInvariantRate);
}

// The blend four pixels at a time and eight, in turn draw by draw (the machine is noisy), the first of the
// two changing each time: the median of each and eight's over four's. Where the processor has no AVX2 there
// is nothing to compare.
template <class Blend>
void FourAgainstEight(benchmark::State& state, Blend blend) {
    if (!sdl::WideBlends()) {
        state.SkipWithError("four pixels at a time only on this processor");
        return;
    }
    using Clock = std::chrono::steady_clock;
    std::vector<double> four, eight;
    bool eightFirst = false;
    for (auto _ : state) {
        double both = 0;
        for (const bool wide : {eightFirst, !eightFirst}) {
            sdl::AllowWideBlends(wide);
            const auto start = Clock::now();
            blend.Draw();
            const double seconds = std::chrono::duration<double>(Clock::now() - start).count();
            (wide ? eight : four).push_back(seconds);
            both += seconds;
        }
        eightFirst = !eightFirst;
        state.SetIterationTime(both);
    }
    sdl::AllowWideBlends(true);
    const auto median = [](std::vector<double>& times) {
        std::nth_element(times.begin(), times.begin() + static_cast<std::ptrdiff_t>(times.size() / 2), times.end());
        return times[times.size() / 2];
    };
    const double fourMedian = median(four), eightMedian = median(eight);
    state.counters["four_us"] = fourMedian * 1e6;
    state.counters["eight_us"] = eightMedian * 1e6;
    state.counters["eight/four"] = eightMedian / fourMedian;
}

// The end screen's spinning sunburst, upright (see-through between its rays), and faded.
Copy Sunburst() { return {Rays(720), kPlain, sdl::CopyRounding::Fast}; }
Copy SunburstFaded() { return {Rays(720), {255, 255, 255, 128}, sdl::CopyRounding::General}; }
Copy PanelPlain() { return {954, 594, kPlain, sdl::CopyRounding::Fast}; }
Copy PageFaded() { return {450, 558, {255, 255, 255, 200}, sdl::CopyRounding::General}; }
Stretched SlotALittleSmaller() { return {245, 184, 244, 183, kPlain, sdl::CopyRounding::Fast}; }
Stretched PageTurning() { return {450, 558, 400, 558, kPlain, sdl::CopyRounding::Fast}; }
Stretched ButtonPulsing() { return {300, 120, 315, 126, {255, 255, 255, 230}, sdl::CopyRounding::General}; }

#define BLEND_BENCH(name, make)                                                                           \
    void BM_##name(benchmark::State& state) { Measure(state, make); }                                    \
    void BM_##name##_FourAgainstEight(benchmark::State& state) { FourAgainstEight(state, make); }        \
    BENCHMARK(BM_##name)->Unit(benchmark::kMicrosecond);                                                 \
    BENCHMARK(BM_##name##_FourAgainstEight)->UseManualTime()->Unit(benchmark::kMicrosecond)

BLEND_BENCH(Sunburst, Sunburst());
BLEND_BENCH(SunburstFaded, SunburstFaded());
BLEND_BENCH(PanelPlain, PanelPlain());
BLEND_BENCH(PageFaded, PageFaded());
BLEND_BENCH(SlotALittleSmaller, SlotALittleSmaller());
BLEND_BENCH(PageTurning, PageTurning());
BLEND_BENCH(ButtonPulsing, ButtonPulsing());
BLEND_BENCH(Dim, Dim());

}  // namespace
