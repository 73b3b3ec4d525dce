#pragma once

#include <stdexcept>
#include <string>

#include "platform/core/SceneObject.h"
#include "platform/core/World.h"

// Scene lookups for tests: a missing object or component fails the test with its path.
namespace support {

inline platform::SceneObject& At(const platform::World& world, const std::string& path) {
    platform::SceneObject* o = world.FindByPath(path);
    if (!o) throw std::runtime_error("no object at " + path);
    return *o;
}

template <class T>
T& Get(const platform::World& world, const std::string& path) {
    T* c = At(world, path).GetComponent<T>();
    if (!c) throw std::runtime_error("no such component on " + path);
    return *c;
}

}  // namespace support
