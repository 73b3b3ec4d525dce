/*
 * Maps five rewarded-video outcomes, each logged with its advert tag, onto two scene events. A
 * completed video raises OnComplete, while an unfinished one and a failed show both raise
 * OnNotReady. Availability and fetch results go no further than the log.
 */
#include "game/ads/RewardVideoHandler.h"

#include "platform/core/Log.h"

using platform::Log;

void RewardVideoHandler::Describe(platform::TypeBuilder<RewardVideoHandler>& t) {
    // Scene data refers to these strings, so renaming one breaks the bindings that use it.
    t.Field("OnComplete", &RewardVideoHandler::OnComplete)
        .Field("OnNotReady", &RewardVideoHandler::OnNotReady)
        .Method("RewardedVideoAdResultComplete", &RewardVideoHandler::RewardedVideoAdResultComplete)
        .Method("RewardedVideoAdResultIncomplete", &RewardVideoHandler::RewardedVideoAdResultIncomplete)
        .Method("RewardedVideoAdShowFailed", &RewardVideoHandler::RewardedVideoAdShowFailed)
        .Method("RewardedVideoAdAvailable", &RewardVideoHandler::RewardedVideoAdAvailable)
        .Method("RewardedVideoAdFetchFailed", &RewardVideoHandler::RewardedVideoAdFetchFailed);
}

void RewardVideoHandler::RewardedVideoAdResultComplete(const std::string& adTag) {
    Log::Info("RewardAd - RewardedVideoAdResultComplete - adTag " + adTag);
    InvokeIfConfigured(OnComplete);
}

void RewardVideoHandler::RewardedVideoAdResultIncomplete(const std::string& adTag) {
    Log::Info("RewardAd - RewardedVideoAdResultIncomplete - adTag " + adTag);
    // The event carries no arguments, so its listeners cannot tell this case from a failed show;
    // the log line can.
    InvokeIfConfigured(OnNotReady);
}

void RewardVideoHandler::RewardedVideoAdShowFailed(const std::string& adTag) {
    Log::Info("RewardAd - RewardedVideoAdShowFailed - adTag " + adTag);
    InvokeIfConfigured(OnNotReady);
}

void RewardVideoHandler::RewardedVideoAdAvailable(const std::string& adTag) {
    Log::Info("RewardAd - RewardedVideoAdAvailable - adTag " + adTag);
}

void RewardVideoHandler::RewardedVideoAdFetchFailed(const std::string& adTag) {
    Log::Info("RewardAd - RewardedVideoAdFetchFailed - adTag " + adTag);
}

void RewardVideoHandler::InvokeIfConfigured(platform::BoundEvent<>& event) {
    // One scene listener is enough to invoke the whole event, including listeners added by code.
    if (event.PersistentCount() > 0) event.Invoke();
}
