#include <gtest/gtest.h>

#include <optional>

#include "SdlTestSupport.h"
#include "platform/ads/AdService.h"
#include "platform/anim/Animator.h"
#include "platform/engine/EngineTypes.h"
#include "platform/gui/DebugGui.h"
#include "platform/sdl/AdOverlay.h"
#include "platform/sdl/FrameRenderer.h"
#include "platform/sdl/SdlLibraries.h"
#include "platform/ui/Text.h"

using namespace platform;
using namespace sdltest;

namespace {

class FrameRendererTest : public SceneTest {};

// A running game's frame renderer (raster budget on) drawing into a 1280 × 720 software target.
struct RunningFrame {
    sdl::SdlLibraries libraries{0};
    SDL_Surface* target = SDL_CreateRGBSurfaceWithFormat(0, 1280, 720, 32, SDL_PIXELFORMAT_ARGB8888);
    SDL_Renderer* renderer = SDL_CreateSoftwareRenderer(target);
    std::optional<sdl::FrameRenderer> frame{std::in_place, renderer};

    RunningFrame() { frame->SetRasterBudget(sdl::FrameRenderer::kFrameRasterBudgetMs); }
    ~RunningFrame() {
        frame.reset();
        SDL_DestroyRenderer(renderer);
        SDL_FreeSurface(target);
    }
    RunningFrame(const RunningFrame&) = delete;
    RunningFrame& operator=(const RunningFrame&) = delete;
};

TEST_F(FrameRendererTest, TheScreenIsLetterboxedInAnOutputOfAnotherShape) {
    AddImage("Everything", {0, 0}, {1280, 720}, {1, 1, 1, 1});
    // 400 × 400: the 16:9 screen becomes 400 × 225 with bars above and below.
    sdl::SdlLibraries libraries(0);
    SDL_Surface* target = SDL_CreateRGBSurfaceWithFormat(0, 400, 400, 32, SDL_PIXELFORMAT_ARGB8888);
    SDL_Renderer* renderer = SDL_CreateSoftwareRenderer(target);
    {
        sdl::FrameRenderer frame(renderer);
        frame.Draw(engine_);
        SDL_RenderPresent(renderer);
        EXPECT_TRUE(Near(PixelAt(*target, 200, 80), kBlack));
        EXPECT_TRUE(Near(PixelAt(*target, 200, 90), kWhite));
        EXPECT_TRUE(Near(PixelAt(*target, 200, 310), kWhite));
        EXPECT_TRUE(Near(PixelAt(*target, 200, 320), kBlack));
        EXPECT_TRUE(Near(PixelAt(*target, 2, 200), kWhite));
    }
    SDL_DestroyRenderer(renderer);
    SDL_FreeSurface(target);
}

TEST_F(FrameRendererTest, AdvertsCoverTheGameAndAreMarked) {
    AddImage("Game", {0, 0}, {1280, 720}, {0, 1, 0, 1});
    const Vector2 screen{1280, 720};
    auto banner = engine_.ads.CreateBanner("banner", ads::AdSize::FullWidth, ads::AdPosition::Bottom);
    banner->LoadAd(ads::AdRequest());
    engine_.ads.Update(5);
    const GuiRect strip = sdl::AdOverlay::Banner(ads::AdPosition::Bottom, screen);
    const SDL_Surface& withBanner = Render();
    EXPECT_TRUE(Near(PixelAt(withBanner, 640, 100), kGreen));
    EXPECT_TRUE(
        Near(PixelAt(withBanner, 1200, static_cast<int>(strip.y + strip.height / 2)), {245, 245, 230, 255}));

    auto interstitial = engine_.ads.CreateInterstitial("interstitial");
    interstitial->LoadAd(ads::AdRequest());
    engine_.ads.Update(5);
    interstitial->Show();
    ASSERT_EQ(engine_.ads.Showing(), ads::FullScreenAd::Interstitial);
    const SDL_Surface& covered = Render();
    EXPECT_TRUE(Near(PixelAt(covered, 640, 100), {31, 51, 89, 255}));
    EXPECT_TRUE(Near(PixelAt(covered, 20, 20), {255, 191, 26, 255}));  // the "Advert" badge
    const GuiRect close = sdl::AdOverlay::CloseButton(screen);
    EXPECT_TRUE(
        Near(PixelAt(covered, static_cast<int>(close.x + 1), static_cast<int>(close.y + 32)), kWhite));
}

TEST_F(FrameRendererTest, ARewardedVideoCountsDownAndOffersCloseOnlyAfterFiveSeconds) {
    const Vector2 screen{1280, 720};
    const GuiRect close = sdl::AdOverlay::CloseButton(screen);
    const int cx = static_cast<int>(close.x + 1), cy = static_cast<int>(close.y + 32);
    const auto& video = engine_.ads.RewardedVideo();
    video->LoadAd(ads::AdRequest(), "video");
    engine_.ads.Update(5);
    video->Show();
    ASSERT_EQ(engine_.ads.Showing(), ads::FullScreenAd::RewardedVideo);

    engine_.ads.Update(1);
    const SDL_Surface& early = Render();  // the surface is redrawn in place by every Render
    EXPECT_FALSE(Near(PixelAt(early, cx, cy), kWhite));
    // The countdown sits in the middle of the screen and changes as the video plays.
    std::vector<Uint8> before;
    for (int x = 500; x < 780; ++x) before.push_back(PixelAt(early, x, 350).r);
    engine_.ads.Update(4.5);
    const SDL_Surface& later = Render();
    bool changed = false;
    for (int x = 500; x < 780; ++x)
        changed = changed || PixelAt(later, x, 350).r != before[static_cast<std::size_t>(x - 500)];
    EXPECT_TRUE(changed);
    EXPECT_TRUE(Near(PixelAt(later, cx, cy), kWhite));
}

// In a running game's frames the video's next number is made ahead: the count goes from one to the next
// in one frame, never through a frame without a number.
TEST_F(FrameRendererTest, AVideosCountdownHasItsNextNumberReady) {
    RunningFrame running;
    sdl::FrameRenderer& frame = *running.frame;
    const auto& video = engine_.ads.RewardedVideo();
    video->LoadAd(ads::AdRequest(), "video");
    engine_.ads.Update(5);
    video->Show();
    ASSERT_EQ(engine_.ads.Showing(), ads::FullScreenAd::RewardedVideo);
    const auto count = [&] {
        frame.Draw(engine_);
        SDL_RenderPresent(running.renderer);
        std::vector<Uint8> lit;
        for (int y = 324; y < 384; ++y)
            for (int x = 560; x < 720; ++x) lit.push_back(PixelAt(*running.target, x, y).r > 128);
        return lit;
    };
    engine_.ads.Update(0.5);
    for (int i = 0; i < 3; ++i) {
        count();
        frame.LetRastersCatchUp(60000);
    }
    const std::vector<Uint8> before = count();
    ASSERT_TRUE(frame.LastFrameComplete());
    frame.LetRastersCatchUp(60000);
    engine_.ads.Update(1);  // a second on: the next number
    const std::vector<Uint8> next = count();
    EXPECT_NE(next, before);
    EXPECT_NE(next, std::vector<Uint8>(next.size(), 0));
}

TEST_F(FrameRendererTest, TheDebugGuiIsDrawnOverEverything) {
    DebugGui& gui = engine_.gui;
    gui.BeginFrame();
    gui.Button({100, 100, 200, 50}, "Skip", GUIStyle::DefaultButton());
    gui.Label({100, 300, 400, 40}, "coins: 12", GUIStyle::DefaultLabel());
    gui.EndFrame();
    AddImage("Game", {0, 0}, {1280, 720}, {0, 0, 1, 1});

    const SDL_Surface& s = Render();
    // The button's box, translucent over the blue game; its caption; the label's text.
    const SDL_Color box = PixelAt(s, 105, 105);
    EXPECT_LT(box.b, 100);
    EXPECT_GT(box.b, box.r);
    int caption = 0, label = 0;
    for (int y = 100; y < 150; ++y)
        for (int x = 100; x < 300; ++x) caption += PixelAt(s, x, y).r > 200;
    for (int y = 300; y < 340; ++y)
        for (int x = 100; x < 500; ++x) label += PixelAt(s, x, y).r > 200;
    EXPECT_GT(caption, 20);
    EXPECT_GT(label, 20);
}

// A popup as the game pops it in: drawn once as authored, then set to scale 0 and tweened to 0.9, inside a
// panel that stays at half size. Its sprite and its label are each made once, at the size they rest at.
TEST_F(FrameRendererTest, APopInMakesItsRasterAndFontOnceAtTheSizeItRestsAt) {
    RunningFrame running;
    sdl::FrameRenderer& frame = *running.frame;
    SceneObject& panel = AddObject("Panel");
    panel.transform().localScale = {0.5f, 0.5f, 1};
    const auto svg = files_.Write("popup.svg", TwoColourSvg(40, 30));
    Image& popup = AddImage("Popup", {0, 0}, {400, 300}, {1, 1, 1, 1}, &panel);
    popup.sprite = SpriteFile("popup", svg, 40, 30);
    auto& label = popup.gameObject().AddComponent<Text>();
    label.text = "Well done!";
    label.fontSize = 40;

    const auto draw = [&](int frames) {
        for (int i = 0; i < frames; ++i) {
            engine_.Frame(1.0f / 60);
            frame.Draw(engine_);
        }
    };
    draw(1);
    popup.transform().localScale = {0, 0, 1};
    engine_.tweens.ScaleTo(popup.gameObject(), {0.9f, 0.9f, 1}, {.duration = 0.5f});
    draw(60);

    EXPECT_EQ(frame.textures().rasterised(), 1);
    EXPECT_EQ(frame.textures().settledSizes(), 1u);
    EXPECT_EQ(frame.textures().restlessSprites(), 0u);
    EXPECT_EQ(frame.text().fontsOpened(), 1);
    EXPECT_EQ(frame.text().settledFontSizes(), 1u);
    // The settled raster is the drawn one: 400 × 0.5 × 0.9 pixels wide, red left and blue right.
    SDL_RenderPresent(running.renderer);
    EXPECT_TRUE(Near(PixelAt(*running.target, 640 - 80, 360 + 60), kRed));
    EXPECT_TRUE(Near(PixelAt(*running.target, 640 + 80, 360 + 60), kBlue));
    EXPECT_TRUE(Near(PixelAt(*running.target, 640 - 95, 360 + 60), kBlack));
}

// A label that appears in a running game's frame is rendered off the main thread: the frames until its
// rendering is taken in say they lack it (the loading cover and the held picture wait on that), and the
// one after draws it.
TEST_F(FrameRendererTest, NewTextShowsAFrameLaterAndTheFramesBeforeSayTheyLackIt) {
    RunningFrame running;
    sdl::FrameRenderer& frame = *running.frame;
    SceneObject& sign = AddObject("Sign");
    sign.transform().SetSizeDelta({400, 100});
    auto& label = sign.AddComponent<Text>();
    label.text = "Soup!";
    label.fontSize = 60;
    label.color = {1, 1, 1, 1};
    const auto ink = [&] {
        SDL_RenderPresent(running.renderer);
        int lit = 0;
        for (int y = 310; y < 410; ++y)
            for (int x = 440; x < 840; ++x) lit += PixelAt(*running.target, x, y).r > 200;
        return lit;
    };
    const auto draw = [&] {
        engine_.Frame(1.0f / 60);
        frame.Draw(engine_);
    };
    draw();  // seen for the first time, it waits a frame to show its size rests
    draw();
    EXPECT_FALSE(frame.LastFrameComplete());
    EXPECT_FALSE(frame.LastPictureWhole());
    EXPECT_EQ(ink(), 0);
    EXPECT_EQ(frame.text().onTheirWay(), 1u);
    frame.LetRastersCatchUp(60000);
    draw();
    EXPECT_TRUE(frame.LastFrameComplete());
    EXPECT_TRUE(frame.LastPictureWhole());
    EXPECT_GT(ink(), 100);
    EXPECT_EQ(frame.text().renders(), 1);
    EXPECT_EQ(frame.text().fontsOpened(), 1);
}

// A counter's string that changes on screen keeps its old rendering on screen until the new one arrives,
// rather than blink out for the frames it is on its way; one that changed while it was not shown has
// nothing to keep.
TEST_F(FrameRendererTest, AChangedStringShowsTheOldOneUntilItsOwnArrives) {
    RunningFrame running;
    sdl::FrameRenderer& frame = *running.frame;
    SceneObject& counter = AddObject("Coins");
    counter.transform().SetSizeDelta({400, 100});
    auto& label = counter.AddComponent<Text>();
    label.text = "500";
    label.fontSize = 60;
    label.color = {1, 1, 1, 1};
    const auto draw = [&] {
        engine_.Frame(1.0f / 60);
        frame.Draw(engine_);
        SDL_RenderPresent(running.renderer);
        std::vector<Uint8> lit;
        for (int y = 310; y < 410; ++y)
            for (int x = 440; x < 840; ++x) lit.push_back(PixelAt(*running.target, x, y).r);
        return lit;
    };
    const auto settle = [&] {
        for (int i = 0; i < 10 && (i < 2 || !frame.LastFrameComplete()); ++i) {
            draw();
            frame.LetRastersCatchUp(60000);
        }
        return draw();
    };
    const std::vector<Uint8> before = settle();
    ASSERT_TRUE(frame.LastFrameComplete());
    const std::vector<Uint8> blank(before.size(), 0);
    ASSERT_NE(before, blank);

    label.text = "582";
    EXPECT_EQ(draw(), before) << "the old string while the new one is on its way";
    EXPECT_FALSE(frame.LastFrameComplete());
    EXPECT_FALSE(frame.LastPictureWhole());
    const std::vector<Uint8> after = settle();
    EXPECT_NE(after, before);
    EXPECT_NE(after, blank);

    counter.SetActive(false);
    draw();
    label.text = "600";
    counter.SetActive(true);
    EXPECT_EQ(draw(), blank) << "nothing of a string that was not on screen a frame ago";
}

// Two flames of one sprite, of two sizes, flickering by a looping animation that swells them slowly (so a
// rounded size holds for frames at a time): neither ever rests, so the sprite is made once, at the size
// the first comes back to, and both are drawn from it.
TEST_F(FrameRendererTest, ATurningSpriteHasAllItsTurnedRastersMadeUnderTheCover) {
    RunningFrame running;
    sdl::FrameRenderer& frame = *running.frame;
    // Art that repeats every 10 degrees: ten turned rasters, a degree apart.
    Image& turning = AddImage("Turning", {0, 0}, {100, 100}, {1, 1, 1, 1});
    turning.sprite = SpriteFile("turning", files_.Write("turning.svg",
        "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"100\" height=\"100\" data-turn-symmetry=\"36\">"
        "<rect x=\"0\" y=\"40\" width=\"100\" height=\"20\" fill=\"#ff0000\"/></svg>"), 100, 100);
    SceneObject& black = AddCover().gameObject();
    float degrees = 3;
    const auto step = [&] {
        turning.transform().localEulerAngles = {0, 0, degrees};
        engine_.Frame(1.0f / 60);
        frame.Draw(engine_);
        frame.LetRastersCatchUp(2000);
    };
    for (int i = 0; i < 60 && (i < 3 || frame.textures().onTheirWay() > 0); ++i) step();
    EXPECT_EQ(frame.textures().onTheirWay(), 0u);
    EXPECT_EQ(frame.textures().rasterised(), 11) << "every turned step and the cover";
    // Once the cover lifts, a whole repeat of the turn needs no raster more.
    black.SetActive(false);
    for (; degrees < 14; degrees += 0.5f) step();
    EXPECT_EQ(frame.textures().rasterised(), 11);
}

// What is drawn over a picture still on its way (a popup's button on its panel, or beside it in the tree)
// waits to be painted with it, and the frames without it say so; what lies beside it is painted meanwhile.
TEST_F(FrameRendererTest, WhatLiesOnAPictureOnItsWayWaitsForIt) {
    RunningFrame running;
    sdl::FrameRenderer& frame = *running.frame;
    Image& panel = AddImage("Panel", {0, 0}, {400, 300}, {1, 1, 1, 1});
    panel.sprite = SpriteFile("panel", files_.Write("panel.svg", TwoColourSvg(40, 30)), 40, 30);
    AddImage("OnIt", {0, 0}, {40, 40}, {0, 1, 0, 1}, &panel.gameObject());
    AddImage("OverIt", {150, 0}, {40, 40}, {0, 1, 0, 1});
    AddImage("Beside", {500, 0}, {40, 40}, {1, 1, 1, 1});
    const auto pixel = [&](int x, int y) {
        SDL_RenderPresent(running.renderer);
        return PixelAt(*running.target, x, y);
    };
    engine_.Frame(1.0f / 60);
    frame.Draw(engine_);
    EXPECT_FALSE(frame.LastFrameComplete());
    EXPECT_TRUE(Near(pixel(640, 360), kBlack)) << "the child waits for its panel";
    EXPECT_TRUE(Near(pixel(640 + 150, 360), kBlack)) << "so does what is drawn over it";
    EXPECT_TRUE(Near(pixel(640 + 500, 360), kWhite));
    for (int i = 0; i < 10 && !frame.LastFrameComplete(); ++i) {
        engine_.Frame(1.0f / 60);
        frame.Draw(engine_);
        frame.LetRastersCatchUp(2000);
    }
    EXPECT_TRUE(frame.LastFrameComplete());
    EXPECT_TRUE(Near(pixel(640, 360), kGreen));
    EXPECT_TRUE(Near(pixel(640 + 150, 360), kGreen));
    EXPECT_TRUE(Near(pixel(640 - 150, 360), kRed)) << "the panel under them";
}

// A picture whose file cannot be drawn is said once and skipped: it is not on its way, so the frames are
// complete without it (the loading cover waits on that) and what is drawn over it is painted.
TEST_F(FrameRendererTest, ABrokenPictureHoldsNothingBack) {
    RunningFrame running;
    sdl::FrameRenderer& frame = *running.frame;
    Image& panel = AddImage("Panel", {0, 0}, {400, 300}, {1, 1, 1, 1});
    panel.sprite = SpriteFile("panel", files_.path() / "gone.svg", 40, 30);
    AddImage("OnIt", {0, 0}, {40, 40}, {0, 1, 0, 1}, &panel.gameObject());
    for (int i = 0; i < 10; ++i) {
        engine_.Frame(1.0f / 60);
        frame.Draw(engine_);
        frame.LetRastersCatchUp(2000);
    }
    EXPECT_TRUE(frame.LastFrameComplete());
    SDL_RenderPresent(running.renderer);
    EXPECT_TRUE(Near(PixelAt(*running.target, 640, 360), kGreen));
}

TEST_F(FrameRendererTest, AnAnimatedSizeNeverSettlesAndSharesOneRaster) {
    RunningFrame running;
    sdl::FrameRenderer& frame = *running.frame;
    const auto svg = files_.Write("flame.svg", TwoColourSvg(40, 50));
    AnimatorState pulse;
    pulse.name = "Flicker";
    pulse.loop = true;
    pulse.scale = {{0, {1, 1}}, {1, {1.05f, 1.05f}}, {2, {1, 1}}};
    for (const auto& [name, x, height] : {std::tuple{"Big", -200.0f, 100.0f}, std::tuple{"Small", 200.0f, 90.0f}}) {
        Image& flame = AddImage(name, {x, 0}, {80, height}, {1, 1, 1, 1});
        flame.sprite = SpriteFile("flame", svg, 40, 50);
        Animator& flicker = flame.gameObject().AddComponent<Animator>();
        flicker.controller.states = {pulse};
        flicker.Play("Flicker");
    }
    for (int i = 0; i < 240; ++i) {
        engine_.Frame(1.0f / 60);
        frame.Draw(engine_);
        frame.LetRastersCatchUp(16);
    }
    EXPECT_EQ(frame.textures().rasterised(), 1);
    EXPECT_EQ(frame.textures().settledSizes(), 0u);
    EXPECT_EQ(frame.textures().restlessSprites(), 1u);
    // Both are drawn, each at its own size: red left of its middle, blue right.
    SDL_RenderPresent(running.renderer);
    for (const float x : {640.0f - 200, 640.0f + 200}) {
        EXPECT_TRUE(Near(PixelAt(*running.target, static_cast<int>(x) - 20, 360), kRed)) << x;
        EXPECT_TRUE(Near(PixelAt(*running.target, static_cast<int>(x) + 20, 360), kBlue)) << x;
    }
}

// A scene loaded at the end of a frame is drawn by that frame before its Start calls run: what it shows
// then (a popup Start hides, a pop-in at its authored size) is not what the player is to see, so a running
// frame walks it unpainted and says the picture lacks it; the next frame, Starts run, paints it. A picture
// is drawn as it stands.
TEST_F(FrameRendererTest, ASceneIsNotPaintedBeforeItsStartCalls) {
    RegisterEngineTypes();
    RunningFrame running;
    sdl::FrameRenderer& frame = *running.frame;
    const auto scene = files_.Write("White.json", R"({"objects": [{"name": "Canvas",
        "components": [{"type": "Canvas"}],
        "children": [{"name": "White", "rect": {"size": [1280, 720]}, "components": [{"type": "Image"}]}]}]})");
    const auto centre = [&] {
        SDL_RenderPresent(running.renderer);
        return PixelAt(*running.target, 640, 360);
    };
    ASSERT_TRUE(engine_.scenes.LoadSceneFile(scene, LoadSceneMode::Additive).empty());
    frame.Draw(engine_);
    EXPECT_TRUE(frame.LastSceneHeldBack());
    EXPECT_FALSE(frame.LastPictureWhole());
    EXPECT_FALSE(frame.LastFrameComplete());
    EXPECT_TRUE(Near(centre(), kBlack));

    engine_.Frame(1.0f / 60);
    frame.Draw(engine_);
    EXPECT_FALSE(frame.LastSceneHeldBack());
    EXPECT_TRUE(frame.LastPictureWhole());
    EXPECT_TRUE(Near(centre(), kWhite));

    ASSERT_TRUE(engine_.scenes.LoadSceneFile(scene, LoadSceneMode::Additive).empty());
    EXPECT_TRUE(Near(At(0, 0), kWhite));
}

}  // namespace
