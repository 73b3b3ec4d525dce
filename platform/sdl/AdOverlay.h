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
    // What a tap at a point lands on. The margin round the close button takes taps and does nothing, so
    // a small finger that misses the button neither closes the advert nor taps it.
    enum class Target { None, Close, Margin, FullScreen, TopBanner, BottomBanner };

    // The close button's side and the dead margin round it, in canvas units (the screen is 720 tall):
    // big enough for a small child's finger.
    static constexpr float kCloseUnits = 112;
    static constexpr float kMarginUnits = 40;

    // A smart banner's height follows the screen's, as the real SDK's does.
    static GuiRect Banner(ads::AdPosition position, Vector2 screen);
    static GuiRect CloseButton(Vector2 screen);
    // The close button with its dead margin.
    static GuiRect CloseZone(Vector2 screen);

    // A full-screen advert takes every tap; the close button only once it may be closed. While the
    // game's grown-up gate asks about a tap on it, the advert steps aside and taps go to the game.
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
