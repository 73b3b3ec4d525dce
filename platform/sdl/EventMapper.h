#pragma once

#include <SDL.h>

#include <optional>

#include "platform/sdl/InputAction.h"

namespace platform::sdl {

class Letterbox;

// Turns SDL events into the game's input. The mouse and the first finger down are one primary pointer;
// further fingers are ignored until the first lifts, and SDL's mouse events copied from touches are
// dropped so a tap counts once. Escape and the Android back button are both the back key.
class EventMapper {
public:
    // `letterbox` places the screen in the window, in the window's event coordinates; fingers are
    // scaled to `windowWidth` × `windowHeight` from SDL's 0..1.
    std::optional<InputAction> Map(const SDL_Event& event, const Letterbox& letterbox, int windowWidth,
                                   int windowHeight);

private:
    std::optional<SDL_FingerID> finger_;
};

}  // namespace platform::sdl
