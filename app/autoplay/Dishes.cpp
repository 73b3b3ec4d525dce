/*
 * Looks up a recipe index in a fixed table of string literals; an index outside 0 to 9 gives
 * "unknown dish".
 */
#include "app/autoplay/Dishes.h"

#include <array>

std::string_view DishName(int dish) {
    static constexpr std::array<std::string_view, kDishCount> kNames = {
        "green salad", "glazed carrot",   "burger",     "omelette",         "chicken tandoori",
        "potato balls", "cake",           "prawn fry",  "beef and mushroom", "salmon teriyaki"};
    return dish >= 0 && dish < kDishCount ? kNames[static_cast<std::size_t>(dish)] : "unknown dish";
}
