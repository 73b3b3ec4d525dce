#pragma once

#include <string>

#include "platform/ads/AdTypes.h"
#include "platform/core/Math.h"
#include "platform/gui/GuiRect.h"

namespace platform::ads {
class AdService;
}

namespace platform::sdl {

class ScreenPainter;

// The adverts of the simulated SDK as the player sees them, over the game: banner strips, a full-screen
// interstitial, a rewarded video with its countdown and then its reward. Every one is marked as an advert.
// All places are GUI pixels of the game's screen (origin top-left).
class AdOverlay {
public:
    // What a tap at a point lands on.
    enum class Target { None, Close, FullScreen, TopBanner, BottomBanner };

    // A smart banner's height follows the screen's, as the real SDK's does.
    static GuiRect Banner(ads::AdPosition position, Vector2 screen);
    static GuiRect CloseButton(Vector2 screen);

    // A full-screen advert takes every tap; the close button only once it may be closed.
    static Target HitTest(const ads::AdService& ads, Vector2 point, Vector2 screen);
    // The tap on `target` (pressed and released on it) to the SDK: close, or the advert's own tap events.
    static void Tap(ads::AdService& ads, Target target);
    // The back key over a full-screen advert closes it when it may be closed. True when an advert covered
    // the game, whether it closed or not: the key never reaches the game beneath.
    static bool Back(ads::AdService& ads);

    static void Draw(const ads::AdService& ads, ScreenPainter& painter, Vector2 screen,
                     const std::string& font);
};

}  // namespace platform::sdl
