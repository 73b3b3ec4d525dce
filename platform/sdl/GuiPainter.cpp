/*
 * Paints the debug GUI's items through the ScreenPainter in list order, so a later item lies over
 * an earlier one.
 */
#include "platform/sdl/GuiPainter.h"

#include "platform/gui/DebugGui.h"
#include "platform/sdl/ScreenPainter.h"

namespace platform::sdl {

void GuiPainter::Draw(const DebugGui& gui, ScreenPainter& painter, const std::string& font) {
    for (const GuiItem& item : gui.Items()) {
        const float size = static_cast<float>(item.style.fontSize);
        if (item.kind == GuiItem::Kind::Button) {
            painter.Fill(item.rect, {0.18f, 0.18f, 0.2f, 0.85f});
            painter.Outline(item.rect, {0.55f, 0.55f, 0.6f, 1}, 1);
        }
        // Comes after the button's box, which would otherwise be painted over its own caption.
        painter.Text(item.rect, item.text, font, size, item.style.textColor, item.style.alignment);
    }
}

}  // namespace platform::sdl
