#pragma once

#include "platform/core/Math.h"

namespace platform {

// How the debug GUI draws a label's or button's text.
struct GUIStyle {
    enum class Alignment {
        UpperLeft,
        UpperCenter,
        UpperRight,
        MiddleLeft,
        MiddleCenter,
        MiddleRight,
        LowerLeft,
        LowerCenter,
        LowerRight
    };

    int fontSize = 14;  // pixels
    Alignment alignment = Alignment::UpperLeft;
    Color textColor{1, 1, 1, 1};

    friend bool operator==(const GUIStyle&, const GUIStyle&) = default;

    static GUIStyle DefaultLabel() { return {}; }
    static GUIStyle DefaultButton() { return {.alignment = Alignment::MiddleCenter}; }
};

}  // namespace platform
