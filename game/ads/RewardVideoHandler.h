#pragma once

#include <string>

#include "platform/core/BoundEvent.h"
#include "platform/core/Component.h"
#include "platform/core/TypeBuilder.h"

// Turns advert-tagged rewarded-video results into the scene's bound events. Nothing in code attaches
// these methods; scene data binds them where they are wanted.
class RewardVideoHandler : public platform::Component {
public:
    static void Describe(platform::TypeBuilder<RewardVideoHandler>& t);

    void RewardedVideoAdResultComplete(const std::string& adTag);
    void RewardedVideoAdResultIncomplete(const std::string& adTag);
    void RewardedVideoAdShowFailed(const std::string& adTag);
    void RewardedVideoAdAvailable(const std::string& adTag);
    void RewardedVideoAdFetchFailed(const std::string& adTag);

    platform::BoundEvent<> OnComplete;
    platform::BoundEvent<> OnNotReady;

private:
    // Only listeners set up in the scene count; ones added by code do not make the event fire.
    static void InvokeIfConfigured(platform::BoundEvent<>& event);
};
