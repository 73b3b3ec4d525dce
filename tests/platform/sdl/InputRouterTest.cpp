/*
 * Sends pointer and key actions through an InputRouter and checks who receives them: a full-screen
 * advert, a banner, a debug GUI button or the game's input. The fixture feeds the router, the
 * advert service and GUI hold what lies on the screen, and the game's side is read back from
 * engine_.input after BeginFrame. Adverts have to be loaded and the service updated before they
 * can be shown. Pointer positions count y up from the bottom while GUI rectangles count it down
 * from the top, so tests convert between the two.
 */
#include <gtest/gtest.h>

#include <functional>

#include "SdlTestSupport.h"
#include "platform/ads/AdService.h"
#include "platform/gui/DebugGui.h"
#include "platform/sdl/AdOverlay.h"
#include "platform/sdl/InputRouter.h"

using namespace platform;
using namespace platform::sdl;

namespace {

class InputRouterTest : public sdltest::SceneTest {
protected:
    void Pointer(PointerAction::Kind kind, Vector2 at) { router.Handle(PointerAction{kind, at}, kScreen); }
    // Press and release arrive before the next BeginFrame, so one frame sees the whole tap.
    void Tap(Vector2 at) {
        Pointer(PointerAction::Kind::Press, at);
        Pointer(PointerAction::Kind::Release, at);
    }
    // Screen pixels (y up) of a GUI rectangle's centre.
    static Vector2 Centre(const GuiRect& r) { return {r.x + r.width / 2, kScreen.y - (r.y + r.height / 2)}; }

    // Loading finishes inside Update, so Show comes after it. The ASSERT leaves only this helper
    // when it fails, not the test that called it.
    void ShowInterstitial() {
        interstitial = engine_.ads.CreateInterstitial("unit");
        interstitial->LoadAd(ads::AdRequest());
        engine_.ads.Update(5);
        interstitial->Show();
        ASSERT_EQ(engine_.ads.Showing(), ads::FullScreenAd::Interstitial);
    }

