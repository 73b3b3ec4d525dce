#include <gtest/gtest.h>

#include <cstdlib>
#include <vector>

#include "SdlTestSupport.h"
#include "platform/sdl/QuadPainter.h"
#include "platform/sdl/SdlHandles.h"
#include "platform/sdl/TextureLook.h"

using namespace platform;
using namespace platform::sdl;
using namespace sdltest;

namespace {

constexpr int kW = 64, kH = 48;

// Local space y up, one unit a pixel, over a 64 × 48 picture.
const Affine2 kToWindow{1, 0, 0, -1, 0, kH};

SurfacePtr Filled(Uint32 format, SDL_Color colour) {
    SurfacePtr s(SDL_CreateRGBSurfaceWithFormat(0, 16, 12, 32, format));
    SDL_FillRect(s.get(), nullptr, SDL_MapRGBA(s->format, colour.r, colour.g, colour.b, colour.a));
    return s;
}

// Opaque, and every pixel different from its neighbours: a picture a wrong blend or a wrong pixel shows in.
SurfacePtr Pattern(int w, int h, Uint32 format) {
    SurfacePtr s(SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, format));
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            const SDL_Rect px{x, y, 1, 1};
            SDL_FillRect(s.get(), &px, SDL_MapRGBA(s->format, (x * 37) % 256, (y * 53) % 256, (x * y * 11) % 256, 255));
        }
    return s;
}

class QuadPainterTest : public ::testing::Test {
protected:
    QuadPainterTest()
        : target_(SDL_CreateRGBSurfaceWithFormat(0, kW, kH, 32, SDL_PIXELFORMAT_ARGB8888)),
          renderer_(SDL_CreateSoftwareRenderer(target_.get())),
          painter_(renderer_.get()) {
        SurfacePtr under = Pattern(kW, kH, SDL_PIXELFORMAT_ARGB8888);
        under_.reset(SDL_CreateTextureFromSurface(renderer_.get(), under.get()));
        SDL_SetTextureBlendMode(under_.get(), SDL_BLENDMODE_NONE);
    }

    TexturePtr Texture(const SDL_Surface& surface) {
        TexturePtr t(SDL_CreateTextureFromSurface(renderer_.get(), const_cast<SDL_Surface*>(&surface)));
        SDL_SetTextureBlendMode(t.get(), SDL_BLENDMODE_BLEND);
        return t;
    }

    // The picture after drawing `texture` over the pattern.
    std::vector<Uint32> Picture(SDL_Texture* texture, const QuadPainter::Rect& rect, SDL_Color tint,
                                const Affine2& toWindow = kToWindow) {
        SDL_RenderCopy(renderer_.get(), under_.get(), nullptr, nullptr);
        painter_.Draw(texture, toWindow, rect, tint);
        SDL_RenderFlush(renderer_.get());
        const auto* pixels = static_cast<const Uint32*>(target_->pixels);
        return {pixels, pixels + kW * kH};
    }

    // The largest difference of one channel of one pixel.
    static int Off(const std::vector<Uint32>& a, const std::vector<Uint32>& b) {
        int most = 0;
        for (std::size_t i = 0; i < a.size(); ++i)
            for (int shift = 0; shift < 32; shift += 8)
                most = std::max(most, std::abs(int((a[i] >> shift) & 255) - int((b[i] >> shift) & 255)));
        return most;
    }

    SurfacePtr target_;
    RendererPtr renderer_;
    QuadPainter painter_;
    TexturePtr under_;
};

const QuadPainter::Rect kRects[] = {
    {10, 10, 16, 12},        // pixel for pixel
    {3.6f, 5.2f, 20.7f, 11.4f},  // between pixels, scaled
    {-10.5f, -4, 60, 70},    // over the edges
    {5, 5, 0.6f, 10},        // under a pixel wide
};

