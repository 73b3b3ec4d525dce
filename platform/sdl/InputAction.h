#pragma once

#include <variant>

#include "platform/core/Input.h"
#include "platform/core/Math.h"

namespace platform::sdl {

// What the player did, in the game's terms: the primary pointer (mouse or first finger) in screen pixels
// (origin bottom-left), a key the game knows, or closing the window.
struct PointerAction {
    enum class Kind { Press, Move, Release };
    Kind kind = Kind::Move;
    Vector2 screen;
};

struct KeyAction {
    Key key = Key::Escape;
    bool pressed = true;
};

struct QuitAction {};

using InputAction = std::variant<PointerAction, KeyAction, QuitAction>;

}  // namespace platform::sdl
