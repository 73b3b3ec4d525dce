#include <gtest/gtest.h>

#include "SdlTestSupport.h"
#include "platform/core/Log.h"
#include "platform/scene/AssetDatabase.h"
#include "platform/sdl/FrameAgedMap.h"
#include "platform/sdl/SdlLibraries.h"
#include "platform/sdl/TextCache.h"
#include "platform/sdl/TextureCache.h"

using namespace platform;
using namespace platform::sdl;
using namespace sdltest;

namespace {

class CacheTest : public ::testing::Test {
protected:
    CacheTest()
        : target_(SDL_CreateRGBSurfaceWithFormat(0, 16, 16, 32, SDL_PIXELFORMAT_ARGB8888)),
          renderer_(SDL_CreateSoftwareRenderer(target_.get())) {}

    SdlLibraries libraries_{0};
    TempDir files_;
    SurfacePtr target_;
    RendererPtr renderer_;
};

TEST_F(CacheTest, SvgSpritesAreRasterisedPerSizeStepAndReused) {
    TextureCache cache(renderer_.get());
    const Sprite sprite = SpriteFile("split", files_.Write("split.svg", TwoColourSvg(40, 20)), 40, 20);
    SDL_Texture* first = cache.Get(*sprite, 100, 50);
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(cache.Get(*sprite, 100, 50), first);
    EXPECT_EQ(cache.Get(*sprite, 103, 51), first) << "a slightly larger size shares the step";
    EXPECT_EQ(cache.loads(), 1);

    SDL_Texture* large = cache.Get(*sprite, 300, 150);
    EXPECT_NE(large, first);
    EXPECT_EQ(cache.loads(), 2);
    int w = 0, h = 0;
    SDL_QueryTexture(large, nullptr, nullptr, &w, &h);
    EXPECT_GE(w, 300);
    EXPECT_LT(w, 360);
    EXPECT_EQ(w, 2 * h);
}

TEST_F(CacheTest, RasterSizesNeverFallShortOfTheDrawnSize) {
    for (const float drawn : {1.0f, 7.0f, 40.0f, 41.0f, 99.5f, 640.0f, 5000.0f}) {
        const auto [w, h] = TextureCache::RasterSize(40, 20, drawn, drawn / 2);
        EXPECT_GE(static_cast<float>(w), std::min(drawn, 4096.0f) - 0.5f) << drawn;
        EXPECT_LE(static_cast<float>(w), std::max(drawn * 1.2f, 2.0f)) << drawn;
        if (drawn >= 40) {
            EXPECT_NEAR(static_cast<float>(w) / static_cast<float>(h), 2, 0.05) << drawn;
        }
    }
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
    AssetDatabase loaded;
    loaded.Load(files_.path());
    const Font font = loaded.FindFont("DejaVuSans");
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

TEST(FrameAgedMapTest, EntriesNotUsedForAWhileAreDropped) {
    FrameAgedMap<int, int> map;
    map.Insert(1, 10);
    map.Insert(2, 20);
    for (long frame = 0; frame < 3 * FrameAgedMap<int, int>::kKeepFrames; ++frame) {
        ASSERT_NE(map.Find(1), nullptr) << "used every frame, kept";
        map.EndFrame();
    }
    EXPECT_EQ(map.Find(2), nullptr);
    EXPECT_EQ(map.size(), 1u);
}

}  // namespace
