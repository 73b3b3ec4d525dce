/*
 * Forwards the static drawing calls to the current DebugGui, so a component's OnGUI needs no
 * reference to the engine or its recorder.
 */
#include "platform/gui/GUI.h"

#include "platform/gui/DebugGui.h"

namespace platform {

void GUI::Label(const GuiRect& rect, std::string_view text, const GUIStyle& style) {
    if (DebugGui* gui = DebugGui::Current()) gui->Label(rect, text, style);
}

bool GUI::Button(const GuiRect& rect, std::string_view text, const GUIStyle& style) {
    DebugGui* gui = DebugGui::Current();
    return gui && gui->Button(rect, text, style);
}

}  // namespace platform
