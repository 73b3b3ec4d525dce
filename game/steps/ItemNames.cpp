/*
 * Reads numbers out of object names and throws std::invalid_argument when a name holds none.
 */
#include "game/steps/ItemNames.h"

#include <charconv>
#include <optional>
#include <stdexcept>
#include <string>

namespace {
// The whole text must be the number: "7" gives 7 and "-7" gives -7, while "", "7a", "+7" and " 7"
// give nothing.
std::optional<int> WholeNumber(std::string_view text) {
    int number = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), number);
    if (text.empty() || error != std::errc() || end != text.data() + text.size()) return std::nullopt;
    return number;
}
}  // namespace

int ItemNames::IndexOf(const platform::SceneObject& item, std::string_view step) {
    if (auto index = WholeNumber(item.name)) return *index;
    throw std::invalid_argument(std::string(step) + ": the item '" + item.Path() + "' is not named by a whole number");
}

int ItemNames::NumberAfterDash(const platform::SceneObject& item, std::string_view step) {
    const std::string_view name = item.name;
    const std::size_t dash = name.find('-');
    if (dash != std::string_view::npos) {
        // In "Tray-12-b" the dashes are at 4 and 7, so the length is 7 - 5 = 2 and the text "12".
        // Without a second dash the length runs past the end and substr cuts it there.
        if (auto number = WholeNumber(name.substr(dash + 1, name.find('-', dash + 1) - (dash + 1)))) return *number;
    }
    throw std::invalid_argument(std::string(step) + ": the item '" + item.Path() +
                                "' has no number after a '-' in its name");
}
