#pragma once

#include <cstddef>

// Scene-data arrays are indexed with ints the content supplies; an index past the end is a content fault,
// thrown as std::out_of_range so that the engine's log names the object and method.
template <class List>
auto& At(List& list, int i) {
    return list.at(static_cast<std::size_t>(i));
}
