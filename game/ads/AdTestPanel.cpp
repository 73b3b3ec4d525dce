/*
 * Draws the test panel through immediate-mode GUI calls, so its owner calls these methods again
 * for each GUI pass. Positions are fractions of the screen size given at construction; a changed
 * size needs a new panel.
 */
#include "game/ads/AdTestPanel.h"

#include <cmath>
#include <cstdio>
#include <string>

#include "platform/gui/GUI.h"
#include "platform/gui/GuiRect.h"

using platform::GUI;
using platform::GuiRect;
using platform::GUIStyle;

namespace {
// Buttons are 0.35 wide and 0.15 high, which leaves gaps of 0.1 between columns and 0.025 between
// rows. The last row ends at 0.9, above the output line at 0.925.
constexpr float kColumnLeft[] = {0.1f, 0.55f};
constexpr float kRowTop[] = {0.05f, 0.225f, 0.4f, 0.575f, 0.75f};

// The rate as a whole number, halves rounded away from zero; a paused game has no frame time at all.
std::string FrameRateText(float smoothedFrameTime) {
    const double rate = 1.0 / smoothedFrameTime;
    if (!std::isfinite(rate)) return "Infinity fps";
    char text[32];
    // Rounded beforehand because the format alone takes ties to even: a 2 second frame gives 0.5,
    // shown as 1 and not 0.
    std::snprintf(text, sizeof text, "%.0f fps", std::round(rate));
    return text;
}
}  // namespace

AdTestPanel::AdTestPanel(int screenWidth, int screenHeight)
    : w_(static_cast<float>(screenWidth)),
      h_(static_cast<float>(screenHeight)),
      buttonStyle_(GUIStyle::DefaultButton()) {
    // The fraction is cut off: a width of 1280 gives 44.8, so size 44.
    buttonStyle_.fontSize = static_cast<int>(w_ * 0.035f);
}

void AdTestPanel::FrameRate(float smoothedFrameTime) const {
    GUIStyle style = GUIStyle::DefaultLabel();
    style.alignment = GUIStyle::Alignment::LowerRight;
    style.fontSize = static_cast<int>(h_ * 0.06f);
    style.textColor = {0.0f, 0.0f, 0.5f, 1.0f};
    // The label covers the whole screen; its alignment puts the text in the corner.
    GUI::Label(GuiRect{0, 0, w_, h_}, FrameRateText(smoothedFrameTime), style);
}

bool AdTestPanel::Button(int column, int row, std::string_view caption) const {
    // Column and row index the tables directly, so they must stay within 0 to 1 and 0 to 4.
    const GuiRect rect{w_ * kColumnLeft[column], h_ * kRowTop[row], w_ * 0.35f, h_ * 0.15f};
    return GUI::Button(rect, caption, buttonStyle_);
}

void AdTestPanel::Output(std::string_view text) const {
    GUI::Label(GuiRect{w_ * 0.55f, h_ * 0.925f, w_ * 0.35f, h_ * 0.05f}, text);
}
