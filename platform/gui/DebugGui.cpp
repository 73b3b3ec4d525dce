/*
 * Records drawn items and feeds clicks to buttons. A click waits in queued_, moves to armed_ at
 * the next BeginFrame and is used up by the first Button that matches; EndFrame discards the rest.
 */
#include "platform/gui/DebugGui.h"

#include <algorithm>

#include "platform/core/Log.h"

namespace platform {

DebugGui::DebugGui() {
    items_.reserve(64);
    queued_.reserve(8);
    armed_.reserve(8);
}

void DebugGui::Use(DebugGui* gui) { current_ = gui; }

void DebugGui::BeginFrame() {
    count_ = 0;
    // EndFrame left armed_ empty, so the swap hands over the waiting clicks and keeps both
    // buffers. A click queued during OnGUI waits for the next frame.
    armed_.swap(queued_);
    queued_.clear();
    inFrame_ = true;
}

void DebugGui::EndFrame() {
    for (const Click& c : armed_)
        if (c.byCaption) Log::Warning("Debug GUI: no button \"" + c.caption + "\" to click");
    armed_.clear();
    inFrame_ = false;
}

void DebugGui::ClickAt(Vector2 point) { queued_.push_back({.point = point}); }

void DebugGui::ClickButton(std::string_view caption) {
    queued_.push_back({.byCaption = true, .caption = std::string(caption)});
}

// The pointer holds only until the next Record, which may grow items_ and move its elements.
GuiItem* DebugGui::Record(GuiItem::Kind kind, const GuiRect& rect, std::string_view text,
                          const GUIStyle& style) {
    if (!inFrame_) {
        if (!warnedOutside_) Log::Error("Debug GUI: labels and buttons are only drawn from OnGUI");
        warnedOutside_ = true;
        return nullptr;
    }
    // Slots past count_ are leftovers of busier frames, kept for reuse.
    if (count_ == items_.size()) items_.emplace_back();
    GuiItem& item = items_[count_++];
    item.kind = kind;
    item.rect = rect;
    item.text.assign(text);  // keeps the slot's buffer when the text fits
    item.style = style;
    item.clicked = false;
    return &item;
}

void DebugGui::Label(const GuiRect& rect, std::string_view text, const GUIStyle& style) {
    Record(GuiItem::Kind::Label, rect, text, style);
}

bool DebugGui::Button(const GuiRect& rect, std::string_view text, const GUIStyle& style) {
    GuiItem* item = Record(GuiItem::Kind::Button, rect, text, style);
    if (!item) return false;
    const auto click = std::find_if(armed_.begin(), armed_.end(), [&](const Click& c) {
        return c.byCaption ? c.caption == text : rect.Contains(c.point);
    });
    if (click == armed_.end()) return false;
    // One click presses one button: two queued clicks on the same caption need two matching Button
    // calls.
    armed_.erase(click);
    item->clicked = true;
    return true;
}

std::vector<GuiItem> DebugGui::Only(GuiItem::Kind kind) const {
    std::vector<GuiItem> found;
    for (const GuiItem& item : Items())
        if (item.kind == kind) found.push_back(item);
    return found;
}

}  // namespace platform