TEST_F(QuadPainterTest, AFlatTextureIsFilledWithTheBlendOfATintedCopy) {
    struct Case {
        SDL_Color colour, tint;
        int tolerance;
    };
    const Case cases[] = {
        {{30, 20, 40, 153}, {255, 255, 255, 153}, 0},  // a dim faded in
        {{30, 20, 40, 153}, {200, 100, 50, 255}, 0},
        {{10, 200, 30, 255}, {255, 255, 255, 255}, 0},
        {{10, 200, 30, 255}, {255, 255, 255, 90}, 0},
        {{255, 255, 255, 255}, {40, 80, 160, 200}, 0},  // a plain shape, tinted
        // Untinted, a see-through copy takes SDL's per-pixel fast path, which rounds its own way.
        {{30, 20, 40, 153}, {255, 255, 255, 255}, 1},
        {{30, 20, 40, 0}, {255, 255, 255, 255}, 0},
    };
    for (const Case& c : cases) {
        const SurfacePtr surface = Filled(SDL_PIXELFORMAT_RGBA32, c.colour);
        const TexturePtr copied = Texture(*surface);
        // The look says what the pixels are; the texture's own are never read.
        const TexturePtr filled = Texture(*Filled(SDL_PIXELFORMAT_RGBA32, {255, 0, 255, 255}));
        const TextureLook look = TextureLook::Of(*surface);
        ASSERT_TRUE(look.flat);
        look.AttachTo(filled.get());
        for (const QuadPainter::Rect& rect : kRects)
            EXPECT_LE(Off(Picture(copied.get(), rect, c.tint), Picture(filled.get(), rect, c.tint)), c.tolerance)
                << "colour alpha " << int(c.colour.a) << ", tint (" << int(c.tint.r) << ", " << int(c.tint.a)
                << "), rect at " << rect.x << ", " << rect.y << " size " << rect.width << " × " << rect.height;
    }
}

TEST_F(QuadPainterTest, AnOpaquePictureIsCopiedUnblendedOnlyWhenDrawnPlain) {
    const SurfacePtr art = Pattern(16, 12, SDL_PIXELFORMAT_RGBA32);
    const TexturePtr general = Texture(*art);
    const SurfacePtr converted(SDL_ConvertSurfaceFormat(art.get(), TextureLook::kOpaqueFormat, 0));
    const TexturePtr opaque = Texture(*converted);
    const TextureLook look = TextureLook::Of(*converted);
    ASSERT_TRUE(look.opaque);
    ASSERT_FALSE(look.flat);
    look.AttachTo(opaque.get());

    // In this order on one texture: a faded or turned draw after a plain one still blends.
    const SDL_Color tints[] = {{255, 255, 255, 255}, {255, 255, 255, 128}, {200, 100, 50, 255}, {255, 255, 255, 255}};
    const Affine2 turned{0, -1, -1, 0, 40, 30};
    for (const SDL_Color tint : tints) {
        for (const QuadPainter::Rect& rect : kRects)
            EXPECT_EQ(Off(Picture(general.get(), rect, tint), Picture(opaque.get(), rect, tint)), 0)
                << "tint (" << int(tint.r) << ", " << int(tint.a) << "), rect at " << rect.x << ", " << rect.y;
        EXPECT_EQ(Off(Picture(general.get(), kRects[0], tint, turned), Picture(opaque.get(), kRects[0], tint, turned)),
                  0)
            << "turned, tint (" << int(tint.r) << ", " << int(tint.a) << ")";
    }
}

