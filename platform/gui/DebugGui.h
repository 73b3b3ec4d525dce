#pragma once

#include <cstddef>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "platform/core/Math.h"
#include "platform/gui/GUIStyle.h"
#include "platform/gui/GuiItem.h"
#include "platform/gui/GuiRect.h"

namespace platform {

// Records what the components draw in the OnGUI phase, for the window renderer and for tests, and plays
// queued clicks into it. The engine owns one and calls BeginFrame / EndFrame around OnGUI; what was drawn
// stays readable until the next BeginFrame. Items and their text slots are reused from frame to frame.
class DebugGui {
public:
    DebugGui();

    // The recorder GUI:: calls reach; nullptr (the start state) makes them draw nothing.
    static void Use(DebugGui* gui);
    static DebugGui* Current() { return current_; }

    // Clicks queued since the last frame take part in this one.
    void BeginFrame();
    // A click by caption that found no button is dropped with a warning.
    void EndFrame();

    // The next frame's first Button containing the point (GUI pixels, top-left origin) returns true.
    void ClickAt(Vector2 point);
    // The next frame's first Button with exactly this caption returns true.
    void ClickButton(std::string_view caption);

    std::span<const GuiItem> Items() const { return {items_.data(), count_}; }
    std::vector<GuiItem> Labels() const { return Only(GuiItem::Kind::Label); }
    std::vector<GuiItem> Buttons() const { return Only(GuiItem::Kind::Button); }

    void Label(const GuiRect& rect, std::string_view text, const GUIStyle& style);
    bool Button(const GuiRect& rect, std::string_view text, const GUIStyle& style);

private:
    struct Click {
        bool byCaption = false;
        std::string caption{};
        Vector2 point{};
    };

    // The next item slot, or nullptr outside a frame.
    GuiItem* Record(GuiItem::Kind kind, const GuiRect& rect, std::string_view text, const GUIStyle& style);
    std::vector<GuiItem> Only(GuiItem::Kind kind) const;

    static inline DebugGui* current_ = nullptr;

    std::vector<GuiItem> items_;
    std::size_t count_ = 0;
    std::vector<Click> queued_;
    std::vector<Click> armed_;
    bool inFrame_ = false;
    bool warnedOutside_ = false;
};

}  // namespace platform
