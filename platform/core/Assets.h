#pragma once

#include <memory>
#include <string>

#include "platform/core/Math.h"

namespace platform {

// Asset handles are shared, immutable descriptions owned by the asset database; scene data holds them by
// value. An empty handle is "no sprite" / "no clip".
struct SpriteAsset {
    std::string name;
    std::string path;
    int pixelWidth = 0;
    int pixelHeight = 0;
    float pixelsPerUnit = 100;
    // Size in world units, the way sprite bounds are measured.
    Vector2 Bounds() const { return {pixelWidth / pixelsPerUnit, pixelHeight / pixelsPerUnit}; }
};

struct AudioClipAsset {
    std::string name;
    std::string path;
    float length = 0;  // seconds
};

struct FontAsset {
    std::string name;
    std::string path;
};

using Sprite = std::shared_ptr<const SpriteAsset>;
using AudioClip = std::shared_ptr<const AudioClipAsset>;
using Font = std::shared_ptr<const FontAsset>;

}  // namespace platform