    static constexpr Vector2 kScreen{1280, 720};
    // Built from parts of engine_, which belongs to the base fixture and so exists before this
    // member does.
    InputRouter router{engine_.input, engine_.ads, engine_.gui};
    std::shared_ptr<ads::InterstitialAd> interstitial;
};

TEST_F(InputRouterTest, ThePointerReachesTheGameWhenNothingCoversIt) {
    Pointer(PointerAction::Kind::Press, {100, 200});
    engine_.input.BeginFrame();
    EXPECT_TRUE(engine_.input.GetMouseButtonDown(0));
    EXPECT_EQ(engine_.input.mousePosition(), (Vector2{100, 200}));
    // Both actions fall in one frame, and the later position is the one reported.
    Pointer(PointerAction::Kind::Move, {150, 250});
    Pointer(PointerAction::Kind::Release, {160, 260});
    engine_.input.BeginFrame();
    EXPECT_TRUE(engine_.input.GetMouseButtonUp(0));
    EXPECT_EQ(engine_.input.mousePosition(), (Vector2{160, 260}));
}

TEST_F(InputRouterTest, AFullScreenAdvertTakesTapsAndItsCloseButtonClosesIt) {
    ShowInterstitial();
    Tap({640, 360});
    engine_.input.BeginFrame();
    EXPECT_FALSE(engine_.input.GetMouseButtonDown(0));
    EXPECT_EQ(engine_.ads.Showing(), ads::FullScreenAd::Interstitial);

    // Pressed on the close button but released elsewhere: no close.
    const Vector2 close = Centre(AdOverlay::CloseButton(kScreen));
    Pointer(PointerAction::Kind::Press, close);
    Pointer(PointerAction::Kind::Release, {640, 360});
    EXPECT_EQ(engine_.ads.Showing(), ads::FullScreenAd::Interstitial);

    // The press and the release of this tap both belong to the advert, even though it is gone by
    // the end of the tap. The game must not see a stray button-up.
    Tap(close);
    EXPECT_EQ(engine_.ads.Showing(), ads::FullScreenAd::None);
    engine_.input.BeginFrame();
    EXPECT_FALSE(engine_.input.GetMouseButtonUp(0));
}

TEST_F(InputRouterTest, TheCloseButtonIsBigAndAMissBesideItNeitherClosesNorLeaves) {
    // Canvas units: the screen is 720 tall whatever its pixels.
    for (const Vector2 screen : {Vector2{1280, 720}, Vector2{2560, 1440}, Vector2{800, 480}}) {
        // The sizes are scaled back to a 720-tall canvas: on the 480-tall screen 96 units are 64
        // pixels, on the 1440-tall one they are 192.
        const GuiRect close = AdOverlay::CloseButton(screen);
        EXPECT_GE(close.width * 720 / screen.y, 96) << screen.y;
        EXPECT_GE(close.height * 720 / screen.y, 96) << screen.y;
    }
    ShowInterstitial();
    int left = 0;
    auto subscription = interstitial->Events().LeavingApplication.Connect([&] { ++left; });
    // The gate says yes at once, so a miss mistaken for a tap on the advert itself would go
    // straight through and raise LeavingApplication.
    engine_.ads.SetClickThroughGate([](const std::function<void(bool)>& done) { done(true); });
    const GuiRect close = AdOverlay::CloseButton(kScreen);
    // 10 pixels beside the button on each side, and the gap between the button and the screen's edge.
    for (const Vector2 miss : {Vector2{close.x - 10, close.y + close.height / 2},
                               Vector2{close.x + close.width / 2, close.y + close.height + 10},
                               Vector2{close.x + close.width + 10, close.y + close.height / 2},
                               Vector2{close.x + close.width / 2, close.y - 10}}) {
        EXPECT_EQ(AdOverlay::HitTest(engine_.ads, miss, kScreen), AdOverlay::Target::Margin);
        // HitTest takes GUI coordinates but the router takes y up, so the same point is flipped
        // here: a miss at y 30 is tapped at 690.
        Tap({miss.x, kScreen.y - miss.y});
        // Gives the service a turn, so that a departure put off until Update would be counted too.
        engine_.ads.Update(0);
        EXPECT_EQ(engine_.ads.Showing(), ads::FullScreenAd::Interstitial);
        EXPECT_EQ(left, 0);
    }
    Tap(Centre(close));
    EXPECT_EQ(engine_.ads.Showing(), ads::FullScreenAd::None);
}

TEST_F(InputRouterTest, WhileTheGateAsksAboutAnAdvertTapTheGameTakesTheTaps) {
    ShowInterstitial();
    std::function<void(bool)> answer;
    // Keeps the callback instead of calling it, which leaves the question open until the test
    // answers.
    engine_.ads.SetClickThroughGate([&](std::function<void(bool)> done) { answer = std::move(done); });
    Tap({640, 360});
    ASSERT_TRUE(engine_.ads.GateAsking());
    EXPECT_EQ(AdOverlay::HitTest(engine_.ads, {640, 360}, kScreen), AdOverlay::Target::None);
    Tap({640, 360});
    engine_.input.BeginFrame();
    EXPECT_TRUE(engine_.input.GetMouseButtonUp(0));
    // Cancelled: the advert is back and takes taps again.
    answer(false);
    EXPECT_EQ(AdOverlay::HitTest(engine_.ads, {640, 360}, kScreen), AdOverlay::Target::FullScreen);
}

TEST_F(InputRouterTest, ADragBegunInTheGameEndsInTheGameUnderAnAdvert) {
    Pointer(PointerAction::Kind::Press, {100, 100});
    ShowInterstitial();
    // The game saw the press, so it has to see the release as well or its button would stay held.
    // The advert, which never got the press, must not treat the release as a tap.
    Pointer(PointerAction::Kind::Release, {640, 360});
    engine_.input.BeginFrame();
    EXPECT_TRUE(engine_.input.GetMouseButtonUp(0));
    EXPECT_EQ(engine_.ads.Showing(), ads::FullScreenAd::Interstitial);
}

TEST_F(InputRouterTest, TheBackKeyClosesAnAdvertInsteadOfReachingTheGame) {
    ShowInterstitial();
    router.Handle(KeyAction{Key::Escape, true});
    engine_.input.BeginFrame();
    EXPECT_FALSE(engine_.input.GetKeyDown(Key::Escape));
    EXPECT_EQ(engine_.ads.Showing(), ads::FullScreenAd::None);

    // No release was sent between the two presses. With the advert gone, this one belongs to the
    // game.
    router.Handle(KeyAction{Key::Escape, true});
    engine_.input.BeginFrame();
    EXPECT_TRUE(engine_.input.GetKeyDown(Key::Escape));
    router.Handle(KeyAction{Key::Escape, false});
    engine_.input.BeginFrame();
    EXPECT_FALSE(engine_.input.GetKey(Key::Escape));
}

TEST_F(InputRouterTest, ABackKeyOverAVideoThatCannotCloseYetStillStaysFromTheGame) {
    const auto& video = engine_.ads.RewardedVideo();
    video->LoadAd(ads::AdRequest(), "video");
    engine_.ads.Update(5);
    video->Show();
    // The video stays up, but the key is still used up by it and does not fall through to the
    // game.
    router.Handle(KeyAction{Key::Escape, true});
    engine_.input.BeginFrame();
    EXPECT_FALSE(engine_.input.GetKeyDown(Key::Escape));
    EXPECT_EQ(engine_.ads.Showing(), ads::FullScreenAd::RewardedVideo);
}

TEST_F(InputRouterTest, BannerTapsGoToTheBannerAndNotTheGame) {
    auto banner = engine_.ads.CreateBanner("banner", ads::AdSize::FullWidth, ads::AdPosition::Top);
    int opened = 0;
    auto subscription = banner->Events().Opening.Connect([&] { ++opened; });
    banner->LoadAd(ads::AdRequest());
    engine_.ads.Update(5);
    engine_.ads.SetClickThroughGate([](const std::function<void(bool)>& done) { done(true); });
    // The click is counted only after the Update that follows, once the gate has agreed.
    Tap(Centre(AdOverlay::Banner(ads::AdPosition::Top, kScreen)));
    engine_.ads.Update(0);
    EXPECT_EQ(opened, 1);
    engine_.input.BeginFrame();
    EXPECT_FALSE(engine_.input.GetMouseButtonDown(0));
}

TEST_F(InputRouterTest, DebugGuiButtonsAreClickedAndKeepThePressFromTheGame) {
    DebugGui& gui = engine_.gui;
    const GuiRect rect{100, 100, 200, 50};
    // The GUI is redrawn from scratch on each call, and a click is reported by the Button call of
    // the frame after the tap.
    const auto frame = [&] {
        gui.BeginFrame();
        const bool clicked = gui.Button(rect, "Skip", GUIStyle::DefaultButton());
        gui.EndFrame();
        return clicked;
    };
    // Drawn once before the tap, so that there is a button under the pointer to hit. Its centre is
    // GUI (200, 125), which is (200, 595) for the pointer. The click is then reported by one frame
    // and not by the next.
    EXPECT_FALSE(frame());
    Tap(Centre(rect));
    engine_.input.BeginFrame();
    EXPECT_FALSE(engine_.input.GetMouseButtonDown(0));
    EXPECT_TRUE(frame());
    EXPECT_FALSE(frame());

    // Released off the button: no click.
    Pointer(PointerAction::Kind::Press, Centre(rect));
    Pointer(PointerAction::Kind::Release, {900, 100});
    EXPECT_FALSE(frame());
}

}  // namespace
