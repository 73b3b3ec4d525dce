/*
 * Runs the shared advert code with a fixed, detailed request and a top banner. Awake publishes the
 * handler and keeps its object across scenes; the inherited Start then begins loading, and each
 * load calls BuildRequest. The native express handlers write log lines and touch no advert state.
 */
#include "game/ads/ChiefMediationHandler.h"

#include <chrono>

#include "platform/core/Log.h"
#include "platform/core/SceneObject.h"
#include "platform/core/World.h"

using platform::Log;

// Built-in ids of the simulated network; the banner has none.
ChiefMediationHandler::ChiefMediationHandler()
    : MediationHandlerBase("pelbury-chief-app", "", "pelbury-chief-interstitial", "pelbury-chief-rewarded") {}

void ChiefMediationHandler::Describe(platform::TypeBuilder<ChiefMediationHandler>& t) {
    DescribeShared(t);
    t.Method("RequestBanner", &ChiefMediationHandler::RequestBanner)
        .Method("RequestNativeExpressAdView", &ChiefMediationHandler::RequestNativeExpressAdView);
}

void ChiefMediationHandler::Awake() {
    Instance = this;
    world().DontDestroyOnLoad(gameObject());
}

void ChiefMediationHandler::OnGUI() { DrawTestPanel(outputMessage); }

void ChiefMediationHandler::RequestBanner() { LoadBanner(platform::ads::AdPosition::Top); }

void ChiefMediationHandler::HandleRewardBasedVideoClosed() {
    MediationHandlerBase::HandleRewardBasedVideoClosed();
    // This handler fetches the next video itself once one is closed. For the CG_MediationHandler
    // that step is left to VideoAdHandler, which requests the next video from its own closed
    // reaction.
    RequestRewardBasedVideo();
}

platform::ads::AdRequest ChiefMediationHandler::BuildRequest() const {
    using namespace std::chrono;
    // Built afresh for each load, so banner, interstitial and video requests all carry the same
    // values and share no state.
    platform::ads::AdRequest request;
    request.AddTestDevice("SIMULATOR")
        .AddTestDevice("0123456789ABCDEF0123456789ABCDEF")
        .AddKeyword("game")
        .SetGender(platform::ads::Gender::Male)
        .SetBirthday(year_month_day{year{1985}, January, day{1}})
        .MarkForChildren(false)
        .AddExtra("color_bg", "9B30FF");
    return request;
}

// Fills the first two rows of the right column; the shared panel puts its rewarded-video buttons
// in rows 2 and 3, so extras must stay above those.
void ChiefMediationHandler::DrawPanelExtras(const AdTestPanel& panel) {
    // Drawn so that testers see native adverts are not supported; clicking them does nothing.
    panel.Button(1, 0, "Request Native\nExpress Ad");
    panel.Button(1, 1, "Destroy Native\nExpress Ad");
}

void ChiefMediationHandler::HandleNativeExpressAdLoaded() {
    Log::Info("HandleNativeExpressAdAdLoaded event received");
}

void ChiefMediationHandler::HandleNativeExpresseAdFailedToLoad(const std::string& message) {
    // The logged name differs from the method's, so search a log for the text in the string.
    Log::Info("HandleNativeExpressAdFailedToReceiveAd event received with message: " + message);
}

void ChiefMediationHandler::HandleNativeExpressAdOpened() {
    Log::Info("HandleNativeExpressAdAdOpened event received");
}

void ChiefMediationHandler::HandleNativeExpressAdClosed() {
    Log::Info("HandleNativeExpressAdAdClosed event received");
}

void ChiefMediationHandler::HandleNativeExpressAdLeftApplication() {
    Log::Info("HandleNativeExpressAdAdLeftApplication event received");
}
