#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <numbers>
#include <string>
#include <vector>

#include "platform/sdl/BlendTurned.h"
#include "platform/sdl/BlendCopy.h"
#include "platform/sdl/QuadPainter.h"
#include "platform/sdl/SdlHandles.h"
#include "platform/sdl/TextureLook.h"

using namespace platform;
using namespace platform::sdl;

namespace {

constexpr int kW = 256, kH = 192;
constexpr Uint32 kAbgr = SDL_PIXELFORMAT_ABGR8888, kArgb = SDL_PIXELFORMAT_ARGB8888;

// Every value of every channel under the picture, alpha too.
SurfacePtr Under() {
    SurfacePtr s(SDL_CreateRGBSurfaceWithFormat(0, kW, kH, 32, SDL_PIXELFORMAT_ARGB8888));
    for (int y = 0; y < kH; ++y)
        for (int x = 0; x < kW; ++x)
            static_cast<Uint32*>(s->pixels)[y * s->pitch / 4 + x] =
                Uint32(x) << 24 | Uint32(y) << 16 | Uint32(x ^ y) << 8 | Uint32((x + 3 * y) & 255);
    return s;
}

// A pattern through every alpha, 0 and 255 included, each pixel unlike its neighbours (or each `block` ×
// `block` square alike, as a shape's fill is), with a margin wholly see-through on two sides: a wrong sample,
// a wrong mix or a wrong blend shows in it.
SurfacePtr Art(int w, int h, Uint32 format, int block = 1) {
    SurfacePtr s(SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, format));
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            const bool margin = (x < 3 && w > 8) || (y > h - 4 && h > 8);
            const int u = x / block, v = y / block;
            const SDL_Rect px{x, y, 1, 1};
            SDL_FillRect(s.get(), &px,
                         SDL_MapRGBA(s->format, (u * 37) % 256, (v * 53) % 256, (u * v * 11) % 256,
                                     margin ? 0 : (u * 7 + v * 40) % 256));
        }
    return s;
}

// A texture as the game makes it on the software renderer: streaming, blended, filtered.
TexturePtr Texture(SDL_Renderer* renderer, SDL_Surface& art) {
    TexturePtr t(ReadableTexture(renderer, art));
    SetBlendedAndFiltered(t.get());
    return t;
}

// The pixels that differ, as "x,y" of the first few, or empty.
std::string Differences(const SDL_Surface& a, const SDL_Surface& b) {
    std::string out;
    int count = 0;
    for (int y = 0; y < kH; ++y)
        for (int x = 0; x < kW; ++x) {
            const Uint32 pa = static_cast<const Uint32*>(a.pixels)[y * a.pitch / 4 + x];
            const Uint32 pb = static_cast<const Uint32*>(b.pixels)[y * b.pitch / 4 + x];
            if (pa != pb && count++ < 4) out += std::to_string(x) + "," + std::to_string(y) + " ";
        }
    return count ? std::to_string(count) + " pixels, first at " + out : "";
}

class BlendTurnedTest : public ::testing::Test {
protected:
    BlendTurnedTest()
        : under_(Under()),
          sdl_(SDL_CreateRGBSurfaceWithFormat(0, kW, kH, 32, SDL_PIXELFORMAT_ARGB8888)),
          ours_(SDL_CreateRGBSurfaceWithFormat(0, kW, kH, 32, SDL_PIXELFORMAT_ARGB8888)),
          sdlRenderer_(SDL_CreateSoftwareRenderer(sdl_.get())),
          ourRenderer_(SDL_CreateSoftwareRenderer(ours_.get())) {}

    void Reset() {
        for (SDL_Surface* s : {sdl_.get(), ours_.get()})
            std::memcpy(s->pixels, under_->pixels, static_cast<std::size_t>(under_->pitch) * kH);
    }

    SurfacePtr under_, sdl_, ours_;
    RendererPtr sdlRenderer_, ourRenderer_;
    TurnRoom room_;
};

const double kAngles[] = {0, 90, -90, 180, 45, -135, 30, 0.004, 89.99, 179.5, -0.7, 12.5, 200.25, -71.3};

// Each angle above, then a sweep round the whole turn in uneven steps.
std::vector<double> Angles() {
    std::vector<double> angles(std::begin(kAngles), std::end(kAngles));
    for (double a = -180; a < 180; a += 13.7) angles.push_back(a);
    return angles;
}

