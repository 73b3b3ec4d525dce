#include <gtest/gtest.h>

#include <cstring>

#include "SdlTestSupport.h"
#include "platform/core/Log.h"
#include "platform/scene/AssetDatabase.h"
#include "platform/sdl/BudgetedCache.h"
#include "platform/sdl/FrameRenderer.h"
#include "platform/sdl/QuadPainter.h"
#include "platform/sdl/RasterStore.h"
#include "platform/sdl/SdlLibraries.h"
#include "platform/sdl/TextCache.h"
#include "platform/sdl/TextureCache.h"
#include "platform/sdl/TextureLook.h"
#include "platform/sdl/WarmMemory.h"

using namespace platform;
using namespace platform::sdl;
using namespace sdltest;

namespace {

class CacheTest : public ::testing::Test {
protected:
    // As the game runs: the worker's rasters come with warm memory for their textures.
    CacheTest()
        : target_(SDL_CreateRGBSurfaceWithFormat(0, 16, 16, 32, SDL_PIXELFORMAT_ARGB8888)),
          renderer_(SDL_CreateSoftwareRenderer(target_.get())) {
        WarmMemory::Install();
    }

    // The system's DejaVu Sans, as the asset database finds fonts.
    Font SystemFont() {
        loaded_.Load(files_.path());
        return loaded_.FindFont("DejaVuSans");
    }

