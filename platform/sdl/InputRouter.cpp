/*
 * Offers each pointer press to the adverts, then the debug GUI's buttons, then the game, and keeps
 * the taker in owner_. Later moves and the release go by that owner, so the game gets a pointer
 * release only for a press it was given. Keys have no owner: only Escape may stop at the adverts.
 */
#include "platform/sdl/InputRouter.h"

#include "platform/ads/AdService.h"
#include "platform/core/Input.h"
#include "platform/gui/DebugGui.h"

namespace platform::sdl {

std::optional<std::size_t> InputRouter::GuiButtonAt(Vector2 point) const {
    const auto items = gui_.Items();
    for (std::size_t i = 0; i < items.size(); ++i) {
        if (items[i].kind == GuiItem::Kind::Button && items[i].rect.Contains(point)) return i;
    }
    return std::nullopt;
}

void InputRouter::Handle(const PointerAction& action, Vector2 screen) {
    using Kind = PointerAction::Kind;
    // Flips y to the top-left origin: on a screen 600 high, y 100 becomes 500.
    const Vector2 gui{action.screen.x, screen.y - action.screen.y};
    switch (action.kind) {
        case Kind::Press:
            if (const AdOverlay::Target target = AdOverlay::HitTest(ads_, gui, screen);
                target != AdOverlay::Target::None) {
                owner_ = Owner::Advert;
                advert_ = target;
            } else if ((guiButton_ = GuiButtonAt(gui))) {
                owner_ = Owner::Gui;
            } else {
                owner_ = Owner::Game;
                input_.SetPointer(action.screen);
                input_.PressPointer();
            }
            return;
        case Kind::Move:
            // The game sees the pointer hover, but not while a press elsewhere holds it.
            if (owner_ == Owner::Game || owner_ == Owner::None) input_.SetPointer(action.screen);
            return;
        case Kind::Release:
            // Releasing elsewhere than on the pressed target cancels the tap, yet still ends the
            // ownership below.
            if (owner_ == Owner::Advert && AdOverlay::HitTest(ads_, gui, screen) == advert_) {
                AdOverlay::Tap(ads_, advert_);
            } else if (owner_ == Owner::Gui && GuiButtonAt(gui) == guiButton_) {
                gui_.ClickAt(gui);
            } else if (owner_ == Owner::Game) {
                input_.SetPointer(action.screen);
                input_.ReleasePointer();
            }
            owner_ = Owner::None;
            return;
    }
}

void InputRouter::Handle(const KeyAction& action) {
    if (!action.pressed) {
        // Passed on whatever is on top, so a key pressed before an advert came up does not stay
        // down.
        input_.ReleaseKey(action.key);
        return;
    }
    if (action.key == Key::Escape && AdOverlay::Back(ads_)) return;
    input_.PressKey(action.key);
}

}  // namespace platform::sdl
