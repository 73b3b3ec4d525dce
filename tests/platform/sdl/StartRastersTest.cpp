#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "SdlTestSupport.h"
#include "platform/sdl/FrameRenderer.h"
#include "platform/sdl/RasterStore.h"
#include "platform/sdl/SdlLibraries.h"
#include "platform/sdl/StartRasters.h"

using namespace platform;
using namespace platform::sdl;
using namespace sdltest;

namespace {

// A window's first frames on a 1280 × 720 software target, over a raster store of the test's own.
class StartRastersTest : public SceneTest {
protected:
    StartRastersTest() { RasterStore::Use(folder_); }
    ~StartRastersTest() override {
        RasterStore::Use(std::nullopt);
        SDL_DestroyRenderer(renderer_);
        SDL_FreeSurface(target_);
    }

    // Draws a first frame, as a window does, with what was read ahead for it.
    SDL_Color FirstFrame(FrameRenderer& frame, std::vector<RasterWorker::Done> readAhead, float x, float y) {
        frame.AdoptRasters(std::move(readAhead));
        frame.Draw(engine_, true);
        SDL_RenderPresent(renderer_);
        return PixelAt(*target_, static_cast<int>(640 + x), static_cast<int>(360 - y));
    }
    void RemoveFiles(const std::string& extension) const {
        for (const auto& entry : std::filesystem::directory_iterator(folder_))
            if (entry.path().extension() == extension) std::filesystem::remove(entry.path());
    }

    std::filesystem::path folder_ = files_.path() / "rasters";
    SdlLibraries libraries_{0};
    SDL_Surface* target_ = SDL_CreateRGBSurfaceWithFormat(0, 1280, 720, 32, SDL_PIXELFORMAT_ARGB8888);
    SDL_Renderer* renderer_ = SDL_CreateSoftwareRenderer(target_);
};

TEST_F(StartRastersTest, TheNextStartReadsBackWhatTheFirstFrameDrewAndOnlyMakesTextures) {
    AddImage("Dish", {-200, 0}, {400, 300}, {1, 1, 1, 1}).sprite =
        SpriteFile("dish", files_.Write("dish.svg", TwoColourSvg(40, 30)), 40, 30);
    AddImage("Pan", {300, 0}, {200, 100}, {1, 1, 1, 1}).sprite =
        SpriteFile("pan", files_.Write("pan.svg", TwoColourSvg(20, 10)), 20, 10);
    {
        FrameRenderer first(renderer_);
        EXPECT_TRUE(Near(FirstFrame(first, {}, -300, 0), kRed));
        EXPECT_EQ(first.textures().rasterised(), 2);
        StartRasters::Note("Kitchen", first.textures());
    }
    std::vector<RasterWorker::Done> read = StartRasters::Read("Kitchen");
    ASSERT_EQ(read.size(), 2u);
    EXPECT_TRUE(StartRasters::Read("Garden").empty()) << "noted per start scene";

    // With the raster files gone, only what was read ahead keeps the frame from rasterising.
    RemoveFiles(".rgba");
    FrameRenderer next(renderer_);
    EXPECT_TRUE(Near(FirstFrame(next, std::move(read), -300, 0), kRed));
    EXPECT_TRUE(Near(PixelAt(*target_, 640 - 100, 360), kBlue));
    EXPECT_EQ(next.textures().rasterised(), 0);
    EXPECT_EQ(next.textures().readBack(), 2);
    EXPECT_EQ(next.textures().loads(), 2);
}

// A start in a window of another size asks for other raster sizes: what was read ahead for the old size
// makes no texture, and the note then names the new sizes. A damaged note line is passed over.
TEST_F(StartRastersTest, ReadAheadRastersTheFirstFrameDoesNotAskForAreDropped) {
    Image& dish = AddImage("Dish", {0, 0}, {400, 300}, {1, 1, 1, 1});
    dish.sprite = SpriteFile("dish", files_.Write("dish.svg", TwoColourSvg(40, 30)), 40, 30);
    {
        FrameRenderer first(renderer_);
        FirstFrame(first, {}, 0, 0);
        StartRasters::Note("Kitchen", first.textures());
    }
    for (const auto& entry : std::filesystem::directory_iterator(folder_))
        if (entry.path().extension() == ".note")
            std::ofstream(entry.path(), std::ios::app) << "0 12 nowhere.svg\nhalf a line\n12 12 missing.svg\n";
    std::vector<RasterWorker::Done> read = StartRasters::Read("Kitchen");
    ASSERT_EQ(read.size(), 1u);
    EXPECT_EQ(read[0].job.width, 400);

    dish.gameObject().transform().SetSizeDelta({200, 150});
    FrameRenderer next(renderer_);
    EXPECT_TRUE(Near(FirstFrame(next, std::move(read), -50, 0), kRed));
    EXPECT_EQ(next.textures().size(), 1u) << "only the size drawn";
    EXPECT_EQ(next.textures().rasterised(), 1);

    StartRasters::Note("Kitchen", next.textures());
    read = StartRasters::Read("Kitchen");
    ASSERT_EQ(read.size(), 1u);
    EXPECT_EQ(read[0].job.width, 200);
}

}  // namespace
