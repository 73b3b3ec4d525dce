/*
 * Holds QuadPainter's quicker ways of drawing to one rule: the pixels must be those of a plain
 * blended SDL copy. A surface is examined by TextureLook, the look is attached to a texture, and
 * the painter draws that texture beside an unmarked one over the same starting picture. SDL's
 * software renderer draws into an ordinary surface, so results can be read straight from memory
 * once the renderer has been flushed. The same comparison is made for whole frames with hidden
 * parts left out, and for BlendFill on its own. The last test checks the looks themselves.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <vector>

#include "SdlTestSupport.h"
#include "platform/sdl/BlendCopy.h"
#include "platform/sdl/BlendFill.h"
#include "platform/sdl/QuadPainter.h"
#include "platform/sdl/SdlHandles.h"
#include "platform/sdl/TextureLook.h"

using namespace platform;
using namespace platform::sdl;
using namespace sdltest;

namespace {

constexpr int kW = 256, kH = 192;

// Local space y up, one unit a pixel, over a 256 × 192 picture.
const Affine2 kToWindow{1, 0, 0, -1, 0, kH};

// SDL_FillRect stores the value without blending, so the alpha given here is the alpha the pixels
// hold. At 16 × 12 the picture matches the first of kRects pixel for pixel.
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
            // Red follows x, green follows y and blue follows both: pixel (3, 2) is (111, 106,
            // 66). A copy shifted by one pixel either way therefore shows up as a large
            // difference.
            SDL_FillRect(s.get(), &px, SDL_MapRGBA(s->format, (x * 37) % 256, (y * 53) % 256, (x * y * 11) % 256, 255));
        }
    return s;
}

// Gives each test one target picture, a renderer drawing into it and two painters on that
// renderer. painter_ is not given the target surface and direct_ is, so running both compares
// drawing by SDL with writing into the pixels.
class QuadPainterTest : public ::testing::Test {
protected:
    QuadPainterTest()
        : target_(SDL_CreateRGBSurfaceWithFormat(0, kW, kH, 32, SDL_PIXELFORMAT_ARGB8888)),
          renderer_(SDL_CreateSoftwareRenderer(target_.get())),
          painter_(renderer_.get()),
          direct_(renderer_.get(), target_.get()) {
        under_ = Pattern(kW, kH, SDL_PIXELFORMAT_ARGB8888);
    }

    // The pattern over the whole picture, whatever the renderer's clip.
    void Reset() {
        // SDL queues its drawing. A draw still waiting here would otherwise land on top of the
        // restored pattern. The copy relies on both surfaces having the same size and format, and
        // so the same pitch.
        SDL_RenderFlush(renderer_.get());
        std::memcpy(target_->pixels, under_->pixels, static_cast<std::size_t>(target_->pitch) * kH);
    }

    // SDL chooses a new texture's blend mode from the surface it is made from. Setting it here
    // makes opaque and see-through pictures start alike. The const_cast is there because SDL's
    // function takes a non-const pointer.
    TexturePtr Texture(const SDL_Surface& surface) {
        TexturePtr t(SDL_CreateTextureFromSurface(renderer_.get(), const_cast<SDL_Surface*>(&surface)));
        SDL_SetTextureBlendMode(t.get(), SDL_BLENDMODE_BLEND);
        return t;
    }

    // The picture after drawing `texture` over the pattern.
    std::vector<Uint32> Picture(SDL_Texture* texture, const QuadPainter::Rect& rect, SDL_Color tint,
                                const Affine2& toWindow = kToWindow, QuadPainter* painter = nullptr) {
        // The order matters: restore the pattern, draw, flush, and only then read. Without the
        // flush the draw might not be in the pixels yet.
        Reset();
        (painter ? *painter : painter_).Draw(texture, toWindow, rect, tint);
        SDL_RenderFlush(renderer_.get());
        const auto* pixels = static_cast<const Uint32*>(target_->pixels);
        // Read as one unbroken run, which holds because a row of 256 four-byte pixels has no
        // padding after it.
        return {pixels, pixels + kW * kH};
    }

    // The largest difference of one channel of one pixel.
    static int Off(const std::vector<Uint32>& a, const std::vector<Uint32>& b) {
        int most = 0;
        // Compares byte by byte, alpha included, so 0x80102030 against 0x80102130 gives 1. Both
        // pictures must be the same length, as only the first one's size is looked at.
        for (std::size_t i = 0; i < a.size(); ++i)
            for (int shift = 0; shift < 32; shift += 8)
                most = std::max(most, std::abs(int((a[i] >> shift) & 255) - int((b[i] >> shift) & 255)));
        return most;
    }

    // Declared in the order they depend on each other. Members are destroyed in reverse, so the
    // renderer goes before the surface it draws into.
    SurfacePtr target_;
    RendererPtr renderer_;
    QuadPainter painter_;
    QuadPainter direct_;  // writes flat colours into the target's pixels itself
    SurfacePtr under_;
    std::vector<std::unique_ptr<TextureLook>> looks_;  // outlive the textures they are attached to
};

const QuadPainter::Rect kRects[] = {
    {10, 10, 16, 12},        // pixel for pixel
    {3.6f, 5.2f, 20.7f, 11.4f},  // between pixels, scaled
    {-10.5f, -4, 60, 70},    // over the edges
    {5, 5, 0.6f, 10},        // under a pixel wide
};

// The reference is a texture with no look, drawn by painter_. Against it stands a texture marked
// flat, drawn by both painters at each rectangle.
TEST_F(QuadPainterTest, AFlatTextureIsFilledWithTheBlendOfATintedCopy) {
    struct Case {
        SDL_Color colour, tint;
        int tolerance;
    };
    // The picture's alpha and the tint's multiply: 153 under a tint of 153 covers with about 153 ×
    // 153 / 255 = 92. The rounding in that product has to agree with SDL's, which is why nearly
    // all tolerances are 0.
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
        // Without this the comparison below would prove nothing about fills, since the magenta
        // texture would merely be copied.
        ASSERT_TRUE(look.flat);
        look.AttachTo(filled.get());
        // The letterbox's clip holds for a fill into the pixels as for SDL's own drawing.
        const SDL_Rect clip{7, 4, 40, 30};
        for (const bool clipped : {false, true}) {
            SDL_RenderSetClipRect(renderer_.get(), clipped ? &clip : nullptr);
            for (QuadPainter* painter : {&painter_, &direct_})
                for (const QuadPainter::Rect& rect : kRects)
                    EXPECT_LE(Off(Picture(copied.get(), rect, c.tint),
                                  Picture(filled.get(), rect, c.tint, kToWindow, painter)),
                              c.tolerance)
                        << "colour alpha " << int(c.colour.a) << ", tint (" << int(c.tint.r) << ", "
                        << int(c.tint.a) << "), rect at " << rect.x << ", " << rect.y << " size " << rect.width
                        << " × " << rect.height << (painter == &direct_ ? ", into the pixels" : ", by SDL")
                        << (clipped ? ", clipped" : "");
        }
        SDL_RenderSetClipRect(renderer_.get(), nullptr);
    }
}

TEST_F(QuadPainterTest, AnOpaquePictureIsCopiedUnblendedOnlyWhenDrawnPlain) {
    const SurfacePtr art = Pattern(16, 12, SDL_PIXELFORMAT_RGBA32);
    const TexturePtr general = Texture(*art);
    // Converted before it is examined, so that the look and the texture describe the same pixels
    // in the format meant for opaque pictures.
    const SurfacePtr converted(SDL_ConvertSurfaceFormat(art.get(), TextureLook::kOpaqueFormat, 0));
    const TexturePtr opaque = Texture(*converted);
    const TextureLook look = TextureLook::Of(*converted);
    ASSERT_TRUE(look.opaque);
    // A flat picture would be filled rather than copied, and this test is about the copy.
    ASSERT_FALSE(look.flat);
    look.AttachTo(opaque.get());

    // In this order on one texture: a faded or turned draw after a plain one still blends.
    const SDL_Color tints[] = {{255, 255, 255, 255}, {255, 255, 255, 128}, {200, 100, 50, 255}, {255, 255, 255, 255}};
    // Swaps the axes: (x, y) lands at (40 − y, 30 − x). The first of kRects then covers window x
    // 18 to 30 and y 4 to 20, so the 16 × 12 picture stands 12 wide and 16 tall and cannot be
    // copied row for row.
    const Affine2 turned{0, -1, -1, 0, 40, 30};
    // The list ends with the plain tint it began with, so the change back from a blended draw to a
    // plain one is covered as well.
    for (const SDL_Color tint : tints) {
        for (const QuadPainter::Rect& rect : kRects)
            EXPECT_EQ(Off(Picture(general.get(), rect, tint), Picture(opaque.get(), rect, tint)), 0)
                << "tint (" << int(tint.r) << ", " << int(tint.a) << "), rect at " << rect.x << ", " << rect.y;
        EXPECT_EQ(Off(Picture(general.get(), kRects[0], tint, turned), Picture(opaque.get(), kRects[0], tint, turned)),
                  0)
            << "turned, tint (" << int(tint.r) << ", " << int(tint.a) << ")";
    }

    // Readable, as the game's pictures are, and drawn into the target's pixels: copied there row by row,
    // the same pixels as SDL's copy, clipped or not.
    const TexturePtr readable(ReadableTexture(renderer_.get(), *converted));
    SDL_SetTextureBlendMode(readable.get(), SDL_BLENDMODE_BLEND);
    // The same look serves a second texture, because it describes the pixels and both textures
    // were made from the same surface.
    look.AttachTo(readable.get());
    const SDL_Rect clip{14, 12, 9, 7};
    for (const bool clipped : {false, true}) {
        SDL_RenderSetClipRect(renderer_.get(), clipped ? &clip : nullptr);
        // Only the plain tint is drawn here, as a faded or coloured one would need each pixel
        // worked out rather than copied.
        for (const QuadPainter::Rect& rect : kRects)
            EXPECT_EQ(Off(Picture(general.get(), rect, tints[0]), Picture(readable.get(), rect, tints[0], kToWindow, &direct_)),
                      0)
                << "into the pixels, rect at " << rect.x << ", " << rect.y << (clipped ? ", clipped" : "");
    }
    SDL_RenderSetClipRect(renderer_.get(), nullptr);
}

TEST_F(QuadPainterTest, APictureWithASeeThroughMarginCopiesTheSamePixels) {
    // A picture in the middle of a wholly see-through margin whose colours are not black.
    SurfacePtr art = Pattern(16, 12, SDL_PIXELFORMAT_RGBA32);
    // The three strips cover rows 0 to 2, columns 0 to 4 and columns 12 to 15. That leaves columns
    // 5 to 11 and rows 3 to 11, the 7 × 9 rectangle expected below.
    for (const SDL_Rect margin : {SDL_Rect{0, 0, 16, 3}, SDL_Rect{0, 3, 5, 9}, SDL_Rect{12, 3, 4, 9}})
        SDL_FillRect(art.get(), &margin, SDL_MapRGBA(art->format, 200, 90, 10, 0));
    // A translucent patch inside the visible part, so that what remains after trimming still has
    // to be blended.
    const SDL_Rect soft{6, 5, 3, 3};
    SDL_FillRect(art.get(), &soft, SDL_MapRGBA(art->format, 20, 90, 210, 100));
    const TextureLook look = TextureLook::Of(*art);
    // Asserted rather than expected: if nothing were trimmed, the comparisons below would pass
    // without testing anything.
    ASSERT_EQ(look.visible.x, 5);
    ASSERT_EQ(look.visible.y, 3);
    ASSERT_EQ(look.visible.w, 7);
    ASSERT_EQ(look.visible.h, 9);
    const TexturePtr general = Texture(*art);
    const TexturePtr trimmed = Texture(*art);
    look.AttachTo(trimmed.get());

    // Fractional positions and sizes are where trimming can go wrong. The visible part has to land
    // where it would as a piece of the whole picture; rounded by itself it could end up a pixel
    // away or stretched differently.
    const QuadPainter::Rect rects[] = {
        {10, 10, 16, 12}, {3.6f, 5.2f, 16, 12}, {-7.5f, -3.25f, 16.9f, 12.5f}, {-2.5f, 37.5f, 16, 12},
        {55, 40, 16, 12}, kRects[1]};
    for (const SDL_Color tint : {SDL_Color{255, 255, 255, 255}, SDL_Color{255, 255, 255, 100}, SDL_Color{90, 200, 30, 255}})
        for (const QuadPainter::Rect& rect : rects)
            EXPECT_EQ(Off(Picture(general.get(), rect, tint), Picture(trimmed.get(), rect, tint)), 0)
                << "tint alpha " << int(tint.a) << ", rect at " << rect.x << ", " << rect.y << " size " << rect.width;

    // Nothing to see at all: nothing is drawn, whatever the size or tint.
    SurfacePtr clear = Filled(SDL_PIXELFORMAT_RGBA32, {9, 9, 9, 0});
    // Two different colours, both with alpha 0: the pixels are not all alike, yet none of them can
    // be seen.
    SDL_FillRect(clear.get(), &soft, SDL_MapRGBA(clear->format, 50, 60, 70, 0));
    const TexturePtr empty = Texture(*clear);
    const TextureLook none = TextureLook::Of(*clear);
    EXPECT_EQ(none.visible.w, 0);
    none.AttachTo(empty.get());
    // Takes the bare pattern as the expected result. It is copied into a vector because the next
    // Picture call writes to the same target memory.
    Reset();
    const auto* pixels = static_cast<const Uint32*>(target_->pixels);
    const std::vector<Uint32> before(pixels, pixels + kW * kH);
    EXPECT_EQ(Off(before, Picture(empty.get(), kRects[1], {255, 255, 255, 255})), 0);
}

// A raster is made at its drawn size rounded to whole pixels: drawn at a size that rounds to its own it is
// copied pixel for pixel about the same centre, not stretched by a fraction of a pixel.
TEST_F(QuadPainterTest, ARasterDrawnAtASizeThatRoundsToItsOwnIsCopiedPixelForPixel) {
    const TexturePtr texture = Texture(*Pattern(16, 12, SDL_PIXELFORMAT_RGBA32));
    // The rectangles share the centre (17.8, 15.85): 9.8 + 16 / 2 here, 10 + 15.6 / 2 and 9.6 +
    // 16.4 / 2 below. Their widths round to 16 and their heights to 12, so the copies must be
    // identical.
    const std::vector<Uint32> exact = Picture(texture.get(), {9.8f, 9.85f, 16, 12}, {255, 255, 255, 255});
    for (const QuadPainter::Rect rect : {QuadPainter::Rect{10, 10, 15.6f, 11.7f}, QuadPainter::Rect{9.6f, 9.7f, 16.4f, 12.3f}})
        EXPECT_EQ(Off(exact, Picture(texture.get(), rect, {255, 255, 255, 255})), 0) << rect.width << " x " << rect.height;
    // Another size is a stretch.
    EXPECT_NE(Off(exact, Picture(texture.get(), {8.8f, 9.85f, 18, 12}, {255, 255, 255, 255})), 0);
}

TEST_F(QuadPainterTest, APanelWithAnOpaqueMiddleCopiesTheSamePixelsAsABlendOfTheWhole) {
    // A patterned panel: a see-through margin, a soft rim, an opaque middle.
    SurfacePtr art = Pattern(200, 160, SDL_PIXELFORMAT_RGBA32);
    for (int y = 0; y < art->h; ++y)
        for (int x = 0; x < art->w; ++x) {
            // Distance to the nearest edge decides the alpha: 0 up to distance 3, then 100 at 4
            // rising to 225 at 9, and the pattern's own 255 from 10 on. The opaque middle is thus
            // columns 10 to 189 and rows 10 to 149.
            const int edge = std::min({x, y, art->w - 1 - x, art->h - 1 - y});
            if (edge >= 10) continue;
            const SDL_Rect px{x, y, 1, 1};
            SDL_FillRect(art.get(), &px, SDL_MapRGBA(art->format, 40, 200, 120, edge < 4 ? 0 : Uint8(edge * 25)));
        }
    SurfacePtr solid;
    // Ready is handed a copy, so art still holds the whole picture for the reference texture,
    // whatever is done to the copy.
    SurfacePtr ready(SDL_ConvertSurface(art.get(), art->format, 0));
    const TextureLook look = TextureLook::Ready(ready, solid);
    ASSERT_NE(solid, nullptr);
    // The solid part must lie wholly inside the opaque middle, since a single translucent pixel in
    // it would be copied as if it were opaque. It may be smaller than the middle, hence a lower
    // bound on its area: 16,500 of 25,200 pixels.
    EXPECT_GE(look.solid.x, 10);
    EXPECT_GE(look.solid.y, 10);
    EXPECT_GE(look.solid.w * look.solid.h, 150 * 110) << "most of the middle";
    EXPECT_LE(look.solid.x + look.solid.w, 190);
    EXPECT_LE(look.solid.y + look.solid.h, 150);

    const TexturePtr general = Texture(*art);
    // Made from the surface Ready has worked on, not from art, because the look describes that
    // surface.
    const TexturePtr split = Texture(*ready);
    TexturePtr middle(SDL_CreateTextureFromSurface(renderer_.get(), solid.get()));
    // Its pixels all cover fully, so copying them without blending gives the same result for less
    // work.
    SDL_SetTextureBlendMode(middle.get(), SDL_BLENDMODE_NONE);
    TextureLook kept = look;
    // The look holds a bare pointer to the middle. The texture stays owned by this test and has to
    // live through the draws below.
    kept.solidPart = middle.get();
    kept.AttachTo(split.get());
    const QuadPainter::Rect rects[] = {{10, 10, 200, 160}, {-30.5f, 50.75f, 200.4f, 160.9f}, {20, 5, 180, 150}};
    // A tint alpha of 100 lets the pattern show even through the opaque middle, so that draw must
    // not treat the middle as covering. The coloured tint keeps it opaque but changes its colour.
    for (const SDL_Color tint : {SDL_Color{255, 255, 255, 255}, SDL_Color{255, 255, 255, 100}, SDL_Color{90, 200, 30, 255}})
        for (const QuadPainter::Rect& rect : rects)
            EXPECT_EQ(Off(Picture(general.get(), rect, tint), Picture(split.get(), rect, tint)), 0)
                << "tint alpha " << int(tint.a) << ", rect at " << rect.x << ", " << rect.y << " size " << rect.width;
}

// Draws one layered scene many ways and expects the same picture each time. Leaving out hidden
// pixels may save work but must never show, whichever painter is used.
TEST_F(QuadPainterTest, AFrameLeavesOutOnlyWhatLaterOpaqueDrawsHide) {
    // A scene in layers: pictures, a dim, a panel over them, pictures on the panel, each kind of draw.
    SurfacePtr picture = Pattern(60, 40, SDL_PIXELFORMAT_RGBA32);
    const SDL_Rect hole{20, 10, 20, 20};
    SDL_FillRect(picture.get(), &hole, SDL_MapRGBA(picture->format, 9, 9, 9, 90));
    const SurfacePtr backdrop = Pattern(kW, kH, SDL_PIXELFORMAT_ARGB8888);
    const SurfacePtr dim = Filled(SDL_PIXELFORMAT_RGBA32, {30, 20, 40, 153});
    SurfacePtr panel = Pattern(200, 150, SDL_PIXELFORMAT_RGBA32);
    const SDL_Rect corner{0, 0, 6, 6};
    SDL_FillRect(panel.get(), &corner, SDL_MapRGBA(panel->format, 0, 0, 0, 0));
    const SurfacePtr block = Filled(SDL_PIXELFORMAT_ARGB8888, {200, 30, 60, 255});
    // Opaque but for wholly see-through bands on either side and at the bottom: its middle ends sharply.
    SurfacePtr windowed = Pattern(200, 150, SDL_PIXELFORMAT_RGBA32);
    // What stays opaque is columns 12 to 169 and rows 0 to 129. Its edge has no soft rim, so when
    // the picture is scaled the filter mixes opaque and see-through pixels right at the border.
    for (const SDL_Rect band : {SDL_Rect{0, 0, 12, 150}, SDL_Rect{170, 0, 30, 150}, SDL_Rect{0, 130, 200, 20}})
        SDL_FillRect(windowed.get(), &band, SDL_MapRGBA(windowed->format, 250, 240, 230, 0));

    // One picture in two forms: plain has no look and gives the reference, looked carries the
    // look. middle owns the solid part that the look points to, so it has to stay alive as long as
    // looked is drawn.
    struct Art {
        TexturePtr plain, looked, middle;
    };
    // The looked-at pictures are readable, as the game's are, so the painter into the pixels blends them.
    const auto art = [&](const SDL_Surface& surface) {
        SurfacePtr ready(SDL_ConvertSurface(const_cast<SDL_Surface*>(&surface), surface.format, 0));
        SurfacePtr solid;
        // Kept on the heap so that its address does not change when looks_ grows or when the
        // pointer is moved into it.
        auto look = std::make_unique<TextureLook>(TextureLook::Ready(ready, solid));
        Art a{Texture(surface), TexturePtr(ReadableTexture(renderer_.get(), *ready)), nullptr};
        for (SDL_Texture* t : {a.plain.get(), a.looked.get()}) {
            SDL_SetTextureBlendMode(t, SDL_BLENDMODE_BLEND);
            SDL_SetTextureScaleMode(t, SDL_ScaleModeLinear);
        }
        // A picture without a large enough opaque part leaves solid empty, and its look then has
        // no solidPart. The pointer is set before the look is attached. Moving the Art afterwards
        // moves only the owning pointers, not the textures.
        if (solid) {
            a.middle.reset(SDL_CreateTextureFromSurface(renderer_.get(), solid.get()));
            SDL_SetTextureBlendMode(a.middle.get(), SDL_BLENDMODE_NONE);
            look->solidPart = a.middle.get();
        }
        look->AttachTo(a.looked.get());
        looks_.push_back(std::move(look));
        return a;
    };
    const Art pictureArt = art(*picture), backdropArt = art(*backdrop), dimArt = art(*dim), panelArt = art(*panel),
              blockArt = art(*block), windowedArt = art(*windowed);
    struct Draw {
        const Art* art;
        QuadPainter::Rect rect;
        SDL_Color tint;
    };
    const SDL_Color plain{255, 255, 255, 255};
    // Listed from back to front, with positions counted from the bottom left. The panel spans x 25
    // to 225 and y 15 to 165, so the picture at x 30 to 90 and y 40 to 80 is wholly behind it,
    // while the one reaching from y 150 to 210 sticks out above.
    const Draw draws[] = {
        {&backdropArt, {0, 0, kW, kH}, plain},
        {&pictureArt, {30, 40, 60, 40}, plain},                          // wholly under the panel
        {&pictureArt, {10.5f, 20, 60, 40}, {255, 255, 255, 200}},        // partly under it
        {&pictureArt, {100, 150, 90, 60}, plain},                        // scaled, partly under it
        {&pictureArt, {40.3f, 30.6f, 50.5f, 33.2f}, plain},              // scaled, wholly under it
        {&pictureArt, {200.5f, 100.25f, 50.7f, 45.3f}, {90, 200, 30, 255}},  // scaled, under it and the block
        {&blockArt, {180, 20, 50, 30}, {100, 255, 255, 255}},  // opaque, tinted: hides what is under it
        {&dimArt, {0, 0, kW, kH}, {255, 255, 255, 180}},
        {&panelArt, {25, 15, 200, 150}, plain},
        {&blockArt, {200, 100, 40, 40}, {255, 255, 255, 128}},  // faded: hides nothing
        {&pictureArt, {60, 60, 60, 40}, plain},
        {&windowedArt, {120.5f, 30.25f, 130.6f, 95.4f}, {90, 200, 30, 255}},  // scaled: its middle hides too
        {&pictureArt, {45.5f, 95.5f, 41.3f, 29.9f}, {255, 255, 255, 200}},  // scaled, partly under the block
        {&blockArt, {60, 50, 15, 60}, plain},  // over the panel's middle: the panel is blended around it
    };
    // With kept set, the draws are bracketed by BeginFrame and EndFrame, which lets the painter
    // know of later covers before it settles earlier draws. EndFrame therefore has to come before
    // the flush and the read. Without it each draw stands alone.
    const auto frame = [&](bool looked, bool kept, QuadPainter& painter) {
        Reset();
        if (kept) painter.BeginFrame();
        for (const Draw& d : draws)
            painter.Draw((looked ? d.art->looked : d.art->plain).get(), kToWindow, d.rect, d.tint);
        if (kept) painter.EndFrame();
        SDL_RenderFlush(renderer_.get());
        const auto* pixels = static_cast<const Uint32*>(target_->pixels);
        return std::vector<Uint32>(pixels, pixels + kW * kH);
    };
    // Cut around every cover, however few pixels it hides, as well as the game's way.
    QuadPainter toThePixel(renderer_.get(), target_.get(), 0);
    // Clipped too, as the letterbox clips the scene.
    const SDL_Rect clip{40, 30, 150, 100};
    for (const bool clipped : {false, true}) {
        SDL_RenderSetClipRect(renderer_.get(), clipped ? &clip : nullptr);
        // The reference uses no looks and no frame, so nothing can be left out of it. It is made
        // anew for each clip setting.
        const std::vector<Uint32> general = frame(false, false, painter_);
        // Looked textures go through all three painters, each with and without a frame, so a
        // difference can be traced to a shortcut for a single draw or to the hiding of covered
        // parts.
        for (QuadPainter* painter : {&painter_, &direct_, &toThePixel})
            for (const bool kept : {true, false})
                EXPECT_EQ(Off(general, frame(true, kept, *painter)), 0)
                    << (painter == &painter_ ? "by SDL" : painter == &direct_ ? "into the pixels" : "cut to the pixel")
                    << (kept ? ", kept for the frame" : "") << (clipped ? ", clipped" : "");
    }
    SDL_RenderSetClipRect(renderer_.get(), nullptr);
}

TEST_F(QuadPainterTest, AFlatColourBlendedIntoThePixelsIsWhatSdlsOwnFillGives) {
    // Every value of every channel under the fill, alpha too.
    SurfacePtr under(SDL_CreateRGBSurfaceWithFormat(0, 256, 256, 32, SDL_PIXELFORMAT_ARGB8888));
    // Alpha is x, red is y, green is x xor y and blue is x + 3y, cut to a byte. Pixel (5, 3) is
    // 0x0503060E. The pitch is in bytes, so it is divided by 4 to step in whole pixels.
    for (int y = 0; y < 256; ++y)
        for (int x = 0; x < 256; ++x)
            static_cast<Uint32*>(under->pixels)[y * under->pitch / 4 + x] =
                Uint32(x) << 24 | Uint32(y) << 16 | Uint32(x ^ y) << 8 | Uint32((x + 3 * y) & 255);
    SurfacePtr sdl(SDL_CreateRGBSurfaceWithFormat(0, 256, 256, 32, SDL_PIXELFORMAT_ARGB8888));
    SurfacePtr ours(SDL_CreateRGBSurfaceWithFormat(0, 256, 256, 32, SDL_PIXELFORMAT_ARGB8888));
    const RendererPtr renderer(SDL_CreateSoftwareRenderer(sdl.get()));
    // The whole surface, a rectangle running off the left and bottom edges, and a column one pixel
    // wide. The second has to be cut to x 0 to 79 and y 200 to 255 before anything is written.
    const SDL_Rect rects[] = {{0, 0, 256, 256}, {-20, 200, 100, 100}, {17, 3, 1, 250}};
    for (const SDL_Color colour : {SDL_Color{30, 20, 40, 153}, SDL_Color{255, 255, 255, 1}, SDL_Color{0, 0, 0, 254},
                                   SDL_Color{200, 7, 99, 128}, SDL_Color{255, 0, 255, 77}}) {
        for (const SDL_Rect& rect : rects) {
            SDL_BlitSurface(under.get(), nullptr, sdl.get(), nullptr);
            SDL_BlitSurface(under.get(), nullptr, ours.get(), nullptr);
            SDL_SetRenderDrawBlendMode(renderer.get(), SDL_BLENDMODE_BLEND);
            SDL_SetRenderDrawColor(renderer.get(), colour.r, colour.g, colour.b, colour.a);
            SDL_RenderFillRect(renderer.get(), &rect);
            // Needed before the pixels are compared, and also so that the queued fill is not still
            // waiting when the next round writes to this surface directly.
            SDL_RenderFlush(renderer.get());
            // BlendFill reports whether it did the work. On false there would be nothing to
            // compare, so the test stops.
            ASSERT_TRUE(BlendFill(*ours, rect, colour));
            const auto* a = static_cast<const Uint32*>(sdl->pixels);
            const auto* b = static_cast<const Uint32*>(ours->pixels);
            EXPECT_EQ(Off({a, a + 256 * 256}, {b, b + 256 * 256}), 0)
                << "colour (" << int(colour.r) << ", " << int(colour.g) << ", " << int(colour.b) << ", "
                << int(colour.a) << "), rect at " << rect.x << ", " << rect.y;
        }
    }
    // Every alpha over every byte value, in a row a little longer than a block.
    SurfacePtr bytes(SDL_CreateRGBSurfaceWithFormat(0, 259, 1, 32, SDL_PIXELFORMAT_ARGB8888));
    SurfacePtr sdlRow(SDL_CreateRGBSurfaceWithFormat(0, 259, 1, 32, SDL_PIXELFORMAT_ARGB8888));
    SurfacePtr ourRow(SDL_CreateRGBSurfaceWithFormat(0, 259, 1, 32, SDL_PIXELFORMAT_ARGB8888));
    // The multiplication repeats one byte in all four channels: x = 200 gives 0xC8C8C8C8. The last
    // three pixels start again from 0.
    for (int x = 0; x < 259; ++x) static_cast<Uint32*>(bytes->pixels)[x] = Uint32(x & 255) * 0x01010101u;
    const RendererPtr rowRenderer(SDL_CreateSoftwareRenderer(sdlRow.get()));
    // Runs through 0 to 254, the alphas that are not fully opaque.
    for (int alpha = 0; alpha < 255; ++alpha) {
        const SDL_Color colour{201, 7, 99, Uint8(alpha)};
        SDL_BlitSurface(bytes.get(), nullptr, sdlRow.get(), nullptr);
        SDL_BlitSurface(bytes.get(), nullptr, ourRow.get(), nullptr);
        SDL_SetRenderDrawBlendMode(rowRenderer.get(), SDL_BLENDMODE_BLEND);
        SDL_SetRenderDrawColor(rowRenderer.get(), colour.r, colour.g, colour.b, colour.a);
        SDL_RenderFillRect(rowRenderer.get(), nullptr);
        SDL_RenderFlush(rowRenderer.get());
        ASSERT_TRUE(BlendFill(*ourRow, {0, 0, 259, 1}, colour));
        const auto* a = static_cast<const Uint32*>(sdlRow->pixels);
        const auto* b = static_cast<const Uint32*>(ourRow->pixels);
        EXPECT_EQ(Off({a, a + 259}, {b, b + 259}), 0) << "alpha " << alpha;
    }

    SurfacePtr other(SDL_CreateRGBSurfaceWithFormat(0, 4, 4, 32, SDL_PIXELFORMAT_RGBA32));
    EXPECT_FALSE(BlendFill(*other, {0, 0, 4, 4}, {1, 2, 3, 4})) << "only the layout it knows";
}

TEST_F(QuadPainterTest, ASeeThroughPictureBlendedIntoThePixelsIsWhatSdlsOwnCopyGivesScaledOrNot) {
    // Under it every value of every channel, alpha too; in it a pattern through every alpha, 0 and 255
    // included, and a margin wholly see-through on every side (a stretch makes only what its ink reaches).
    SurfacePtr under(SDL_CreateRGBSurfaceWithFormat(0, kW, kH, 32, SDL_PIXELFORMAT_ARGB8888));
    for (int y = 0; y < kH; ++y)
        for (int x = 0; x < kW; ++x)
            static_cast<Uint32*>(under->pixels)[y * under->pitch / 4 + x] =
                Uint32(x) << 24 | Uint32(y) << 16 | Uint32(x ^ y) << 8 | Uint32((x + 3 * y) & 255);
    SurfacePtr sdl(SDL_CreateRGBSurfaceWithFormat(0, kW, kH, 32, SDL_PIXELFORMAT_ARGB8888));
    SurfacePtr ours(SDL_CreateRGBSurfaceWithFormat(0, kW, kH, 32, SDL_PIXELFORMAT_ARGB8888));
    // Textures belong to the renderer that made them, so each side has its own renderer, surface
    // and texture. The first painter is not given its surface and leaves the drawing to SDL; the
    // second may write into ours itself.
    const RendererPtr sdlRenderer(SDL_CreateSoftwareRenderer(sdl.get()));
    const RendererPtr ourRenderer(SDL_CreateSoftwareRenderer(ours.get()));
    QuadPainter sdlPainter(sdlRenderer.get());
    QuadPainter ourPainter(ourRenderer.get(), ours.get());

    struct Case {
        const char* name;
        Uint32 format;
        SDL_Color tint;
        QuadPainter::Rect rect;
        bool clipped;
    };
    // The picture is 40 × 30, so rectangles of that size are copied without scaling and the others
    // are stretched. ABGR8888 has red and blue the other way round from the target, while ARGB8888
    // matches it, so both channel orders are tried.
    const Case cases[] = {
        {"plain", SDL_PIXELFORMAT_ABGR8888, {255, 255, 255, 255}, {10, 10, 40, 30}, false},
        {"plain between pixels", SDL_PIXELFORMAT_ABGR8888, {255, 255, 255, 255}, {3.6f, 5.2f, 40, 30}, false},
        {"plain over the edges", SDL_PIXELFORMAT_ABGR8888, {255, 255, 255, 255}, {-12.5f, 170, 40, 30}, false},
        {"plain, clipped", SDL_PIXELFORMAT_ABGR8888, {255, 255, 255, 255}, {20, 20, 40, 30}, true},
        {"faded", SDL_PIXELFORMAT_ABGR8888, {255, 255, 255, 100}, {10, 10, 40, 30}, false},
        {"tinted", SDL_PIXELFORMAT_ABGR8888, {90, 200, 30, 255}, {230, -7, 40, 30}, false},
        {"tinted and faded, clipped", SDL_PIXELFORMAT_ABGR8888, {200, 7, 99, 254}, {20, 20, 40, 30}, true},
        {"in the target's layout, tinted", SDL_PIXELFORMAT_ARGB8888, {90, 200, 30, 77}, {10, 10, 40, 30}, false},
        {"in the target's layout, plain", SDL_PIXELFORMAT_ARGB8888, {255, 255, 255, 255}, {10, 10, 40, 30}, false},
        {"scaled up", SDL_PIXELFORMAT_ABGR8888, {255, 255, 255, 255}, {10.5f, 10.7f, 97.3f, 71.6f}, false},
        {"scaled down, faded", SDL_PIXELFORMAT_ABGR8888, {255, 255, 255, 100}, {30.5f, 20.2f, 23, 17}, false},
        {"scaled one way only, tinted", SDL_PIXELFORMAT_ABGR8888, {90, 200, 30, 255}, {50, 60, 40, 45}, false},
        {"scaled in the target's layout, tinted", SDL_PIXELFORMAT_ARGB8888, {90, 200, 30, 77}, {10, 10, 61, 29}, false},
        {"scaled to a few pixels", SDL_PIXELFORMAT_ABGR8888, {255, 255, 255, 255}, {80, 80, 3, 2}, false},
        {"scaled over the edges", SDL_PIXELFORMAT_ABGR8888, {255, 255, 255, 255}, {-12.5f, 170, 50, 33}, false},
        {"scaled, clipped", SDL_PIXELFORMAT_ABGR8888, {255, 255, 255, 255}, {20, 20, 47, 35}, true},
    };
    for (const Case& c : cases) {
        SurfacePtr art(SDL_CreateRGBSurfaceWithFormat(0, 40, 30, 32, c.format));
        for (int y = 0; y < 30; ++y)
            for (int x = 0; x < 40; ++x) {
                // Leaves columns 3 to 33 and rows 4 to 26 with ink. Inside them the alpha formula
                // reaches both ends: pixel (8, 5) gives 256, which wraps to 0, and pixel (33, 7)
                // gives 511, which wraps to 255.
                const bool margin = x < 3 || x > 33 || y < 4 || y > 26;
                const SDL_Rect px{x, y, 1, 1};
                SDL_FillRect(art.get(), &px,
                             SDL_MapRGBA(art->format, (x * 37) % 256, (y * 53) % 256, (x * y * 11) % 256,
                                         margin ? 0 : (x * 7 + y * 40) % 256));
            }
        const TextureLook look = TextureLook::Of(*art);
        ASSERT_EQ(look.visible.x, 3);
        const TexturePtr plain(SDL_CreateTextureFromSurface(sdlRenderer.get(), art.get()));
        const TexturePtr readable(SDL_CreateTexture(ourRenderer.get(), c.format, SDL_TEXTUREACCESS_STREAMING, 40, 30));
        // The rows are taken as they are, with no conversion, so the texture has to be created in
        // the same format as art.
        SDL_UpdateTexture(readable.get(), nullptr, art->pixels, art->pitch);
        for (SDL_Texture* t : {plain.get(), readable.get()}) {
            SDL_SetTextureBlendMode(t, SDL_BLENDMODE_BLEND);
            SDL_SetTextureScaleMode(t, SDL_ScaleModeLinear);  // as the game's textures are
        }
        // Only our side's texture gets the look. SDL's side stays an ordinary copy to measure
        // against.
        look.AttachTo(readable.get());
        const SDL_Rect clip{25, 22, 30, 20};
        // SDL marks a surface it has drawn scaled and unmarks it at its next unscaled blit: a picture drawn
        // after a scaled one must still come out as SDL's.
        for (const bool afterScaled : {false, true}) {
            // Copied as raw bytes, untouched by blending or clip, so both sides start equal. No
            // draw is pending at this point, because each round ends with a flush.
            for (SDL_Surface* target : {sdl.get(), ours.get()})
                std::memcpy(target->pixels, under->pixels, static_cast<std::size_t>(under->pitch) * kH);
            for (SDL_Renderer* r : {sdlRenderer.get(), ourRenderer.get()})
                SDL_RenderSetClipRect(r, c.clipped ? &clip : nullptr);
            if (afterScaled) {
                // 57 × 41 is a stretch of the 40 × 30 picture, so this puts SDL's surface into the
                // marked state before the draw under test. Both sides draw it, which keeps their
                // pictures comparable.
                const QuadPainter::Rect larger{100, 100, 57, 41};
                sdlPainter.Draw(plain.get(), kToWindow, larger, c.tint);
                ourPainter.Draw(readable.get(), kToWindow, larger, c.tint);
            }
            sdlPainter.Draw(plain.get(), kToWindow, c.rect, c.tint);
            ourPainter.Draw(readable.get(), kToWindow, c.rect, c.tint);
            SDL_RenderFlush(sdlRenderer.get());
            SDL_RenderFlush(ourRenderer.get());
            const auto* a = static_cast<const Uint32*>(sdl->pixels);
            const auto* b = static_cast<const Uint32*>(ours->pixels);
            EXPECT_EQ(Off({a, a + kW * kH}, {b, b + kW * kH}), 0) << c.name << (afterScaled ? ", after a scaled draw" : "");
        }
        for (SDL_Renderer* r : {sdlRenderer.get(), ourRenderer.get()}) SDL_RenderSetClipRect(r, nullptr);
    }
}

// Flat and opaque are independent, and the cases cover all four combinations.
TEST(TextureLookTest, APictureIsFlatWhenEveryPixelIsOneColourAndOpaqueWhenNoneLetsThrough) {
    struct Case {
        SurfacePtr surface;
        bool flat, opaque;
    };
    SurfacePtr spotted = Filled(SDL_PIXELFORMAT_RGBA32, {30, 20, 40, 255});
    // The last pixel of a 16 × 12 picture, so a scan that stops early would miss the change. One
    // step of blue there is enough to make a picture no longer flat, and an alpha of 254 enough to
    // make it no longer opaque.
    const SDL_Rect corner{15, 11, 1, 1};
    SDL_FillRect(spotted.get(), &corner, SDL_MapRGBA(spotted->format, 30, 20, 41, 255));
    SurfacePtr holed = Pattern(16, 12, SDL_PIXELFORMAT_RGBA32);
    SDL_FillRect(holed.get(), &corner, SDL_MapRGBA(holed->format, 0, 0, 0, 254));
    // The last case has a format without an alpha channel, which counts as opaque.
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
    // The four values all differ, so channels read in the wrong order would be noticed.
    const TextureLook dim = TextureLook::Of(*Filled(SDL_PIXELFORMAT_RGBA32, {30, 20, 40, 153}));
    EXPECT_EQ(dim.colour.r, 30);
    EXPECT_EQ(dim.colour.g, 20);
    EXPECT_EQ(dim.colour.b, 40);
    EXPECT_EQ(dim.colour.a, 153);
}

}  // namespace