TEST_F(BlendTurnedTest, ATurnedPictureIsWhatSdlsOwnTurnedCopyGives) {
    struct Case {
        const char* name;
        Uint32 format;
        int w, h;
        SDL_Color tint;
        SDL_FRect dst;  // as the game hands it to SDL: between pixels, a fraction over the picture's size
        bool clipped;
        int block = 1;
    };
    const SDL_Color plain{255, 255, 255, 255};
    const SDL_Color tinted{90, 200, 30, 254}, faded{255, 255, 255, 100};
    // clang-format off
    const Case cases[] = {
        {"plain", kAbgr, 40, 30, plain, {100.3f, 80.6f, 40.4f, 30.7f}, false},
        {"faded", kAbgr, 40, 30, faded, {100, 80, 40, 30}, false},
        {"tinted and faded", kAbgr, 40, 30, tinted, {60.5f, 70.2f, 40.9f, 30.1f}, false},
        {"in the target's layout, tinted", kArgb, 40, 30, {90, 200, 30, 77}, {100, 80, 40, 30}, false},
        {"in the target's layout, plain", kArgb, 40, 30, plain, {100.3f, 80.6f, 40.4f, 30.7f}, false},
        {"square, odd", kAbgr, 33, 33, plain, {120.5f, 90.5f, 33.5f, 33.5f}, false},
        {"tall and thin", kAbgr, 7, 50, plain, {30.2f, 40.9f, 7.3f, 50.2f}, false},
        {"two pixels", kAbgr, 2, 2, {255, 255, 255, 200}, {50, 50, 2, 2}, false},
        {"one pixel wide", kAbgr, 1, 5, plain, {50, 50, 1, 5}, false},
        {"over the top left", kAbgr, 40, 30, plain, {-15.5f, -12.2f, 40, 30}, false},
        {"over the bottom right, faded", kAbgr, 40, 30, faded, {236.7f, 170.1f, 40, 30}, false},
        {"clipped", kAbgr, 40, 30, plain, {40, 30, 40, 30}, true},
        {"clipped, tinted", kAbgr, 40, 30, {200, 7, 99, 254}, {40, 30, 40, 30}, true},
        {"in squares of one colour", kAbgr, 40, 30, plain, {100.3f, 80.6f, 40.4f, 30.7f}, false, 5},
        {"in squares of one colour, faded", kAbgr, 40, 30, faded, {100, 80, 40, 30}, false, 4},
        {"in squares of one colour, scaled", kAbgr, 40, 30, plain, {90.5f, 70.7f, 57.3f, 41.6f}, false, 6},
        // Drawn at another size, SDL stretches the picture first: a hair under its size is one pixel less.
        {"a hair under its size", kAbgr, 40, 30, plain, {100.3f, 80.6f, 39.9999f, 29.9999f}, false},
        {"scaled up", kAbgr, 40, 30, plain, {90.5f, 70.7f, 57.3f, 41.6f}, false},
        {"scaled down, faded", kAbgr, 40, 30, faded, {100.5f, 80.2f, 23, 17}, false},
        {"scaled one way only, tinted", kAbgr, 40, 30, tinted, {100, 80, 40, 45}, false},
        {"scaled in the target's layout, plain", kArgb, 40, 30, plain, {100, 80, 61, 29}, false},
        {"scaled in the target's layout, tinted", kArgb, 40, 30, tinted, {100, 80, 61, 29}, false},
        {"scaled to a few pixels", kAbgr, 40, 30, plain, {100, 80, 3, 2}, false},
        {"scaled, over the top left", kAbgr, 40, 30, plain, {-20.5f, -15.2f, 50, 33}, false},
        {"scaled, clipped", kAbgr, 40, 30, plain, {40, 30, 47, 35}, true},
    };
    // clang-format on
    const SDL_Rect clip{52, 41, 25, 17};
    for (const Case& c : cases) {
        const SurfacePtr art = Art(c.w, c.h, c.format, c.block);
        const TexturePtr texture = Texture(sdlRenderer_.get(), *art);
        SDL_SetTextureColorMod(texture.get(), c.tint.r, c.tint.g, c.tint.b);
        SDL_SetTextureAlphaMod(texture.get(), c.tint.a);
        SDL_RenderSetClipRect(sdlRenderer_.get(), c.clipped ? &clip : nullptr);
        const bool isPlain = c.tint.r == 255 && c.tint.g == 255 && c.tint.b == 255 && c.tint.a == 255;
        const CopyRounding rounding = isPlain ? CopyRounding::Fast : CopyRounding::General;
        const SDL_Rect target = c.clipped ? clip : SDL_Rect{0, 0, kW, kH};
        const SDL_Rect visible = TextureLook::Of(*art).visible;
        for (const double angle : Angles())
            for (const bool mirrored : {false, true}) {
                if (angle == 0 && !mirrored) continue;  // not a turn: SDL copies it upright
                Reset();
                SDL_RenderCopyExF(sdlRenderer_.get(), texture.get(), nullptr, &c.dst, angle, nullptr,
                                  mirrored ? SDL_FLIP_VERTICAL : SDL_FLIP_NONE);
                SDL_RenderFlush(sdlRenderer_.get());
                const TurnedCopy turn{{static_cast<int>(c.dst.x), static_cast<int>(c.dst.y),
                                       static_cast<int>(c.dst.w), static_cast<int>(c.dst.h)},
                                      {c.dst.w / 2.0f, c.dst.h / 2.0f},
                                      angle,
                                      mirrored};
                ASSERT_TRUE(BlendTurned(*ours_, target, art->pixels, art->pitch, c.format, c.w, c.h, visible,
                                        turn, c.tint, rounding, room_))
                    << c.name;
                EXPECT_EQ(Differences(*sdl_, *ours_), "")
                    << c.name << ", " << angle << " degrees" << (mirrored ? ", mirrored" : "");
            }
    }
}

