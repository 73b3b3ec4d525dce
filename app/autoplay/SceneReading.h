#pragma once

#include <functional>
#include <string_view>

namespace platform {
class SceneObject;
class World;
}  // namespace platform

// How the bot reads a scene the way a child sees it.
void ForEachActive(const platform::SceneObject& o, const std::function<void(const platform::SceneObject&)>& fn);
void ForEachActive(const platform::World& world, const std::function<void(const platform::SceneObject&)>& fn);
// Faded or shrunk away (a popup closing by animation stays active) is not seen.
bool Visible(const platform::SceneObject& o);
// An interactable button that can be seen.
bool Pressable(const platform::SceneObject& o);
bool ParentIs(const platform::SceneObject& o, std::string_view name);
// The finger on `hit` touches `o` (hit is o or inside it).
bool IsInside(const platform::SceneObject* hit, const platform::SceneObject& o);
