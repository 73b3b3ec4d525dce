/*
 * Keeps one callback for the whole program, which Install replaces and ShowInterstitial runs if it
 * is set.
 */
#include "framework/loading/api/InterstitialHook.h"

#include <utility>

namespace Tovarix::LoadingScreen::Api {

void InterstitialHook::Install(std::function<void()> showInterstitial) {
    Installed() = std::move(showInterstitial);
}

void InterstitialHook::ShowInterstitial() {
    if (const auto& show = Installed()) show();
}

std::function<void()>& InterstitialHook::Installed() {
    // Created on first use, so it exists however early Install is called.
    static std::function<void()> installed;
    return installed;
}

}  // namespace Tovarix::LoadingScreen::Api