TEST_F(BlendTurnedTest, WhatItDoesNotTakeIsLeftUntouched) {
    const SurfacePtr art = Art(40, 30, kAbgr);
    const SurfacePtr otherLayout = Art(40, 30, SDL_PIXELFORMAT_RGBA8888);
    const SurfacePtr thin = Art(1, 30, kAbgr);
    const SDL_Rect all{0, 0, kW, kH}, picture{0, 0, 40, 30};
    const SDL_Color plain{255, 255, 255, 255};
    const TurnedCopy turn{{100, 80, 40, 30}, {20, 15}, 30, false};
    Reset();
    EXPECT_FALSE(BlendTurned(*ours_, all, otherLayout->pixels, otherLayout->pitch, SDL_PIXELFORMAT_RGBA8888,
                             40, 30, picture, turn, {9, 9, 9, 9}, CopyRounding::General, room_));
    // SDL stretches a picture one pixel across its own way.
    const TurnedCopy widened{{100, 80, 3, 30}, {1.5f, 15}, 30, false};
    EXPECT_FALSE(BlendTurned(*ours_, all, thin->pixels, thin->pitch, kAbgr, 1, 30, {0, 0, 1, 30}, widened,
                             plain, CopyRounding::Fast, room_));
    EXPECT_EQ(Differences(*under_, *ours_), "");
    const SurfacePtr otherTarget(SDL_CreateRGBSurfaceWithFormat(0, kW, kH, 32, kAbgr));
    EXPECT_FALSE(BlendTurned(*otherTarget, all, art->pixels, art->pitch, kAbgr, 40, 30, picture, turn, plain,
                             CopyRounding::Fast, room_));
}

// Through the painter, as the scene draws: a turn and a mirror from the map, the rectangle between pixels,
// inside a viewport and a clip. The painter that writes the pixels itself gives what SDL's drawing gives.
TEST_F(BlendTurnedTest, ThePainterTurnsAsSdlDoesInsideAViewportAndAClip) {
    QuadPainter sdlPainter(sdlRenderer_.get());
    QuadPainter ourPainter(ourRenderer_.get(), ours_.get());
    const SurfacePtr art = Art(40, 30, SDL_PIXELFORMAT_ABGR8888);
    const TexturePtr sdlTexture = Texture(sdlRenderer_.get(), *art);
    const TexturePtr ourTexture = Texture(ourRenderer_.get(), *art);
    const TextureLook look = TextureLook::Of(*art);  // its see-through margin is left out
    look.AttachTo(ourTexture.get());
    const SDL_Rect viewport{13, 9, 200, 150}, clip{20, 15, 120, 100};
    for (SDL_Renderer* r : {sdlRenderer_.get(), ourRenderer_.get()}) {
        SDL_RenderSetViewport(r, &viewport);
        SDL_RenderSetClipRect(r, &clip);
    }
    struct Case {
        double degrees;
        bool mirrored;
        SDL_Color tint;
        Vector2 centre;  // window pixels, inside the viewport
    };
    const Case cases[] = {
        {30, false, {255, 255, 255, 255}, {60.3f, 50.8f}},
        {-112.5, true, {255, 255, 255, 255}, {120.6f, 100.1f}},
        {0, true, {255, 255, 255, 140}, {30.5f, 20.5f}},
        {90, false, {90, 200, 30, 254}, {130, 110}},
        {200, true, {255, 255, 255, 255}, {25, 112}},
    };
    for (const Case& c : cases) {
        Reset();
        // Local y up; the picture's x axis turned `degrees` clockwise on the screen, its y axis the other way
        // round when mirrored.
        const double radians = c.degrees * std::numbers::pi / 180;
        const Vector2 x{static_cast<float>(std::cos(radians)), static_cast<float>(std::sin(radians))};
        const Vector2 y = c.mirrored ? Vector2{-x.y, x.x} : Vector2{x.y, -x.x};
        const Affine2 toWindow = Affine2::Through(c.centre, {c.centre.x + x.x, c.centre.y + x.y},
                                                  {c.centre.x + y.x, c.centre.y + y.y});
        const QuadPainter::Rect rect{-20.2f, -15.1f, 40.4f, 30.3f};
        sdlPainter.Draw(sdlTexture.get(), toWindow, rect, c.tint);
        ourPainter.Draw(ourTexture.get(), toWindow, rect, c.tint);
        SDL_RenderFlush(sdlRenderer_.get());
        SDL_RenderFlush(ourRenderer_.get());
        EXPECT_EQ(Differences(*sdl_, *ours_), "")
            << c.degrees << " degrees" << (c.mirrored ? ", mirrored" : "");
        EXPECT_NE(Differences(*under_, *ours_), "") << "drawn at all";
    }
}

}  // namespace