TEST_F(QuadPainterTest, APictureWithASeeThroughMarginCopiesTheSamePixels) {
    // A picture in the middle of a wholly see-through margin whose colours are not black.
    SurfacePtr art = Pattern(16, 12, SDL_PIXELFORMAT_RGBA32);
    for (const SDL_Rect margin : {SDL_Rect{0, 0, 16, 3}, SDL_Rect{0, 3, 5, 9}, SDL_Rect{12, 3, 4, 9}})
        SDL_FillRect(art.get(), &margin, SDL_MapRGBA(art->format, 200, 90, 10, 0));
    const SDL_Rect soft{6, 5, 3, 3};
    SDL_FillRect(art.get(), &soft, SDL_MapRGBA(art->format, 20, 90, 210, 100));
    const TextureLook look = TextureLook::Of(*art);
    ASSERT_EQ(look.visible.x, 5);
    ASSERT_EQ(look.visible.y, 3);
    ASSERT_EQ(look.visible.w, 7);
    ASSERT_EQ(look.visible.h, 9);
    const TexturePtr general = Texture(*art);
    const TexturePtr trimmed = Texture(*art);
    look.AttachTo(trimmed.get());

    const QuadPainter::Rect rects[] = {
        {10, 10, 16, 12}, {3.6f, 5.2f, 16, 12}, {-7.5f, -3.25f, 16.9f, 12.5f}, {-2.5f, 37.5f, 16, 12},
        {55, 40, 16, 12}, kRects[1]};
    for (const SDL_Color tint : {SDL_Color{255, 255, 255, 255}, SDL_Color{255, 255, 255, 100}, SDL_Color{90, 200, 30, 255}})
        for (const QuadPainter::Rect& rect : rects)
            EXPECT_EQ(Off(Picture(general.get(), rect, tint), Picture(trimmed.get(), rect, tint)), 0)
                << "tint alpha " << int(tint.a) << ", rect at " << rect.x << ", " << rect.y << " size " << rect.width;

    // Nothing to see at all: nothing is drawn, whatever the size or tint.
    SurfacePtr clear = Filled(SDL_PIXELFORMAT_RGBA32, {9, 9, 9, 0});
    SDL_FillRect(clear.get(), &soft, SDL_MapRGBA(clear->format, 50, 60, 70, 0));
    const TexturePtr empty = Texture(*clear);
    const TextureLook none = TextureLook::Of(*clear);
    EXPECT_EQ(none.visible.w, 0);
    none.AttachTo(empty.get());
    SDL_RenderCopy(renderer_.get(), under_.get(), nullptr, nullptr);
    SDL_RenderFlush(renderer_.get());
    const auto* pixels = static_cast<const Uint32*>(target_->pixels);
    const std::vector<Uint32> before(pixels, pixels + kW * kH);
    EXPECT_EQ(Off(before, Picture(empty.get(), kRects[1], {255, 255, 255, 255})), 0);
}

TEST(TextureLookTest, APictureIsFlatWhenEveryPixelIsOneColourAndOpaqueWhenNoneLetsThrough) {
    struct Case {
        SurfacePtr surface;
        bool flat, opaque;
    };
    SurfacePtr spotted = Filled(SDL_PIXELFORMAT_RGBA32, {30, 20, 40, 255});
    const SDL_Rect corner{15, 11, 1, 1};
    SDL_FillRect(spotted.get(), &corner, SDL_MapRGBA(spotted->format, 30, 20, 41, 255));
    SurfacePtr holed = Pattern(16, 12, SDL_PIXELFORMAT_RGBA32);
    SDL_FillRect(holed.get(), &corner, SDL_MapRGBA(holed->format, 0, 0, 0, 254));
    Case cases[] = {
        {Filled(SDL_PIXELFORMAT_RGBA32, {30, 20, 40, 153}), true, false},
        {Filled(SDL_PIXELFORMAT_ARGB8888, {30, 20, 40, 255}), true, true},
        {std::move(spotted), false, true},
        {std::move(holed), false, false},
        {Filled(SDL_PIXELFORMAT_RGB888, {1, 2, 3, 255}), true, true},
    };
    for (const Case& c : cases) {
        const TextureLook look = TextureLook::Of(*c.surface);
        EXPECT_EQ(look.flat, c.flat) << SDL_GetPixelFormatName(c.surface->format->format);
        EXPECT_EQ(look.opaque, c.opaque) << SDL_GetPixelFormatName(c.surface->format->format);
    }
    const TextureLook dim = TextureLook::Of(*Filled(SDL_PIXELFORMAT_RGBA32, {30, 20, 40, 153}));
    EXPECT_EQ(dim.colour.r, 30);
    EXPECT_EQ(dim.colour.g, 20);
    EXPECT_EQ(dim.colour.b, 40);
    EXPECT_EQ(dim.colour.a, 153);
}

}  // namespace
