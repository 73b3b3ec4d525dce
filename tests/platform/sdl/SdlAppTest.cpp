#include <gtest/gtest.h>

#include "SdlTestSupport.h"
#include "platform/core/Component.h"
#include "platform/scene/SceneManager.h"
#include "platform/sdl/SdlApp.h"
#include "platform/sdl/SdlWindow.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Image.h"

using namespace platform;
using namespace platform::sdl;
using namespace sdltest;

namespace {

// Writes down what the game saw, frame by frame.
class Watcher : public Component {
public:
    int frames = 0;
    float time = 0;
    int presses = 0;
    Vector2 pressedAt;
    void Update() override {
        ++frames;
        time += world().time.unscaledDeltaTime;
        const Input& input = Engine::Current().input;
        if (input.GetMouseButtonDown(0)) {
            ++presses;
            pressedAt = input.mousePosition();
        }
    }
};

class SdlAppTest : public SceneTest {
protected:
    SdlAppTest() { UseDummyDrivers(); }
    Watcher& watcher_ = engine_.world.CreateObject("Watcher").AddComponent<Watcher>();
};

TEST_F(SdlAppTest, RunsFramesOnTheRealClockUntilTheGameAsksToQuit) {
    SdlApp app(engine_, WindowOptions{});
    app.Run([&] { return watcher_.frames >= 5; });
    EXPECT_EQ(watcher_.frames, 5);
    // Held to the display's rate (60 Hz on the dummy display) even where presenting does not wait.
    EXPECT_GT(watcher_.time, 3.5f / 60);
    EXPECT_LT(watcher_.time, 5 * FrameClock::kLongestStep + 1e-4f);
}

TEST_F(SdlAppTest, ClosingTheWindowEndsTheLoop) {
    SdlApp app(engine_, WindowOptions{});
    SDL_Event quit{};
    quit.type = SDL_QUIT;
    SDL_PushEvent(&quit);
    app.Run([] { return false; });
    EXPECT_EQ(watcher_.frames, 0);
}

TEST_F(SdlAppTest, AWindowClickReachesTheGameAtItsScreenPoint) {
    // A window twice the screen's size: the click at window (200, 1240) is screen (100, 100).
    SdlApp app(engine_, WindowOptions{.width = 2560, .height = 1440});
    SDL_Event press{};
    press.type = SDL_MOUSEBUTTONDOWN;
    press.button.button = SDL_BUTTON_LEFT;
    press.button.x = 200;
    press.button.y = 1240;
    SDL_PushEvent(&press);
    app.Run([&] { return watcher_.frames >= 2; });
    EXPECT_EQ(watcher_.presses, 1);
    EXPECT_FLOAT_EQ(watcher_.pressedAt.x, 100);
    EXPECT_FLOAT_EQ(watcher_.pressedAt.y, 100);
}

// The window is shown with its first picture, not when it is made: until then it would only be black.
TEST_F(SdlAppTest, TheWindowAppearsWithItsFirstFrame) {
    auto window = std::make_unique<SdlWindow>(WindowOptions{});
    SDL_Window* shown = window->window();
    SdlApp app(engine_, std::move(window));
    EXPECT_TRUE(SDL_GetWindowFlags(shown) & SDL_WINDOW_HIDDEN);
    app.Frame();
    EXPECT_FALSE(SDL_GetWindowFlags(shown) & SDL_WINDOW_HIDDEN);
    EXPECT_TRUE(SDL_GetWindowFlags(shown) & SDL_WINDOW_SHOWN);
}

// A scene that comes up without the loading cover has its sprites' rasters made by the worker for a frame
// or a few: those frames are held back and the picture before stays on screen. Once the scene has been
// shown whole, a new sprite in it (a popup) is drawn a frame late instead of freezing the screen.
TEST_F(SdlAppTest, ANewScenesPictureIsHeldBackUntilItIsWhole) {
    SdlApp app(engine_, WindowOptions{});
    app.Frame();
    ASSERT_EQ(app.framesHeld(), 0);

    const auto scene = files_.Write("Next.json", R"({"objects": []})");
    engine_.scenes.LoadSceneFile(scene, LoadSceneMode::Additive);
    const auto svg = files_.Write("dish.svg", TwoColourSvg(40, 30));
    AddImage("Dish", {0, 0}, {400, 300}, {1, 1, 1, 1}).sprite = SpriteFile("dish", svg, 40, 30);
    app.Frame();
    EXPECT_FALSE(app.LastFrameComplete());
    EXPECT_EQ(app.framesHeld(), 1);
    for (int i = 0; i < 1000 && !app.LastFrameComplete(); ++i) {
        SDL_Delay(1);
        app.Frame();
    }
    ASSERT_TRUE(app.LastFrameComplete());
    const int held = app.framesHeld();
    EXPECT_LE(held, SdlApp::kMaxHeldFrames);

    AddImage("Popup", {0, 0}, {200, 150}, {1, 1, 1, 1}).sprite = SpriteFile("popup", files_.Write("popup.svg", TwoColourSvg(20, 15)), 20, 15);
    app.Frame();
    EXPECT_FALSE(app.LastFrameComplete());
    EXPECT_EQ(app.framesHeld(), held);

    // Under the loading cover (an opaque canvas over the view, shown whole already) the next scene's
    // rasters are on their way unseen: the cover's frames go on being shown.
    SceneObject& cover = engine_.world.CreateObject("Cover");
    cover.AddComponent<Canvas>().sortingOrder = 20;
    SceneObject& black = engine_.world.CreateObject("Black", &cover.transform());
    black.transform().SetSizeDelta({1280, 720});
    black.AddComponent<Image>().color = {0, 0, 0, 1};
    for (int i = 0; i < 1000 && !app.LastFrameComplete(); ++i) {
        SDL_Delay(1);
        app.Frame();
    }
    engine_.scenes.LoadSceneFile(files_.Write("Covered.json", R"({"objects": []})"), LoadSceneMode::Additive);
    AddImage("Stove", {0, 0}, {300, 200}, {1, 1, 1, 1}).sprite = SpriteFile("stove", files_.Write("stove.svg", TwoColourSvg(30, 20)), 30, 20);
    app.Frame();
    app.Frame();
    EXPECT_FALSE(app.LastFrameComplete());
    EXPECT_EQ(app.framesHeld(), held);
}

}  // namespace
