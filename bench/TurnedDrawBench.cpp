#include <SDL.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <numbers>
#include <vector>

#include "platform/sdl/BlendCopy.h"
#include "platform/sdl/QuadPainter.h"
#include "platform/sdl/SdlHandles.h"
#include "support/AllocationCounter.h"

// Turned pictures drawn on a 1280 × 720 software target by the painter that blends them into the pixels
// itself, against the same draws made by SDL (SDL_RenderCopyEx), interleaved draw by draw, at the sizes the
// game turns: the cutting step's knife (also drawn scaled, as while it pops in), the book's arrow, the green
// salad's faded bowl, and the end screen's sunburst as it would be turned without its turned rasters.
// Prints the medians and their ratio; fails when ours allocates or gives other pixels than SDL's.
namespace {

using namespace platform;
using namespace platform::sdl;

constexpr int kW = 1280, kH = 720;

struct Case {
    const char* name;
    int w, h;
    float scale;  // drawn at this times the picture's size
    Uint8 alpha;
};
constexpr Case kCases[] = {{"knife 120x340", 120, 340, 1, 255},
                           {"arrow 110x110", 110, 110, 1, 255},
                           {"salad 388x388, faded", 388, 388, 1, 180},
                           {"knife popping, at 0.93", 120, 340, 0.93f, 255},
                           {"sunburst 720x720", 720, 720, 1, 255}};

// Art as the rasteriser gives it: an opaque rounded body in bands of flat colour with a soft edge,
// see-through outside it.
SurfacePtr Art(int w, int h) {
    SurfacePtr s(SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_ABGR8888));
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            const double dx = (x + 0.5 - w / 2.0) / (w / 2.0), dy = (y + 0.5 - h / 2.0) / (h / 2.0);
            const double edge = (1 - std::sqrt(dx * dx * dx * dx + dy * dy * dy * dy)) * std::min(w, h) / 2;
            const int a = std::clamp(static_cast<int>(edge * 255), 0, 255);
            static_cast<Uint32*>(s->pixels)[y * s->pitch / 4 + x] = SDL_MapRGBA(
                s->format, y / 24 % 2 ? 230 : 90, y / 24 % 3 ? 180 : 40, 120, static_cast<Uint8>(a));
        }
    return s;
}

TexturePtr Texture(SDL_Renderer* renderer, SDL_Surface& art) {
    TexturePtr t(ReadableTexture(renderer, art));
    SetBlendedAndFiltered(t.get());
    return t;
}

// The map that draws a local rectangle centred on the origin turned `degrees` about window point `at`.
Affine2 Turned(double degrees, Vector2 at) {
    const double radians = degrees * std::numbers::pi / 180;
    const auto c = static_cast<float>(std::cos(radians)), s = static_cast<float>(std::sin(radians));
    return Affine2::Through(at, {at.x + c, at.y + s}, {at.x + s, at.y - c});
}

double Median(std::vector<double> v) {
    std::sort(v.begin(), v.end());
    return v[v.size() / 2];
}

}  // namespace

int main(int argc, char** argv) {
    const int draws = argc > 1 ? std::atoi(argv[1]) : 200;
    SurfacePtr sdlTarget(SDL_CreateRGBSurfaceWithFormat(0, kW, kH, 32, SDL_PIXELFORMAT_ARGB8888));
    SurfacePtr ourTarget(SDL_CreateRGBSurfaceWithFormat(0, kW, kH, 32, SDL_PIXELFORMAT_ARGB8888));
    RendererPtr sdlRenderer(SDL_CreateSoftwareRenderer(sdlTarget.get()));
    RendererPtr ourRenderer(SDL_CreateSoftwareRenderer(ourTarget.get()));
    QuadPainter sdlPainter(sdlRenderer.get());
    QuadPainter ourPainter(ourRenderer.get(), ourTarget.get());
    bool failed = false;
    for (const Case& c : kCases) {
        const SurfacePtr art = Art(c.w, c.h);
        const TexturePtr sdlTexture = Texture(sdlRenderer.get(), *art);
        const TexturePtr ourTexture = Texture(ourRenderer.get(), *art);
        const QuadPainter::Rect rect{-c.w * c.scale / 2, -c.h * c.scale / 2, c.w * c.scale, c.h * c.scale};
        const SDL_Color tint{255, 255, 255, c.alpha};
        using Clock = std::chrono::steady_clock;
        std::vector<double> sdl, ours;
        std::size_t allocations = 0;
        bool same = true;
        // A new angle every draw, a little over a degree apart, as a turning sprite's.
        const auto toWindow = [](int i) { return Turned(-60 + i * 1.37, {640.3f, 360.6f}); };
        for (int i = 0; i < draws; ++i)
            ourPainter.Draw(ourTexture.get(), toWindow(i), rect, tint);  // room made once
        for (int i = 0; i < draws; ++i) {
            for (SDL_Surface* s : {sdlTarget.get(), ourTarget.get()})
                std::memset(s->pixels, 90, std::size_t(s->pitch) * kH);
            const Clock::time_point t0 = Clock::now();
            sdlPainter.Draw(sdlTexture.get(), toWindow(i), rect, tint);
            SDL_RenderFlush(sdlRenderer.get());
            const Clock::time_point t1 = Clock::now();
            const std::size_t before = support::Allocations();
            ourPainter.Draw(ourTexture.get(), toWindow(i), rect, tint);
            SDL_RenderFlush(ourRenderer.get());
            allocations += support::Allocations() - before;
            const Clock::time_point t2 = Clock::now();
            sdl.push_back(std::chrono::duration<double, std::milli>(t1 - t0).count());
            ours.push_back(std::chrono::duration<double, std::milli>(t2 - t1).count());
            same = same &&
                   std::memcmp(sdlTarget->pixels, ourTarget->pixels, std::size_t(sdlTarget->pitch) * kH) == 0;
        }
        const double a = Median(sdl), b = Median(ours);
        std::printf(
            "%-22s %d draws: SDL %.3f ms, ours %.3f ms (medians), ratio %.2f, allocations %zu, pixels %s\n",
            c.name, draws, a, b, b / a, allocations, same ? "the same" : "DIFFER");
        failed = failed || allocations > 0 || !same;
    }
    return failed ? 1 : 0;
}
