#pragma once

#include <string_view>

// The dishes by recipe index, as the bot names them in its log.
constexpr int kDishCount = 10;
std::string_view DishName(int dish);
