#pragma once

#include <functional>

namespace Tovarix::LoadingScreen::Api {

// How the loading screen reaches the game's mediation handler for the interstitial between scenes: the
// framework cannot see the game, so the handler installs the call when it wakes. Until then, and after
// Install({}), there is no advert to show.
class InterstitialHook {
public:
    InterstitialHook() = delete;

    static void Install(std::function<void()> showInterstitial);
    static void ShowInterstitial();

private:
    static std::function<void()>& Installed();
};

}  // namespace Tovarix::LoadingScreen::Api