    SdlLibraries libraries_{0};
    TempDir files_;
    AssetDatabase loaded_;
    SurfacePtr target_;
    RendererPtr renderer_;
};

int Width(SDL_Texture* texture) {
    int w = 0, h = 0;
    SDL_QueryTexture(texture, nullptr, nullptr, &w, &h);
    return w;
}

TEST_F(CacheTest, SvgSpritesAreRasterisedAtTheDrawnSizeOnce) {
    TextureCache cache(renderer_.get());
    const Sprite sprite = SpriteFile("split", files_.Write("split.svg", TwoColourSvg(40, 20)), 40, 20);
    SDL_Texture* first = cache.Get(*sprite, 100, 50);
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(Width(first), 100) << "drawn pixel for pixel";
    EXPECT_EQ(cache.Get(*sprite, 100.2f, 49.8f), first);
    EXPECT_EQ(cache.loads(), 1);
    SDL_Texture* large = cache.Get(*sprite, 300, 150);
    EXPECT_EQ(Width(large), 300);
    EXPECT_EQ(cache.loads(), 2);
    // Seen again after a hundred scene switches' worth of frames: still there, not remade.
    for (int frame = 0; frame < 1000; ++frame) cache.EndFrame();
    EXPECT_EQ(cache.Get(*sprite, 100, 50), first);
    EXPECT_EQ(cache.loads(), 2);
}

TEST_F(CacheTest, AMovingSizeDrawsTheNearestRasterAndMakesNone) {
    TextureCache cache(renderer_.get());
    const Sprite sprite = SpriteFile("split", files_.Write("split.svg", TwoColourSvg(40, 20)), 40, 20);
    // Nothing made yet: the sprite is rasterised at its resting size, whatever the tween shows now.
    SDL_Texture* rest = cache.GetMoving(*sprite, 3, 1.5f, 200, 100);
    EXPECT_EQ(Width(rest), 200);
    SDL_Texture* small = cache.Get(*sprite, 50, 25);
    for (const float drawn : {20.0f, 60.0f, 90.0f, 150.0f, 240.0f, 380.0f}) {
        SDL_Texture* shown = cache.GetMoving(*sprite, drawn, drawn / 2, 200, 100);
        EXPECT_EQ(shown, drawn < 100 ? small : rest) << drawn;
    }
    EXPECT_EQ(cache.loads(), 2) << "no raster for a size still in motion";
}

TEST_F(CacheTest, RastersKeptOnDiskAreReadBackInsteadOfMadeAgain) {
    const auto folder = files_.path() / "rasters";
    const Sprite sprite = SpriteFile("split", files_.Write("split.svg", TwoColourSvg(40, 20)), 40, 20);
    RasterStore::Use(folder);
    {
        TextureCache first(renderer_.get());
        ASSERT_NE(first.Get(*sprite, 80, 40), nullptr);
        EXPECT_EQ(first.rasterised(), 1);
    }
    TextureCache second(renderer_.get());
    SDL_Texture* back = second.Get(*sprite, 80, 40);
    EXPECT_EQ(second.rasterised(), 0);
    EXPECT_EQ(second.readBack(), 1);
    EXPECT_EQ(Width(back), 80);

    // A damaged file is not a raster: the sprite is made again, and the file with it.
    for (const auto& entry : std::filesystem::directory_iterator(folder))
        std::filesystem::resize_file(entry.path(), 100);
    TextureCache third(renderer_.get());
    EXPECT_NE(third.Get(*sprite, 80, 40), nullptr);
    EXPECT_EQ(third.rasterised(), 1);
    RasterStore::Use(std::nullopt);
}

TEST_F(CacheTest, AFrameOverItsRasterBudgetLeavesNewSpritesForLaterFrames) {
    TextureCache cache(renderer_.get(), TextureCache::kDefaultBudget, false);  // the browser's way
    const Sprite a = SpriteFile("a", files_.Write("a.svg", TwoColourSvg(40, 20)), 40, 20);
    const Sprite b = SpriteFile("b", files_.Write("b.svg", TwoColourSvg(40, 20)), 40, 20);
    cache.BeginFrame(1e-9);  // spent at once
    EXPECT_NE(cache.Get(*a, 40, 20), nullptr) << "one raster a frame is always made";
    EXPECT_EQ(cache.Get(*b, 40, 20), nullptr);
    EXPECT_EQ(cache.Get(*a, 80, 40), cache.Get(*a, 40, 20)) << "meanwhile the nearest raster stands in";
    EXPECT_EQ(cache.deferred(), 2);
    cache.EndFrame();
    cache.BeginFrame(0);
    EXPECT_NE(cache.Get(*b, 40, 20), nullptr);
}

TEST_F(CacheTest, TheWorkerMakesTheRastersOfRunningFramesAndAPictureWaitsForThem) {
    if (!RasterWorker::kAvailable) GTEST_SKIP() << "no threads in this build";
    TextureCache cache(renderer_.get());
    const Sprite a = SpriteFile("a", files_.Write("a.svg", TwoColourSvg(40, 20)), 40, 20);
    const Sprite b = SpriteFile("b", files_.Write("b.svg", TwoColourSvg(40, 20)), 40, 20);
    cache.BeginFrame(4);
    EXPECT_EQ(cache.Get(*a, 40, 20), nullptr) << "the frame draws without it";
    EXPECT_EQ(cache.Get(*b, 40, 20), nullptr);
    EXPECT_EQ(cache.Get(*a, 40, 20), nullptr) << "asked again: still on its way, not posted twice";
    EXPECT_EQ(cache.onTheirWay(), 2u);
    cache.EndFrame();
    cache.LetRastersCatchUp(10000);
    cache.BeginFrame(4);
    SDL_Texture* small = cache.Get(*a, 40, 20);
    ASSERT_NE(small, nullptr);
    EXPECT_NE(cache.Get(*b, 40, 20), nullptr);
    EXPECT_EQ(cache.settledSizes(), 2u);
    EXPECT_EQ(cache.Get(*a, 80, 40), small) << "a new size: the nearest stands in meanwhile";
    cache.EndFrame();
    // A picture is drawn complete: it takes the raster on its way instead of making it again.
    cache.BeginFrame(0);
    EXPECT_EQ(Width(cache.Get(*a, 80, 40)), 80);
    EXPECT_EQ(cache.rasterised(), 3);
    EXPECT_EQ(cache.onTheirWay(), 0u);

    // A file that cannot be read is reported once, as without the worker.
    LogCapture log;
    const Sprite gone = SpriteFile("gone", files_.path() / "gone.svg", 40, 20);
    cache.BeginFrame(4);
    EXPECT_EQ(cache.Get(*gone, 40, 20), nullptr);
    EXPECT_EQ(cache.Get(*gone, 40, 20), nullptr);
    EXPECT_EQ(log.Count("gone.svg"), 1);
}

// Rasters that arrive together become textures over running frames, a frame's share of bytes at a time,
// and none waits behind dear frames for long.
TEST_F(CacheTest, AFinishedRasterWaitsForAFrameThatLeavesItTheTime) {
    if (!RasterWorker::kAvailable) GTEST_SKIP() << "no threads in this build";
    TextureCache cache(renderer_.get());
    std::vector<Sprite> sprites;
    for (const char* name : {"a", "b", "c", "d"})
        sprites.push_back(
            SpriteFile(name, files_.Write(std::string(name) + ".svg", TwoColourSvg(40, 20)), 40, 20));
    cache.BeginFrame(4);
    for (const Sprite& s : sprites) EXPECT_EQ(cache.Get(*s, 64, 64), nullptr);
    cache.EndFrame();
    cache.LetRastersCatchUp(60000);
    // Frames whose own drawing takes all the time there is take nothing in, until the longest wait is
    // over: then what fits in a frame's share, one at least; every frame after takes one at least.
    for (int frame = 0; frame < TextureCache::kIntakeWaitFrames; ++frame) {
        cache.BeginFrame(4, TextureCache::kIntakeFrameMs);
        EXPECT_EQ(cache.size(), 0u) << "frame " << frame;
        cache.EndFrame();
    }
    for (std::size_t frame = 1; frame <= sprites.size() && cache.onTheirWay() > 0; ++frame) {
        cache.BeginFrame(4, frame == 1 ? TextureCache::kIntakeFrameMs : 0);
        EXPECT_GE(cache.size(), frame) << "taken in once they have waited long enough";
        cache.EndFrame();
    }
    cache.BeginFrame(4);
    EXPECT_EQ(cache.onTheirWay(), 0u);
    for (const Sprite& s : sprites) EXPECT_NE(cache.Get(*s, 64, 64), nullptr);
    EXPECT_EQ(cache.rasterised(), 4);
}

TEST_F(CacheTest, RasterSizesAreTheDrawnPixelsWithinTheLimit) {
    struct Case {
        float w, h;
        int wantW, wantH;
    };
    for (const Case c : {Case{100, 50, 100, 50}, Case{99.5f, 0.2f, 100, 1}, Case{0, 0, 1, 1},
                         Case{8192, 4096, 4096, 2048}, Case{5000, 10, 4096, 8}}) {
        const auto [w, h] = TextureCache::RasterSize(c.w, c.h);
        EXPECT_EQ(w, c.wantW) << c.w;
        EXPECT_EQ(h, c.wantH) << c.h;
    }
}

// Made in the frame or by the worker, a texture has the same look and layout.
TEST_F(CacheTest, EveryTextureMadeKnowsWhetherItIsOneColourOrOpaque) {
    for (const bool byWorker : {false, true}) {
        if (byWorker && !RasterWorker::kAvailable) continue;
        SCOPED_TRACE(byWorker ? "made by the worker" : "made in the frame");
        TextureCache cache(renderer_.get(), TextureCache::kDefaultBudget, byWorker);
        const auto get = [&](const Sprite& sprite) {
            if (!byWorker) return cache.Get(*sprite, 80, 40);
            cache.BeginFrame(4);
            EXPECT_EQ(cache.Get(*sprite, 80, 40), nullptr) << "posted";
            cache.EndFrame();
            cache.LetRastersCatchUp(10000);
            cache.BeginFrame(4);
            SDL_Texture* texture = cache.Get(*sprite, 80, 40);
            cache.EndFrame();
            return texture;
        };
        const auto svg = [](const std::string& body) {
            return "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"40\" height=\"20\">" + body + "</svg>";
        };
        struct Case {
            std::string name, svg;
            bool flat, opaque;
        };
        const Case cases[] = {
            {"dim", svg(R"(<rect width="40" height="20" fill="#1E1428" opacity="0.6"/>)"), true, false},
            {"wall", svg(R"(<rect width="40" height="20" fill="#102030"/>)"), true, true},
            {"split", TwoColourSvg(40, 20), false, true},
            {"badge", svg(R"(<circle cx="20" cy="10" r="8" fill="#102030"/>)"), false, false},
        };
        for (const Case& c : cases) {
            const Sprite sprite = SpriteFile(c.name, files_.Write(c.name + ".svg", c.svg), 40, 20);
            SDL_Texture* texture = get(sprite);
            ASSERT_NE(texture, nullptr) << c.name;
            const TextureLook* look = TextureLook::Of(texture);
            ASSERT_NE(look, nullptr) << c.name;
            EXPECT_EQ(look->flat, c.flat) << c.name;
            EXPECT_EQ(look->opaque, c.opaque) << c.name;
            EXPECT_EQ(cache.Opaque(*sprite, 80, 40), c.opaque) << c.name;
            Uint32 format = 0;
            SDL_QueryTexture(texture, &format, nullptr, nullptr, nullptr);
            if (c.opaque) {
                EXPECT_EQ(format, TextureLook::kOpaqueFormat)
                    << c.name << ": kept in the layout it is copied into";
            }
        }
        const TextureLook* dim =
            TextureLook::Of(cache.Get(*SpriteFile("dim", files_.path() / "dim.svg", 40, 20), 80, 40));
        // The rasteriser keeps colours premultiplied: they come back a step or two off.
        EXPECT_TRUE(Near(dim->colour, {0x1E, 0x14, 0x28, 153}, 3));
        EXPECT_NEAR(dim->colour.a, 153, 1);
        const TextureLook* white = TextureLook::Of(cache.White());
        ASSERT_NE(white, nullptr);
        EXPECT_TRUE(white->flat && white->opaque);
    }
}

// A large panel's texture and its solid middle are made over several frames, in memory the worker made
// warm, shown only once whole, and hold the very pixels of the ones made in the frame.
TEST_F(CacheTest, TexturesTakenInFromTheWorkerHoldTheRastersPixels) {
    if (!RasterWorker::kAvailable) GTEST_SKIP() << "no threads in this build";
    constexpr int kW = 2048, kH = 1536;
    SurfacePtr target(SDL_CreateRGBSurfaceWithFormat(0, kW, kH, 32, SDL_PIXELFORMAT_ARGB8888));
    RendererPtr renderer(SDL_CreateSoftwareRenderer(target.get()));
    const Sprite panel = SpriteFile("panel", files_.Write("panel.svg",
        "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"40\" height=\"30\"><rect x=\"1\" y=\"1\" "
        "width=\"38\" height=\"28\" rx=\"6\" fill=\"#3080c0\"/><circle cx=\"20\" cy=\"15\" r=\"9\" "
        "fill=\"#f0e020\"/></svg>"), 40, 30);
    // The texture's own pixels, and the solid middle as a copy of it puts it on the cleared target.
    const auto pixelsOf = [&](SDL_Texture* texture) {
        std::vector<Uint8> pixels;
        const TextureLook* look = TextureLook::Of(texture);
        void* locked = nullptr;
        int pitch = 0;
        if (!look || !look->solidPart || SDL_LockTexture(texture, nullptr, &locked, &pitch) != 0) return pixels;
        for (int y = 0; y < kH; ++y) {
            const auto* row = static_cast<const Uint8*>(locked) + y * pitch;
            pixels.insert(pixels.end(), row, row + kW * 4);
        }
        SDL_UnlockTexture(texture);
        SDL_FillRect(target.get(), nullptr, 0);
        const SDL_Rect solid = look->solid;
        SDL_RenderCopy(renderer.get(), look->solidPart, nullptr, &solid);
        const auto* drawn = static_cast<const Uint8*>(target->pixels);
        pixels.insert(pixels.end(), drawn, drawn + target->pitch * kH);
        return pixels;
    };
    TextureCache inFrame(renderer.get(), TextureCache::kDefaultBudget, false);
    const std::vector<Uint8> want = pixelsOf(inFrame.Get(*panel, kW, kH));
    ASSERT_FALSE(want.empty()) << "a panel with a solid middle";

    TextureCache cache(renderer.get());
    cache.BeginFrame(4);
    EXPECT_EQ(cache.Get(*panel, kW, kH), nullptr);
    cache.EndFrame();
    cache.LetRastersCatchUp(60000);
    // Dear frames leave it waiting; the first frame past the wait makes a start, and more than 12 MB of
    // pixels do not fit in its share.
    for (int frame = 0; frame <= TextureCache::kIntakeWaitFrames; ++frame) {
        cache.BeginFrame(4, TextureCache::kIntakeFrameMs);
        EXPECT_EQ(cache.Get(*panel, kW, kH), nullptr) << "frame " << frame;
        EXPECT_EQ(cache.onTheirWay(), 1u);
        cache.EndFrame();
    }
    SDL_Texture* taken = nullptr;
    int frames = 0;
    for (; !taken && frames < 10000; ++frames) {
        cache.BeginFrame(4, 0);
        taken = cache.Get(*panel, kW, kH);
        cache.EndFrame();
    }
    ASSERT_NE(taken, nullptr);
    EXPECT_EQ(cache.onTheirWay(), 0u);
    EXPECT_TRUE(pixelsOf(taken) == want);
}

TEST_F(CacheTest, PngSpritesAreDecodedOnceWhateverTheSize) {
    SurfacePtr art(SDL_CreateRGBSurfaceWithFormat(0, 4, 4, 32, SDL_PIXELFORMAT_RGBA32));
    const auto png = files_.path() / "dot.png";
    ASSERT_EQ(IMG_SavePNG(art.get(), png.string().c_str()), 0);
    TextureCache cache(renderer_.get());
    const Sprite sprite = SpriteFile("dot", png, 4, 4);
    SDL_Texture* texture = cache.Get(*sprite, 4, 4);
    ASSERT_NE(texture, nullptr);
    EXPECT_EQ(cache.Get(*sprite, 400, 400), texture);
    EXPECT_EQ(cache.loads(), 1);
}

TEST_F(CacheTest, ABrokenSpriteIsReportedOnceWithItsFile) {
    LogCapture log;
    TextureCache cache(renderer_.get());
    const Sprite broken = SpriteFile("broken", files_.Write("broken.svg", "<html/>"), 10, 10);
    const Sprite missing = SpriteFile("gone", files_.path() / "gone.png", 10, 10);
    for (int frame = 0; frame < 3; ++frame) {
        EXPECT_EQ(cache.Get(*broken, 10, 10), nullptr);
        EXPECT_EQ(cache.Get(*missing, 10, 10), nullptr);
    }
    EXPECT_EQ(log.Count("broken.svg"), 1);
    EXPECT_EQ(log.Count("gone.png"), 1);
    // A sprite that has no file at all is a stand-in, drawn as a plain rectangle.
    EXPECT_EQ(cache.Get(SpriteAsset{"placeholder", "", 10, 10}, 10, 10), cache.White());
}

TEST_F(CacheTest, TextIsRenderedOncePerStringAndSize) {
    const Font font = SystemFont();
    ASSERT_TRUE(font);
    TextCache cache(renderer_.get());
    const TextCache::Image a = cache.Get(font->path, 20, "coins", 0, TextCache::Align::Left);
    ASSERT_NE(a.texture, nullptr);
    EXPECT_GT(a.width, 20);
    EXPECT_EQ(cache.Get(font->path, 20, "coins", 0, TextCache::Align::Left).texture, a.texture);
    EXPECT_EQ(cache.renders(), 1);
    const TextCache::Image b = cache.Get(font->path, 40, "coins", 0, TextCache::Align::Left);
    EXPECT_GT(b.height, a.height);
    EXPECT_EQ(cache.renders(), 2);
    EXPECT_EQ(cache.Get(font->path, 20, "", 0, TextCache::Align::Left).texture, nullptr);
    // Wrapped to a narrow width, the words go on separate lines.
    EXPECT_GT(cache.Get(font->path, 20, "one two three", 60, TextCache::Align::Center).height, a.height * 2);
}

TEST_F(CacheTest, TextDrawnIntoTheSoftwareTargetIsWhatSdlsOwnCopyGives) {
    const Font font = SystemFont();
    ASSERT_TRUE(font);
    SurfacePtr ours(SDL_CreateRGBSurfaceWithFormat(0, 200, 80, 32, SDL_PIXELFORMAT_ARGB8888));
    SurfacePtr sdl(SDL_CreateRGBSurfaceWithFormat(0, 200, 80, 32, SDL_PIXELFORMAT_ARGB8888));
    const RendererPtr ourRenderer(SDL_CreateSoftwareRenderer(ours.get()));
    const RendererPtr sdlRenderer(SDL_CreateSoftwareRenderer(sdl.get()));
    TextCache ourText(ourRenderer.get()), sdlText(sdlRenderer.get());
    const TextCache::Image mine = ourText.Get(font->path, 30, "coins", 0, TextCache::Align::Left);
    const TextCache::Image theirs = sdlText.Get(font->path, 30, "coins", 0, TextCache::Align::Left);
    ASSERT_NE(mine.texture, nullptr);
    ASSERT_NE(theirs.texture, nullptr);
    // The text knows where its ink is, and on the software renderer its pixels can be read.
    const TextureLook* look = TextureLook::Of(mine.texture);
    ASSERT_NE(look, nullptr);
    EXPECT_LT(look->visible.h, mine.height) << "the line's empty space above and below is left out";
    int access = 0;
    SDL_QueryTexture(mine.texture, nullptr, &access, nullptr, nullptr);
    EXPECT_EQ(access, SDL_TEXTUREACCESS_STREAMING);
    SDL_SetTextureUserData(theirs.texture, nullptr);  // SDL's own way: one plain copy of the whole texture
    QuadPainter painter(ourRenderer.get(), ours.get()), plain(sdlRenderer.get());
    const Affine2 toWindow{1, 0, 0, -1, 0, 80};
    for (const SDL_Color tint : {SDL_Color{30, 120, 200, 255}, SDL_Color{255, 255, 255, 140}}) {
        for (const QuadPainter::Rect rect : {QuadPainter::Rect{10.4f, 20, static_cast<float>(mine.width),
                                                               static_cast<float>(mine.height)},
                                             QuadPainter::Rect{5, 5, mine.width * 1.3f, mine.height * 1.3f}}) {
            for (SDL_Surface* target : {ours.get(), sdl.get()})
                SDL_FillRect(target, nullptr, SDL_MapRGBA(target->format, 200, 180, 20, 255));
            painter.Draw(mine.texture, toWindow, rect, tint);
            plain.Draw(theirs.texture, toWindow, rect, tint);
            SDL_RenderFlush(ourRenderer.get());
            SDL_RenderFlush(sdlRenderer.get());
            EXPECT_EQ(std::memcmp(ours->pixels, sdl->pixels, static_cast<std::size_t>(ours->pitch) * 80), 0)
                << "tint alpha " << int(tint.a) << ", width " << rect.width;
        }
    }
}

// Without threads (the browser) text is rendered in the frame, within its budget.
TEST_F(CacheTest, AFrameOverItsTextBudgetLeavesNewStringsForLaterFrames) {
    const Font font = SystemFont();
    ASSERT_TRUE(font);
    TextCache cache(renderer_.get(), TextCache::kDefaultBudget, false);
    const auto get = [&](const char* text) {
        return cache.Get(font->path, 20, text, 0, TextCache::Align::Left).texture;
    };
    cache.BeginFrame(1e-6);  // spent by the first string
    EXPECT_NE(get("one"), nullptr);
    EXPECT_EQ(get("two"), nullptr);
    EXPECT_NE(get("one"), nullptr) << "rendered already: drawn whatever the budget";
    EXPECT_EQ(cache.deferred(), 1);
    cache.EndFrame();
    cache.BeginFrame(1e-6);
    EXPECT_NE(get("two"), nullptr) << "the first of the next frame";
    cache.EndFrame();
    cache.BeginFrame(0);  // a picture: no limit
    EXPECT_NE(get("three"), nullptr);
    EXPECT_NE(get("four"), nullptr);
    EXPECT_EQ(cache.renders(), 4);
    EXPECT_EQ(cache.deferred(), 1);
}

// With threads a running frame renders no text itself: a new string is posted to the text worker and
// taken in as a texture by a later frame; meanwhile another size of it stands in.
TEST_F(CacheTest, ARunningFrameTakesNewTextInFromTheWorkerAFrameLater) {
    const Font font = SystemFont();
    ASSERT_TRUE(font);
    TextCache cache(renderer_.get());
    const auto get = [&](int size) { return cache.Get(font->path, size, "coins", 0, TextCache::Align::Left); };
    const auto nextFrame = [&] {
        cache.EndFrame();
        cache.LetTextCatchUp(60000);
        cache.BeginFrame(FrameRenderer::kFrameTextBudgetMs);
    };
    cache.BeginFrame(FrameRenderer::kFrameTextBudgetMs);
    EXPECT_EQ(get(20).texture, nullptr);
    EXPECT_EQ(get(20).texture, nullptr);
    EXPECT_EQ(cache.onTheirWay(), 1u) << "asked twice, posted once";
    EXPECT_EQ(cache.deferred(), 2);
    EXPECT_EQ(cache.renders(), 0);

    nextFrame();
    const TextCache::Image small = get(20);
    ASSERT_NE(small.texture, nullptr);
    EXPECT_EQ(cache.onTheirWay(), 0u);
    EXPECT_EQ(cache.renders(), 1);
    EXPECT_EQ(cache.fontsOpened(), 1);
    EXPECT_EQ(cache.settledFontSizes(), 1u);
    // The worker's rendering is the one the main thread makes without it.
    TextCache inFrame(renderer_.get(), TextCache::kDefaultBudget, false);
    const TextCache::Image same = inFrame.Get(font->path, 20, "coins", 0, TextCache::Align::Left);
    EXPECT_EQ(std::tie(small.width, small.height), std::tie(same.width, same.height));
    const SDL_Rect ink = TextureLook::Of(small.texture)->visible, sameInk = TextureLook::Of(same.texture)->visible;
    EXPECT_EQ(std::tie(ink.x, ink.y, ink.w, ink.h), std::tie(sameInk.x, sameInk.y, sameInk.w, sameInk.h))
        << "the same look: where the ink is";

    // A new size is on its way: the other stands in, drawn scaled.
    const TextCache::Image standIn = get(40);
    EXPECT_EQ(standIn.texture, small.texture);
    EXPECT_EQ(standIn.pixelSize, 20);
    nextFrame();
    EXPECT_EQ(get(40).pixelSize, 40);
    EXPECT_NE(get(40).texture, small.texture);
    EXPECT_EQ(cache.fontsOpened(), 2);
}

// A picture (a shot, a window's first frame) has every string: it waits for those on their way and for
// those it asks for itself, and the fonts are still opened once, by the worker.
TEST_F(CacheTest, APictureWaitsForEveryString) {
    const Font font = SystemFont();
    ASSERT_TRUE(font);
    TextCache cache(renderer_.get());
    cache.BeginFrame(FrameRenderer::kFrameTextBudgetMs);
    EXPECT_EQ(cache.Get(font->path, 20, "one", 0, TextCache::Align::Left).texture, nullptr);
    cache.EndFrame();
    cache.BeginFrame(0);
    EXPECT_EQ(cache.onTheirWay(), 0u);
    EXPECT_NE(cache.Get(font->path, 20, "one", 0, TextCache::Align::Left).texture, nullptr);
    EXPECT_NE(cache.Get(font->path, 20, "two", 0, TextCache::Align::Left).texture, nullptr);
    EXPECT_EQ(cache.deferred(), 1) << "only the running frame lacked one";
    EXPECT_EQ(cache.fontsOpened(), 1);
}

// A font file that cannot be opened is said once and draws nothing, and nothing of it stays on its way
// (a loading cover waiting for a complete frame would wait for ever).
TEST_F(CacheTest, AFontThatCannotBeOpenedIsSaidOnceAndLeavesNothingOnItsWay) {
    const std::string bad = files_.Write("broken.ttf", "not a font").string();
    for (const bool worker : {true, false}) {
        LogCapture log;
        TextCache cache(renderer_.get(), TextCache::kDefaultBudget, worker);
        for (int frame = 0; frame < 4; ++frame) {
            cache.BeginFrame(frame < 3 ? FrameRenderer::kFrameTextBudgetMs : 0);
            for (const char* text : {"one", "two"})
                EXPECT_EQ(cache.Get(bad, 20, text, 0, TextCache::Align::Left).texture, nullptr) << worker;
            cache.EndFrame();
            cache.LetTextCatchUp(60000);
        }
        EXPECT_EQ(cache.onTheirWay(), 0u) << worker;
        EXPECT_EQ(log.Count("broken.ttf: the font cannot be opened"), 1) << worker;
        EXPECT_EQ(cache.fontsOpened(), 0) << worker;
    }
}

TEST(BudgetedCacheTest, OverBudgetTheLeastRecentlyUsedGoButNeverOneOfThisFrame) {
    BudgetedCache<int, int> cache(100);
    cache.Insert(1, 10, 40);
    cache.EndFrame();
    cache.Insert(2, 20, 40);
    cache.EndFrame();
    ASSERT_NE(cache.Find(1), nullptr);  // 1 is now the more recently used
    cache.EndFrame();
    cache.Insert(3, 30, 40);
    EXPECT_EQ(cache.Find(2), nullptr);
    EXPECT_NE(cache.Find(1), nullptr);
    EXPECT_EQ(cache.bytes(), 80u);
    // Everything in use this frame stays, even past the budget.
    cache.Insert(4, 40, 90);
    EXPECT_EQ(cache.size(), 3u);
    EXPECT_EQ(cache.bytes(), 170u);
}

}  // namespace
