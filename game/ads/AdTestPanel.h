#pragma once

#include <string_view>

#include "platform/gui/GUIStyle.h"

// Layout of the mediation handlers' on-screen test panel: two columns of large buttons sized from the
// screen, a frame-rate readout in the lower right corner and one line of output at the bottom.
class AdTestPanel {
public:
    AdTestPanel(int screenWidth, int screenHeight);

    void FrameRate(float smoothedFrameTime) const;
    // Column 0 is the left one; rows 0 to 4 from the top. True in the frame the button was clicked.
    bool Button(int column, int row, std::string_view caption) const;
    void Output(std::string_view text) const;

private:
    float w_;
    float h_;
    platform::GUIStyle buttonStyle_;
};
