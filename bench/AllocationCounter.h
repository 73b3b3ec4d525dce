#pragma once

#include <cstddef>

// Counts heap allocations made by the program, so a benchmark can show that a steady frame makes none.
namespace bench {
std::size_t Allocations();
}
