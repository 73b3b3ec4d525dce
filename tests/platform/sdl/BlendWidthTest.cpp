#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "platform/sdl/BlendCopy.h"
#include "platform/sdl/BlendFill.h"
#include "platform/sdl/SdlHandles.h"

// The blends work four pixels at a time, or eight where the processor has AVX2: both ways must give what
// SDL's own blit and fill give, to the bit, over every length of row (the last pixels of a row go through
// a padded block) and every kind of block (wholly see-through, wholly opaque, partly, mixed).
using namespace platform::sdl;

namespace {

constexpr int kW = 80, kH = 8;

// Under the blends: every row different, alpha too.
SurfacePtr Under() {
    SurfacePtr s(SDL_CreateRGBSurfaceWithFormat(0, kW, kH, 32, SDL_PIXELFORMAT_ARGB8888));
    for (int y = 0; y < kH; ++y)
        for (int x = 0; x < kW; ++x)
            static_cast<Uint32*>(s->pixels)[y * s->pitch / 4 + x] =
                Uint32((x * 29 + y * 70) & 255) << 24 | Uint32((x * 7) & 255) << 16 | Uint32((x ^ (y * 31)) & 255) << 8 |
                Uint32((x * 3 + y * 50) & 255);
    return s;
}

// A picture in runs of eight pixels (so of two blocks of four as well): wholly see-through (a colour under
// the zero alpha all the same), wholly opaque, partly see-through, and all three mixed; each row shifted
// against the one above, so a row starts in each kind of run.
SurfacePtr Art(Uint32 format) {
    SurfacePtr s(SDL_CreateRGBSurfaceWithFormat(0, kW, kH, 32, format));
    for (int y = 0; y < kH; ++y)
        for (int x = 0; x < kW; ++x) {
            const int at = x + y * 3;
            int alpha = 0;
            switch ((at / 8) % 4) {
                case 0: alpha = 0; break;
                case 1: alpha = 255; break;
                case 2: alpha = 1 + (at * 37) % 254; break;
                default: alpha = at % 3 == 0 ? 0 : at % 3 == 1 ? 255 : (at * 53) % 256; break;
            }
            static_cast<Uint32*>(s->pixels)[y * s->pitch / 4 + x] = SDL_MapRGBA(
                s->format, Uint8((x * 37 + 11) & 255), Uint8((y * 53 + x) & 255), Uint8((x * y * 11 + 5) & 255), Uint8(alpha));
        }
    return s;
}

std::vector<Uint32> PixelsOf(const SDL_Surface& s) {
    const auto* p = static_cast<const Uint32*>(s.pixels);
    return {p, p + s.pitch / 4 * s.h};
}

const char* const kWidths[] = {", four at a time", ", eight at a time"};

// Runs `draw` over a fresh copy of `under` four pixels at a time, then eight where the processor can: the
// pictures made, the first four's.
template <class Draw>
std::vector<std::vector<Uint32>> EachWidth(const SDL_Surface& under, Draw draw) {
    std::vector<std::vector<Uint32>> made;
    for (const bool wide : {false, true}) {
        AllowWideBlends(wide);
        if (wide && !WideBlends()) break;
        SurfacePtr target(SDL_CreateRGBSurfaceWithFormat(0, under.w, under.h, 32, SDL_PIXELFORMAT_ARGB8888));
        std::memcpy(target->pixels, under.pixels, static_cast<std::size_t>(under.pitch) * under.h);
        draw(*target);
        made.push_back(PixelsOf(*target));
    }
    AllowWideBlends(true);
    return made;
}

class BlendWidthTest : public ::testing::Test {
protected:
    void TearDown() override {
        AllowWideBlends(true);
        if (!WideBlends()) GTEST_SKIP() << "no AVX2 on this processor: only the four-pixel blends were checked";
    }
    SurfacePtr under_ = Under();
};

TEST_F(BlendWidthTest, EveryRowLengthBlendsAsSdlsOwnBlitEitherWidth) {
    struct Case {
        const char* name;
        Uint32 format;
        SDL_Color mod;
        CopyRounding rounding;
    };
    const Case cases[] = {
        {"plain", SDL_PIXELFORMAT_ABGR8888, {255, 255, 255, 255}, CopyRounding::Fast},
        {"faded", SDL_PIXELFORMAT_ABGR8888, {255, 255, 255, 128}, CopyRounding::General},
        {"tinted", SDL_PIXELFORMAT_ABGR8888, {90, 200, 30, 255}, CopyRounding::General},
        {"tinted and faded", SDL_PIXELFORMAT_ABGR8888, {200, 7, 99, 254}, CopyRounding::General},
        {"in the target's layout, faded", SDL_PIXELFORMAT_ARGB8888, {255, 255, 255, 77}, CopyRounding::General},
        {"in the target's layout, tinted and faded", SDL_PIXELFORMAT_ARGB8888, {31, 250, 128, 200}, CopyRounding::General},
    };
    const SDL_Rect clip{0, 0, kW, kH};
    for (const Case& c : cases) {
        const SurfacePtr art = Art(c.format);
        SDL_SetSurfaceBlendMode(art.get(), SDL_BLENDMODE_BLEND);
        SDL_SetSurfaceColorMod(art.get(), c.mod.r, c.mod.g, c.mod.b);
        SDL_SetSurfaceAlphaMod(art.get(), c.mod.a);
        for (int length = 1; length <= 40; ++length)
            for (const int start : {0, 5}) {
                // One row of each of the picture's rows, at its own place in the target.
                SDL_Rect from{start, 0, length, kH};
                SurfacePtr sdl(SDL_CreateRGBSurfaceWithFormat(0, kW, kH, 32, SDL_PIXELFORMAT_ARGB8888));
                std::memcpy(sdl->pixels, under_->pixels, static_cast<std::size_t>(under_->pitch) * kH);
                SDL_Rect at{3, 0, length, kH};
                ASSERT_EQ(SDL_BlitSurface(art.get(), &from, sdl.get(), &at), 0);
                const auto made = EachWidth(*under_, [&](SDL_Surface& target) {
                    ASSERT_TRUE(BlendCopy(target, clip, art->pixels, art->pitch, c.format, from, 3, 0, c.mod, c.rounding));
                });
                const std::string where = std::string(c.name) + ", " + std::to_string(length) + " pixels from " +
                                          std::to_string(start);
                for (std::size_t w = 0; w < made.size(); ++w) ASSERT_EQ(made[w], PixelsOf(*sdl)) << where << kWidths[w];
            }
    }
}

TEST_F(BlendWidthTest, AStretchedCopyIsTheSameEitherWidth) {
    const SurfacePtr art = Art(SDL_PIXELFORMAT_ABGR8888);
    std::vector<Uint32> row;
    // Widths on either side of a block of eight, scaled up and down, plain and faded.
    const SDL_Rect sizes[] = {{1, 0, 7, 5}, {2, 1, 9, 7}, {0, 0, 61, 7}, {4, 2, 23, 3}, {0, 0, 79, 8}};
    for (const SDL_Rect& to : sizes)
        for (const SDL_Color mod : {SDL_Color{255, 255, 255, 255}, SDL_Color{90, 200, 30, 150}}) {
            const CopyRounding rounding = mod.a == 255 ? CopyRounding::Fast : CopyRounding::General;
            const auto made = EachWidth(*under_, [&](SDL_Surface& target) {
                ASSERT_TRUE(BlendStretched(target, {0, 0, kW, kH}, art->pixels, art->pitch, SDL_PIXELFORMAT_ABGR8888,
                                           kW, kH, to, to, mod, rounding, row));
            });
            for (std::size_t w = 1; w < made.size(); ++w)
                EXPECT_EQ(made[w], made[0]) << to.w << " × " << to.h << ", alpha " << int(mod.a);
        }
}

TEST_F(BlendWidthTest, AFillOfEveryRowLengthIsSdlsOwnEitherWidth) {
    SurfacePtr sdl(SDL_CreateRGBSurfaceWithFormat(0, kW, kH, 32, SDL_PIXELFORMAT_ARGB8888));
    const RendererPtr renderer(SDL_CreateSoftwareRenderer(sdl.get()));
    SDL_SetRenderDrawBlendMode(renderer.get(), SDL_BLENDMODE_BLEND);
    for (const SDL_Color colour : {SDL_Color{18, 12, 24, 153}, SDL_Color{255, 0, 255, 1}, SDL_Color{200, 7, 99, 254}})
        for (int length = 1; length <= 40; ++length) {
            const SDL_Rect rect{kW - 3 - length, 1, length, 6};
            std::memcpy(sdl->pixels, under_->pixels, static_cast<std::size_t>(under_->pitch) * kH);
            SDL_SetRenderDrawColor(renderer.get(), colour.r, colour.g, colour.b, colour.a);
            SDL_RenderFillRect(renderer.get(), &rect);
            SDL_RenderFlush(renderer.get());
            const auto made = EachWidth(*under_, [&](SDL_Surface& target) { ASSERT_TRUE(BlendFill(target, rect, colour)); });
            for (std::size_t w = 0; w < made.size(); ++w)
                ASSERT_EQ(made[w], PixelsOf(*sdl)) << "alpha " << int(colour.a) << ", " << length << " pixels" << kWidths[w];
        }
}

}  // namespace
