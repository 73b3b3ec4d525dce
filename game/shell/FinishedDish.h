#pragma once

#include <string>
#include <vector>

#include "platform/core/Assets.h"
#include "platform/core/Math.h"

namespace platform {
class SceneObject;
}

// The dish as the child decorated it, carried from the decorating step to the end screen of the same dish,
// so the end screen shows that dish and not a stock picture. Any decorating step records it; any end screen
// shows it (once: a later dish starts afresh).
class FinishedDish {
public:
    // The decorating step starts: the plain dish is `dish`'s picture and size.
    static void Begin(const platform::SceneObject& dish);
    // A decoration now shows on the dish (a later one of the same layer replaces it).
    static void Put(const platform::SceneObject& dish, const platform::SceneObject& layer);
    // Dresses `item` (an image) as the recorded dish, its decorations as children scaled to its width, and
    // forgets the record; false, leaving `item` as it is, when nothing was recorded.
    static bool ShowOn(platform::SceneObject& item);
    static void Clear();

private:
    struct Layer {
        std::string name;
        platform::Sprite sprite;
        platform::Vector2 offset, size;  // in the dish's own units
    };
    static inline platform::Sprite base_;
    static inline platform::Vector2 baseSize_;
    static inline std::vector<Layer> layers_;
};
