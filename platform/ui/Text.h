#pragma once

#include <string>

#include "platform/ui/Graphic.h"
#include "platform/ui/TextAnchor.h"

namespace platform {

// A text label drawn in the object's rectangle.
class Text : public Graphic {
public:
    Text() { color = {0, 0, 0, 1}; }

    std::string text;
    int fontSize = 32;
    TextAnchor alignment = TextAnchor::MiddleCenter;
    // A font asset name; the renderer resolves it.
    std::string font = "ComicNeue";

    static void Describe(TypeBuilder<Text>& t);
};

}  // namespace platform
