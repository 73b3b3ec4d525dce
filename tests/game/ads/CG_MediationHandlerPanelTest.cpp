/*
 * Tests the on-screen panel that CG_MediationHandler draws for trying out adverts by hand. The
 * tests read the drawn items back from the engine's GUI, click buttons by caption and then look at
 * the simulated ads SDK and the log. Panel sets up the common starting point, in which a banner is
 * showing and an interstitial and a rewarded video are loaded. Since the GUI is drawn afresh with
 * the frames, a change or a click needs a frame before its effect can be seen.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "game/ads/AdsTestScene.h"
#include "game/ads/CG_MediationHandler.h"
#include "platform/gui/GuiItem.h"
#include "platform/ui/Screen.h"

using platform::GuiItem;
using platform::GuiRect;
using platform::GUIStyle;
using platform::ads::AdFormat;
using platform::ads::AdPosition;
using platform::ads::FullScreenAd;

namespace {
constexpr double kFrame = 1.0 / 60;

struct Panel {
    Panel() {
        // Together with the video and the interstitial that the handler requests when it starts,
        // this makes one request per format, three in all. Later counts build on that.
        handler.RequestBanner("BOTTOM");
        scene.Run(kFrame);
        scene.Settle();
    }
    std::vector<std::string> Captions() const {
        std::vector<std::string> captions;
        for (const GuiItem& button : scene.engine.gui.Buttons()) captions.push_back(button.text);
        return captions;
    }
    void Click(const std::string& caption) {
        scene.engine.gui.ClickButton(caption);
        // Lets the panel draw once more, which is when it notices the click and runs the action.
        scene.Run(kFrame);
    }
    // Declared before the handler, which is created inside this scene's world by its own
    // initialiser.
    AdsTestScene scene;
    CG_MediationHandler& handler = scene.AddMediationHandler();
    const float w = static_cast<float>(platform::Screen::Current().width());
    const float h = static_cast<float>(platform::Screen::Current().height());
};
}  // namespace

TEST(CG_MediationHandlerPanel, LaysOutTheReadoutSevenButtonsAndTheOutputLine) {
    // The message is static and so can be set before any handler exists. It would also outlast
    // this test, which is why it is emptied again at the end.
    CG_MediationHandler::OutputMessage("last event");
    Panel p;
    const auto items = p.scene.engine.gui.Items();
    // One frame-rate label, seven buttons and one output label, in drawing order. The loop below
    // therefore looks at items[i + 1] to step over the first label.
    ASSERT_EQ(items.size(), 9u);

    const GuiItem& fps = items.front();
    EXPECT_EQ(fps.kind, GuiItem::Kind::Label);
    // The label covers the whole screen, and its alignment alone moves the text into the lower
    // right corner.
    EXPECT_EQ(fps.rect, (GuiRect{0, 0, p.w, p.h}));
    EXPECT_EQ(fps.style.alignment, GUIStyle::Alignment::LowerRight);
    // The cast cuts off the fraction: a height of 1080 would give 64.8 and so a font size of 64.
    EXPECT_EQ(fps.style.fontSize, static_cast<int>(p.h * 0.06f));
    EXPECT_EQ(fps.style.textColor, (platform::Color{0, 0, 0.5f, 1}));

    struct Expected {
        const char* caption;
        float left, top;
    };
    // Positions are fractions of the screen. Rows are 0.175 apart and 0.15 high, which leaves a
    // gap of 0.025; the left column ends at 0.1 + 0.35 = 0.45 and the right one starts at 0.55.
    const Expected buttons[] = {
        {"Request\nBanner", 0.1f, 0.05f},       {"Destroy\nBanner", 0.1f, 0.225f},
        {"Request\nInterstitial", 0.1f, 0.4f},  {"Show\nInterstitial", 0.1f, 0.575f},
        {"Destroy\nInterstitial", 0.1f, 0.75f}, {"Request\nRewarded Video", 0.55f, 0.4f},
        {"Show\nRewarded Video", 0.55f, 0.575f}};
    for (std::size_t i = 0; i < std::size(buttons); ++i) {
        const GuiItem& button = items[i + 1];
        SCOPED_TRACE(buttons[i].caption);
        EXPECT_EQ(button.kind, GuiItem::Kind::Button);
        EXPECT_EQ(button.text, buttons[i].caption);
        EXPECT_FLOAT_EQ(button.rect.x, p.w * buttons[i].left);
        EXPECT_FLOAT_EQ(button.rect.y, p.h * buttons[i].top);
        EXPECT_FLOAT_EQ(button.rect.width, p.w * 0.35f);
        EXPECT_FLOAT_EQ(button.rect.height, p.h * 0.15f);
        EXPECT_EQ(button.style.fontSize, static_cast<int>(p.w * 0.035f));
    }

    const GuiItem& output = items.back();
    EXPECT_EQ(output.kind, GuiItem::Kind::Label);
    EXPECT_EQ(output.text, "last event");
    EXPECT_EQ(output.style, GUIStyle::DefaultLabel());
    EXPECT_FLOAT_EQ(output.rect.x, p.w * 0.55f);
    EXPECT_FLOAT_EQ(output.rect.y, p.h * 0.925f);
    EXPECT_FLOAT_EQ(output.rect.width, p.w * 0.35f);
    EXPECT_FLOAT_EQ(output.rect.height, p.h * 0.05f);
    CG_MediationHandler::OutputMessage("");
}

TEST(CG_MediationHandlerPanel, FrameRateIsSmoothedOverFrames) {
    AdsTestScene scene;
    scene.AddMediationHandler();
    scene.Run(kFrame);  // a tenth of one frame's time so far
    // The smoothed frame time starts at zero and moves a tenth of the way to each new one. After
    // one frame it is 1/600 s, shown as 600 fps; 300 more frames shrink the gap by a tenth each,
    // until the readout settles at 60.
    EXPECT_EQ(scene.engine.gui.Labels().front().text, "600 fps");
    scene.Run(5.0);
    EXPECT_EQ(scene.engine.gui.Labels().front().text, "60 fps");
}

TEST(CG_MediationHandlerPanel, EveryButtonRunsItsAction) {
    struct Case {
        const char* caption;
        std::function<void(Panel&)> check;
    };
    const Case cases[] = {
        {"Request\nBanner",
         [](Panel& p) {
             EXPECT_EQ(p.scene.Requests(AdFormat::Banner), 2);
             // Two requests but one visible banner: the new one took the old one's place.
             EXPECT_EQ(p.scene.engine.ads.VisibleBanners(), std::vector<AdPosition>{AdPosition::Bottom});
         }},
        {"Destroy\nBanner", [](Panel& p) { EXPECT_TRUE(p.scene.engine.ads.VisibleBanners().empty()); }},
        {"Request\nInterstitial", [](Panel& p) { EXPECT_EQ(p.scene.Requests(AdFormat::Interstitial), 2); }},
        {"Show\nInterstitial",
         [](Panel& p) {
             EXPECT_EQ(p.scene.engine.ads.Showing(), FullScreenAd::Interstitial);
             EXPECT_TRUE(p.scene.engine.ads.VisibleBanners().empty());
         }},
        {"Destroy\nInterstitial",
         [](Panel& p) {
             // The handler keeps its pointer to the destroyed advert, so showing it afterwards
             // must end in the "not ready" message.
             EXPECT_TRUE(p.handler.interstitial->IsDestroyed());
             p.handler.ShowInterstitial();
             EXPECT_TRUE(p.scene.log.Contains("Interstitial is not ready yet"));
         }},
        {"Request\nRewarded Video",
         [](Panel& p) { EXPECT_EQ(p.scene.Requests(AdFormat::RewardedVideo), 2); }},
        {"Show\nRewarded Video",
         [](Panel& p) { EXPECT_EQ(p.scene.engine.ads.Showing(), FullScreenAd::RewardedVideo); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.caption);
        // A new panel for each button, so every action starts from one request per format and a
        // count of 2 means exactly one new request.
        Panel p;
        // Makes sure a banner is there to begin with; otherwise the checks for an empty list would
        // prove nothing.
        ASSERT_EQ(p.scene.engine.ads.VisibleBanners().size(), 1u);
        p.Click(c.caption);
        p.scene.Settle();
        c.check(p);
    }
}

TEST(CG_MediationHandlerPanel, SwitchedOffItDrawsNothingAndNoButtonActs) {
    Panel p;
    p.handler.ShowTestSuite = false;
    // The items of the last drawn frame stay readable, so a frame has to pass before the empty
    // panel shows.
    p.scene.Run(kFrame);
    EXPECT_TRUE(p.scene.engine.gui.Items().empty());

    for (const char* caption :
         {"Request\nBanner", "Destroy\nBanner", "Show\nInterstitial", "Show\nRewarded Video"})
        p.Click(caption);
    p.scene.Settle();
    // Each of the four clicks must miss, and the three requests from the set-up must remain the
    // only ones.
    EXPECT_EQ(p.scene.log.Count("Debug GUI: no button"), 4);
    EXPECT_EQ(p.scene.engine.ads.Requests().size(), 3u);
    EXPECT_EQ(p.scene.engine.ads.Showing(), FullScreenAd::None);
    EXPECT_EQ(p.scene.engine.ads.VisibleBanners().size(), 1u);
}
