/*
 * Carries one UI object through a drag and keeps the shared handler informed. Start finds the
 * handler, which the later methods rely on. OnBeginDrag saves the object's place, lifts it onto
 * the canvas and fills in the handler; OnEndDrag lets the listeners act on that data first and
 * only then restores the saved place.
 */
#include "game/steps/CustomDrag.h"

#include <charconv>
#include <optional>
#include <string_view>
#include <vector>

#include "game/helpers/ExtensionMethods.h"
#include "platform/core/SceneObject.h"
#include "platform/core/World.h"

using EM = ExtensionMethods;

namespace {

// The whole text has to be the number: "12" gives 12, while "", "3a" and a value too large for int
// give nothing.
std::optional<int> ParseInt(std::string_view text) {
    int value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (text.empty() || error != std::errc() || end != text.data() + text.size()) return std::nullopt;
    return value;
}

// Empty parts are kept, so there is one more part than there are dashes: "3-1" gives "3" and "1",
// "-2" gives "" and "2". The parts are views into text, which has to outlive them.
std::vector<std::string_view> SplitAtDashes(std::string_view text) {
    std::vector<std::string_view> parts;
    for (std::size_t from = 0;;) {
        const std::size_t dash = text.find('-', from);
        parts.push_back(
            text.substr(from, dash == std::string_view::npos ? std::string_view::npos : dash - from));
        if (dash == std::string_view::npos) return parts;
        from = dash + 1;
    }
}

}  // namespace

void CustomDrag::Start() { custom = CustomDragHandler::FindInScene(world()); }

void CustomDrag::OnBeginDrag(const platform::PointerEventData&) {
    platform::Transform& self = transform();
    tempParent = self.parent() ? &self.parent()->gameObject() : nullptr;
    tempIndx = self.GetSiblingIndex();
    // Parent, index and position are all read before the move to the canvas, which changes the
    // first two.
    Pos = self.position();
    if (platform::SceneObject* canvas = world().Find("Canvas")) self.SetParent(&canvas->transform());
    self.SetAsLastSibling();
    custom->curObj = &gameObject();
    ReadNumbersFromName();
}

// A part that is not a number leaves the handler's previous value, so "a-2" changes only the group.
void CustomDrag::ReadNumbersFromName() const {
    const std::string_view name = gameObject().name;
    if (name.find('-') == std::string_view::npos) {
        // Without a dash only the item number is set; GroupID keeps what an earlier drag left
        // there.
        if (auto id = ParseInt(name)) custom->curDragID = *id;
        return;
    }
    const std::vector<std::string_view> parts = SplitAtDashes(name);
    if (auto id = ParseInt(parts[0])) custom->curDragID = *id;
    // The dash found above guarantees a second part. Later parts are ignored: "3-1-7" is item 3 of
    // group 1.
    if (auto group = ParseInt(parts[1])) custom->GroupID = *group;
}

void CustomDrag::OnDrag(const platform::PointerEventData&) { EM::getMousePosition(&gameObject()); }

void CustomDrag::OnPointerClick(const platform::PointerEventData&) {}

void CustomDrag::OnEndDrag(const platform::PointerEventData&) {
    if (custom->OnEndDrag.PersistentCount() > 0) custom->OnEndDrag.Invoke();
    // Always home again, whatever the listeners did with the object.
    platform::Transform& self = transform();
    // The parent comes first, because a sibling index counts among the children of the current
    // parent.
    self.SetParent(tempParent ? &tempParent->transform() : nullptr);
    self.SetSiblingIndex(tempIndx);
    EM::resetObjPos(&gameObject(), Pos, false);
}

void CustomDrag::Describe(platform::TypeBuilder<CustomDrag>& t) { t.Inherit<platform::EventTrigger>(); }
