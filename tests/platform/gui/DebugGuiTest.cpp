/*
 * Draws a small panel through the immediate-mode GUI calls and checks what the installed DebugGui
 * recorded and how clicks get back to the panel. Each frame is bracketed by BeginFrame and
 * EndFrame with the world's OnGUI calls in between; the items recorded there can be read until the
 * next frame replaces them. A click is only queued when asked for, and the matching Button call
 * returns true while the following frame is drawn.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "support/AllocationCounter.h"

#include <cstdio>
#include <string>

#include "platform/core/Log.h"
#include "platform/core/World.h"
#include "platform/gui/DebugGui.h"
#include "platform/gui/GUI.h"


using namespace platform;
using testing::ElementsAre;
using testing::Field;

namespace {

constexpr float W = 1280, H = 720;

// A test panel in the manner of the ads handler's: a frame readout over the whole screen, a column of
// buttons, a message line.
class Panel : public Component {
public:
    int requests = 0, shows = 0, frame = 0;
    void OnGUI() override {
        char fps[16];
        // Runs from 50 to 59 and round again, so the text changes each frame but keeps its length.
        // The first draw shows 50, the second 51.
        std::snprintf(fps, sizeof fps, "%d fps", 50 + frame++ % 10);
        GUIStyle readout{.fontSize = static_cast<int>(H * 0.06f),
                         .alignment = GUIStyle::Alignment::LowerRight,
                         .textColor = {0, 0, 0.5f, 1}};
        GUI::Label({0, 0, W, H}, fps, readout);
        GUIStyle button = GUIStyle::DefaultButton();
        button.fontSize = static_cast<int>(W * 0.035f);
        // Spans x 128..576 and y 288..396. Button returns true just in the draw that takes a click
        // meant for it, so the counter goes up once a click.
        if (GUI::Button({W * 0.1f, H * 0.4f, W * 0.35f, H * 0.15f}, "Request\nInterstitial", button))
            ++requests;
        if (GUI::Button({W * 0.1f, H * 0.575f, W * 0.35f, H * 0.15f}, "Show\nInterstitial", button)) ++shows;
        GUI::Label({W * 0.55f, H * 0.925f, W * 0.35f, H * 0.05f}, "Interstitial is not ready yet");
    }
};

class DebugGuiTest : public testing::Test {
protected:
    // Members are built before the constructor body runs, so gui exists here; the destructor
    // unhooks it before the members go.
    DebugGuiTest() { DebugGui::Use(&gui); }
    ~DebugGuiTest() override { DebugGui::Use(nullptr); }
    void Frame() {
        world.time.Advance(1.0f / 60);
        world.RunStarts();
        gui.BeginFrame();
        world.RunGUI();
        gui.EndFrame();
    }

    World world;
    DebugGui gui;
    // Must stay declared after world, which has to exist when this initializer creates the object
    // in it.
    Panel& panel = world.CreateObject("CG_MediationHandler").AddComponent<Panel>();
};

TEST_F(DebugGuiTest, LabelsAndButtonsOfTheLastFrameKeepTheirRectsAndStyles) {
    Frame();
    Frame();
    EXPECT_THAT(gui.Labels(), ElementsAre(Field(&GuiItem::text, "51 fps"),
                                          Field(&GuiItem::text, "Interstitial is not ready yet")));
    const GuiItem readout = gui.Labels()[0];
    EXPECT_EQ(readout.rect, (GuiRect{0, 0, W, H}));
    // 720 × 0.06 = 43.2, cut to 43 by the cast; in the same way the buttons' 1280 × 0.035 = 44.8
    // becomes 44.
    EXPECT_EQ(readout.style.fontSize, 43);
    EXPECT_EQ(readout.style.alignment, GUIStyle::Alignment::LowerRight);
    EXPECT_EQ(readout.style.textColor, (Color{0, 0, 0.5f, 1}));
    EXPECT_EQ(gui.Labels()[1].style, GUIStyle::DefaultLabel());

    const std::vector<GuiItem> buttons = gui.Buttons();
    ASSERT_EQ(buttons.size(), 2u);
    EXPECT_EQ(buttons[1].text, "Show\nInterstitial");
    EXPECT_EQ(buttons[1].rect, (GuiRect{W * 0.1f, H * 0.575f, W * 0.35f, H * 0.15f}));
    EXPECT_EQ(buttons[1].style.fontSize, 44);
    EXPECT_EQ(buttons[1].style.alignment, GUIStyle::Alignment::MiddleCenter);
    // Drawing order is kept for the renderer.
    EXPECT_THAT(gui.Items(), ElementsAre(Field(&GuiItem::kind, GuiItem::Kind::Label),
                                         Field(&GuiItem::kind, GuiItem::Kind::Button),
                                         Field(&GuiItem::kind, GuiItem::Kind::Button),
                                         Field(&GuiItem::kind, GuiItem::Kind::Label)));

    // A frame that draws nothing leaves nothing from the one before.
    panel.SetEnabled(false);
    // A disabled panel's OnGUI does not run, yet the frame still begins and ends, and that alone
    // must empty the list.
    Frame();
    EXPECT_TRUE(gui.Items().empty());
}

TEST_F(DebugGuiTest, ClickByCaptionPressesThatButtonInTheNextFrameOnly) {
    Frame();
    gui.ClickButton("Show\nInterstitial");
    EXPECT_EQ(panel.shows, 0);  // nothing happens until the GUI is drawn again
    Frame();
    EXPECT_EQ(panel.shows, 1);
    EXPECT_EQ(panel.requests, 0);
    EXPECT_TRUE(gui.Buttons()[1].clicked);
    Frame();
    Frame();
    EXPECT_EQ(panel.shows, 1);
    EXPECT_FALSE(gui.Buttons()[1].clicked);

    LogCapture log;
    // The caption here has a space where the button has a line break. Captions must match exactly,
    // and unlike a click at an empty point, a miss is logged.
    gui.ClickButton("Show Interstitial");
    Frame();
    EXPECT_EQ(panel.shows, 1);
    EXPECT_TRUE(log.Contains("Debug GUI: no button \"Show Interstitial\" to click"));
}

// The frame readout covers the whole screen too, but as a label it takes no clicks away from the
// buttons.
TEST_F(DebugGuiTest, ClickAtAPointPressesTheFirstButtonUnderIt) {
    struct Case {
        Vector2 point;
        int requests, shows;
    };
    const Case cases[] = {{{200, 300}, 1, 0},   // inside the first button (y 288..396)
                          {{200, 450}, 0, 1},   // inside the second (y 414..522)
                          {{200, 405}, 0, 0},   // between them
                          {{100, 450}, 0, 0}};  // left of both
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.point.x << ", " << c.point.y);
        panel.requests = panel.shows = 0;
        LogCapture log;
        gui.ClickAt(c.point);
        Frame();
        EXPECT_EQ(panel.requests, c.requests);
        EXPECT_EQ(panel.shows, c.shows);
        EXPECT_TRUE(log.Lines().empty());  // a click on empty screen is no mistake
    }
}

TEST_F(DebugGuiTest, WarmFramesAllocateNothing) {
    // The first frames may allocate while buffers grow; the 30 counted ones go through each of the
    // ten readout texts three times.
    for (int i = 0; i < 3; ++i) Frame();
    const long before = static_cast<long>(support::Allocations());
    for (int i = 0; i < 30; ++i) Frame();
    EXPECT_EQ(static_cast<long>(support::Allocations()) - before, 0);
    // Shows that the counted frames really drew: two labels and two buttons.
    EXPECT_EQ(gui.Items().size(), 4u);
}

TEST(Gui, CallsOutsideOnGuiOrWithoutARecorderDrawNothing) {
    EXPECT_FALSE(GUI::Button({0, 0, 10, 10}, "Request\nBanner"));
    DebugGui gui;
    DebugGui::Use(&gui);
    // Queues a click on the very caption drawn below, so the false result comes from being outside
    // OnGUI and not from the lack of a click.
    gui.ClickButton("Request\nBanner");
    LogCapture log;
    EXPECT_FALSE(GUI::Button({0, 0, 10, 10}, "Request\nBanner"));
    GUI::Label({0, 0, 10, 10}, "fps");
    EXPECT_TRUE(gui.Items().empty());
    // Two stray calls, one to Button and one to Label, leave a single line in the log.
    EXPECT_THAT(log.Lines(), ElementsAre(testing::HasSubstr("only drawn from OnGUI")));
    DebugGui::Use(nullptr);
}

}  // namespace
