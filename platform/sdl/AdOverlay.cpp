/*
 * Places, draws and answers input for the adverts shown over the game. Draw and HitTest take their
 * rectangles from the same functions, so what is seen and what is tapped agree. A tap goes through
 * HitTest to a Target and from there through Tap to the AdService, while the back key goes through
 * Back. No state is kept here: what shows, and whether it may be closed, is asked of the service
 * on each call.
 */
#include "platform/sdl/AdOverlay.h"

#include <algorithm>
#include <cmath>

#include "platform/ads/AdService.h"
#include "platform/sdl/ScreenPainter.h"

namespace platform::sdl {
namespace {

using Align = GUIStyle::Alignment;

constexpr float kMargin = 16;
constexpr Color kInk{1, 1, 1, 1};
constexpr Color kDarkInk{0.1f, 0.1f, 0.1f, 1};
constexpr Color kBadge{1.0f, 0.75f, 0.1f, 1};

// The marking every advert carries.
void Badge(ScreenPainter& p, GuiRect at, const std::string& font) {
    p.Fill(at, kBadge);
    p.Text(at, "Advert", font, at.height * 0.6f, kDarkInk, Align::MiddleCenter);
}

// Screen pixels in one canvas unit: 1 on a screen 720 tall, 2 on one 1440 tall. Only the height
// counts, so a wider screen does not enlarge the button.
float Unit(Vector2 screen) { return screen.y / 720.0f; }

void Close(ScreenPainter& p, Vector2 screen, const std::string& font) {
    const GuiRect r = AdOverlay::CloseButton(screen);
    p.Fill(r, {0, 0, 0, 0.7f});
    p.Outline(r, kInk, 4 * Unit(screen));
    p.Text(r, "X", font, r.height * 0.6f, kInk, Align::MiddleCenter);
}

// The title every full-screen advert carries in the middle, so a grown-up reading along can tell.
void Title(ScreenPainter& p, Vector2 screen, const std::string& font) {
    p.Text({0, screen.y * 0.25f, screen.x, 80 * Unit(screen)}, "Advert", font, 64 * Unit(screen), kInk,
           Align::MiddleCenter);
}

// The end card names no reward: the network's reward is not what the game grants (an unlocked
// decoration, a gift of coins), and the game shows its own reward when the video closes.
void DrawVideo(const ads::AdService& ads, ScreenPainter& p, Vector2 screen, const std::string& font) {
    const ads::AdsConfig& config = ads.Config();
    p.Fill({0, 0, screen.x, screen.y}, {0.05f, 0.05f, 0.08f, 1});
    Title(p, screen, font);
    if (ads.VideoFinished()) {
        p.Text({0, screen.y * 0.45f, screen.x, 60}, "The end", font, 40, kBadge, Align::MiddleCenter);
    } else {
        const double left = std::max(0.0, config.videoLength - ads.VideoElapsed());
        // Rounded up, so 4.2 seconds left shows 5, and 0 shows only once no time is left.
        const int seconds = static_cast<int>(std::ceil(left));
        const GuiRect count{0, screen.y * 0.45f, screen.x, 60};
        p.Text(count, std::to_string(seconds), font, 40, kInk, Align::MiddleCenter);
        // The next number is made ahead, so the count goes on without a frame of nothing between.
        if (seconds > 1) p.Prepare(count, std::to_string(seconds - 1), font, 40, Align::MiddleCenter);
        const GuiRect bar{kMargin * 4, screen.y - kMargin * 4, screen.x - kMargin * 8, 14};
        // A video without a length counts as fully played, which also avoids dividing by zero.
        const float done =
            config.videoLength > 0
                ? static_cast<float>(std::clamp(ads.VideoElapsed() / config.videoLength, 0.0, 1.0))
                : 1.0f;
        p.Fill(bar, {1, 1, 1, 0.25f});
        p.Fill({bar.x, bar.y, bar.width * done, bar.height}, kBadge);
    }
}

void DrawInterstitial(ScreenPainter& p, Vector2 screen, const std::string& font) {
    p.Fill({0, 0, screen.x, screen.y}, {0.12f, 0.2f, 0.35f, 1});
    Title(p, screen, font);
}

}  // namespace

// The height goes in steps and the strip spans the full width: 32 pixels up to a height of 400, 50
// up to 720, 90 above. On a screen 720 tall the bottom banner starts at y 670.
GuiRect AdOverlay::Banner(ads::AdPosition position, Vector2 screen) {
    const float height = screen.y <= 400 ? 32.0f : screen.y <= 720 ? 50.0f : 90.0f;
    return {0, position == ads::AdPosition::Top ? 0 : screen.y - height, screen.x, height};
}

// On a 1280 by 720 screen the side is 112 and the margin 40, so the button covers x 1128 to 1240
// and y 40 to 152.
GuiRect AdOverlay::CloseButton(Vector2 screen) {
    const float side = kCloseUnits * Unit(screen), margin = kMarginUnits * Unit(screen);
    return {screen.x - margin - side, margin, side, side};
}

// Reaches into the screen's corner, so the margin lies on all four sides of the button: on 1280 by
// 720 it is 192 square, from x 1088 and y 0.
GuiRect AdOverlay::CloseZone(Vector2 screen) {
    const float side = (kCloseUnits + 2 * kMarginUnits) * Unit(screen);
    return {screen.x - side, 0, side, side};
}

AdOverlay::Target AdOverlay::HitTest(const ads::AdService& ads, Vector2 point, Vector2 screen) {
    if (ads.Showing() != ads::FullScreenAd::None && !ads.GateAsking()) {
        if (!CloseZone(screen).Contains(point)) return Target::FullScreen;
        // Until the advert may be closed, the button's own area counts as margin too, so an early
        // tap there does not click the advert.
        return ads.CloseAvailable() && CloseButton(screen).Contains(point) ? Target::Close : Target::Margin;
    }
    // The newest banner is on top.
    const std::vector<ads::AdPosition> banners = ads.VisibleBanners();
    // Goes backwards because Draw paints the list forwards: where two banners overlap, the one
    // painted last takes the tap.
    for (auto it = banners.rbegin(); it != banners.rend(); ++it) {
        if (Banner(*it, screen).Contains(point))
            return *it == ads::AdPosition::Top ? Target::TopBanner : Target::BottomBanner;
    }
    return Target::None;
}

// Acts on the target alone and does not ask again whether the advert may be closed; it relies on
// HitTest giving Close only when it may.
void AdOverlay::Tap(ads::AdService& ads, Target target) {
    switch (target) {
        case Target::Close:
            ads.CloseShowing();
            break;
        case Target::FullScreen:
            ads.ClickShowing();
            break;
        case Target::TopBanner:
            ads.ClickBanner(ads::AdPosition::Top);
            break;
        case Target::BottomBanner:
            ads.ClickBanner(ads::AdPosition::Bottom);
            break;
        // Both do nothing here, but they stay separate targets so that a caller can tell a tap the
        // advert swallowed from one that missed every advert.
        case Target::Margin:
        case Target::None:
            break;
    }
}

bool AdOverlay::Back(ads::AdService& ads) {
    // While the gate asks, the key is left to the game, as the advert is not drawn then either.
    if (ads.Showing() == ads::FullScreenAd::None || ads.GateAsking()) return false;
    if (ads.CloseAvailable()) ads.CloseShowing();
    return true;
}

// Banners come first, so the opaque background of a full-screen advert covers them. Its badge and
// close button come last, since that background would paint over them.
void AdOverlay::Draw(const ads::AdService& ads, ScreenPainter& p, Vector2 screen, const std::string& font) {
    for (const ads::AdPosition position : ads.VisibleBanners()) {
        const GuiRect r = Banner(position, screen);
        p.Fill(r, {0.96f, 0.96f, 0.9f, 1});
        p.Outline(r, {0.6f, 0.6f, 0.55f, 1}, 2);
        Badge(p, {r.x + 8, r.y + r.height * 0.2f, r.height * 2.2f, r.height * 0.6f}, font);
    }
    const ads::FullScreenAd showing = ads.Showing();
    if (showing == ads::FullScreenAd::None || ads.GateAsking()) return;
    if (showing == ads::FullScreenAd::RewardedVideo)
        DrawVideo(ads, p, screen, font);
    else
        DrawInterstitial(p, screen, font);
    Badge(p, {kMargin, kMargin, 130, 40}, font);
    // The same condition as in HitTest, so the button appears just when a tap on it would close.
    if (ads.CloseAvailable()) Close(p, screen, font);
}

}  // namespace platform::sdl
