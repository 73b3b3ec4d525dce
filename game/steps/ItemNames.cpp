#include "game/steps/ItemNames.h"

#include <charconv>
#include <stdexcept>
#include <string>

int ItemNames::IndexOf(const platform::SceneObject& item, std::string_view step) {
    int index = 0;
    const std::string& name = item.name;
    const auto [end, error] = std::from_chars(name.data(), name.data() + name.size(), index);
    if (name.empty() || error != std::errc() || end != name.data() + name.size())
        throw std::invalid_argument(std::string(step) + ": the item '" + item.Path() +
                                    "' is not named by a whole number");
    return index;
}
