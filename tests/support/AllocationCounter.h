#pragma once

#include <cstddef>

// Counts the program's heap allocations (operator new is replaced in this library), so tests and
// benchmarks can show that a steady frame makes none.
namespace support {
std::size_t Allocations();
}
