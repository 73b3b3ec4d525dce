#pragma once

#include <optional>

#include "platform/core/Math.h"
#include "platform/sdl/AdOverlay.h"
#include "platform/sdl/InputAction.h"

namespace platform {
class DebugGui;
class Input;
}  // namespace platform

namespace platform::ads {
class AdService;
}

namespace platform::sdl {

// Hands the player's input to whatever is on top where it lands: an advert, a debug GUI button, else the
// game. A press belongs to what it landed on until its release, so a drag begun in the game ends in the
// game even if an advert came up meanwhile, and a tap that began on an advert never reaches the game.
class InputRouter {
public:
    InputRouter(Input& input, ads::AdService& ads, DebugGui& gui) : input_(input), ads_(ads), gui_(gui) {}

    // `screen` is the game screen's size in pixels.
    void Handle(const PointerAction& action, Vector2 screen);
    void Handle(const KeyAction& action);

private:
    enum class Owner { None, Advert, Gui, Game };

    // The index of the first debug GUI button drawn under the point, as the GUI itself picks it.
    std::optional<std::size_t> GuiButtonAt(Vector2 point) const;

    Input& input_;
    ads::AdService& ads_;
    DebugGui& gui_;
    Owner owner_ = Owner::None;
    AdOverlay::Target advert_ = AdOverlay::Target::None;
    std::optional<std::size_t> guiButton_;
};

}  // namespace platform::sdl
