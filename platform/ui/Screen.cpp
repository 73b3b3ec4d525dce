/*
 * Tracks the current screen through one global pointer and supplies a default-sized one when it is
 * null.
 */
#include "platform/ui/Screen.h"

#include <algorithm>

namespace platform {
namespace {
Screen* g_current = nullptr;
}

Screen::Screen(int width, int height) : Screen(width, height, true) {}

Screen::Screen(int width, int height, bool makeCurrent) {
    Resize(width, height);
    if (makeCurrent) g_current = this;
}

Screen::~Screen() {
    // Destroying an older screen leaves the newer one current; destroying the current one does not
    // bring an older one back.
    if (g_current == this) g_current = nullptr;
}

const Screen& Screen::Current() {
    static const Screen standIn(kDefaultWidth, kDefaultHeight, false);
    return g_current ? *g_current : standIn;
}

void Screen::Resize(int width, int height) {
    width_ = std::max(width, 1);
    height_ = std::max(height, 1);
}

}  // namespace platform
