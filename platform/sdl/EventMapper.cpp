/*
 * Translates one SDL event at a time into at most one game action, with an empty result for events
 * the game does not use. Mouse pixels and scaled finger positions both go through the letterbox
 * into screen coordinates. The id of the finger being followed is the only state kept between
 * calls, so events must be passed in the order SDL delivers them.
 */
#include "platform/sdl/EventMapper.h"

#include "platform/sdl/Letterbox.h"

namespace platform::sdl {
namespace {

std::optional<Key> GameKey(SDL_Scancode code) {
    switch (code) {
        case SDL_SCANCODE_ESCAPE:
        case SDL_SCANCODE_AC_BACK:
            return Key::Escape;
        case SDL_SCANCODE_SPACE:
            return Key::Space;
        case SDL_SCANCODE_RETURN:
        case SDL_SCANCODE_KP_ENTER:
            return Key::Enter;
        default:
            return std::nullopt;
    }
}

PointerAction Pointer(PointerAction::Kind kind, const Letterbox& box, float x, float y) {
    return {kind, box.WindowToScreen({x, y})};
}

}  // namespace

std::optional<InputAction> EventMapper::Map(const SDL_Event& e, const Letterbox& box, int windowWidth,
                                            int windowHeight) {
    using Kind = PointerAction::Kind;
    // Brings a touch into the units mouse events use: x 0.5 in an 800 wide window becomes 400.
    const auto finger = [&](Kind kind) {
        return Pointer(kind, box, e.tfinger.x * static_cast<float>(windowWidth),
                       e.tfinger.y * static_cast<float>(windowHeight));
    };
    switch (e.type) {
        case SDL_QUIT:
            return QuitAction{};
        case SDL_MOUSEBUTTONDOWN:
        case SDL_MOUSEBUTTONUP:
            if (e.button.which == SDL_TOUCH_MOUSEID || e.button.button != SDL_BUTTON_LEFT)
                return std::nullopt;
            return Pointer(e.type == SDL_MOUSEBUTTONDOWN ? Kind::Press : Kind::Release, box,
                           static_cast<float>(e.button.x), static_cast<float>(e.button.y));
        case SDL_MOUSEMOTION:
            if (e.motion.which == SDL_TOUCH_MOUSEID) return std::nullopt;
            return Pointer(Kind::Move, box, static_cast<float>(e.motion.x), static_cast<float>(e.motion.y));
        case SDL_FINGERDOWN:
            if (finger_) return std::nullopt;
            finger_ = e.tfinger.fingerId;
            return finger(Kind::Press);
        case SDL_FINGERMOTION:
            // An empty finger_ differs from every id, so motion with no followed finger is dropped
            // too.
            if (finger_ != e.tfinger.fingerId) return std::nullopt;
            return finger(Kind::Move);
        case SDL_FINGERUP:
            if (finger_ != e.tfinger.fingerId) return std::nullopt;
            // Without this reset every later touch would be ignored; the release still reports
            // where the finger lifted.
            finger_.reset();
            return finger(Kind::Release);
        case SDL_KEYDOWN:
        case SDL_KEYUP: {
            // A held key keeps sending SDL_KEYDOWN; just the first one becomes an action.
            if (e.key.repeat) return std::nullopt;
            const std::optional<Key> key = GameKey(e.key.keysym.scancode);
            if (!key) return std::nullopt;
            return KeyAction{*key, e.type == SDL_KEYDOWN};
        }
        default:
            return std::nullopt;
    }
}

}  // namespace platform::sdl
