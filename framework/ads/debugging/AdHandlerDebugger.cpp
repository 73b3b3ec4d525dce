/*
 * Logs what the published ad handler reports by subscribing one logging callback to each of its
 * thirteen events. A fixed table pairs a getter for each event with its callback, and Start walks
 * that table. Nothing here unsubscribes, and the callbacks do not refer to the component, so
 * logging does not depend on the debugger staying alive.
 */
#include "framework/ads/debugging/AdHandlerDebugger.h"

#include <array>
#include <string>

#include "framework/ads/api/IAdHandler.h"
#include "framework/ads/api/IAdvertisement.h"
#include "framework/common/PelburyGameManager.h"
#include "platform/core/Log.h"

namespace Tovarix::Ads::Debugging {
namespace {

struct LoggedEvent {
    // Takes the handler as an argument, so the table can be built without one and used with
    // whichever handler is published at Start.
    Api::IStringEvent& (*event)(Api::IAdHandler&);
    Api::StringCallback log;
};

// The text is copied into the lambda because the callback outlives this call. Its trailing space
// separates the two parts: "OnBannerAdError " raised with "timeout" logs "OnBannerAdError
// timeout".
Api::StringCallback Logging(std::string text) {
    return Api::StringCallback([text](const std::string& what) { platform::Log::Info(text + what); });
}

const std::array<LoggedEvent, 13>& LoggedEvents() {
    using Api::IAdHandler;
    using Api::IStringEvent;
    // Built once, on the first call. The size must match the rows: with 14 and only 13 rows it
    // would still compile, but the last entry would hold a null function pointer, which Start
    // would call.
    static const std::array<LoggedEvent, 13> events{{
        {[](IAdHandler& h) -> IStringEvent& { return h.OnBannerAdError(); }, Logging("OnBannerAdError ")},
        {[](IAdHandler& h) -> IStringEvent& { return h.OnBannerAdLoaded(); }, Logging("OnBannerAdLoaded ")},
        {[](IAdHandler& h) -> IStringEvent& { return h.OnInterstitialAdAvailable(); },
         Logging("OnInterstitialAdAvailable ")},
        {[](IAdHandler& h) -> IStringEvent& { return h.OnInterstitialAdFetchFailed(); },
         Logging("OnInterstitialAdFetchFailed ")},
        {[](IAdHandler& h) -> IStringEvent& { return h.OnInterstitialAdHide(); },
         Logging("OnInterstitialAdHide ")},
        {[](IAdHandler& h) -> IStringEvent& { return h.OnInterstitialAdShow(); },
         Logging("OnInterstitialAdShow ")},
        {[](IAdHandler& h) -> IStringEvent& { return h.OnInterstitialAdShowFailed(); },
         Logging("OnInterstitialAdShowFailed ")},
        {[](IAdHandler& h) -> IStringEvent& { return h.OnRewardedVideoAdAvailable(); },
         Logging("OnRewardedVideoAdAvailable ")},
        {[](IAdHandler& h) -> IStringEvent& { return h.OnRewardedVideoAdFetchFailed(); },
         Logging("OnRewardedVideoAdFetchFailed ")},
        {[](IAdHandler& h) -> IStringEvent& { return h.OnRewardedVideoAdHide(); },
         Logging("OnRewardedVideoAdHide ")},
        {[](IAdHandler& h) -> IStringEvent& { return h.OnRewardedVideoAdResultComplete(); },
         Logging("OnRewardedVideoAdResultComplete ")},
        {[](IAdHandler& h) -> IStringEvent& { return h.OnRewardedVideoAdShow(); },
         Logging("OnRewardedVideoAdShow ")},
        {[](IAdHandler& h) -> IStringEvent& { return h.OnRewardedVideoAdShowFailed(); },
         Logging("OnRewardedVideoAdShowFailed ")},
    }};
    return events;
}

}  // namespace

void AdHandlerDebugger::Start() {
    const auto& advertisement = PelburyGameManager::Advertisement();
    // A debugger started before an advertisement is published subscribes to nothing, and nothing
    // here tries again later.
    if (!advertisement) return;
    Api::IAdHandler& handler = advertisement->AdHandler();
    for (const auto& logged : LoggedEvents()) logged.event(handler).Subscribe(logged.log);
}

}  // namespace Tovarix::Ads::Debugging
