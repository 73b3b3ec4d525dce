#include "game/ads/VideoAdHandler.h"

#include <utility>

#include "game/ads/CG_MediationHandler.h"
#include "platform/core/Log.h"
#include "platform/core/SceneObject.h"
#include "platform/core/World.h"

namespace {
void RequestNextVideo() {
    if (CG_MediationHandler::Instance) CG_MediationHandler::Instance->RequestRewardBasedVideo();
}
}  // namespace

void VideoAdHandler::Awake() {
    Instance = this;
    world().DontDestroyOnLoad(gameObject());
}

bool VideoAdHandler::IsRewardedVideoAvailable() const {
    const auto& handler = CG_MediationHandler::Instance;
    return handler && handler->rewardBasedVideo && handler->rewardBasedVideo->IsLoaded();
}

void VideoAdHandler::ShowRewardVideo(Callback onComplete) {
    if (IsRewardedVideoAvailable())
        ShowRewardVideo(std::move(onComplete), nullptr, nullptr);
    else
        RequestNextVideo();
}

void VideoAdHandler::ShowRewardVideo(Callback onComplete, Callback onFail, Callback onStart) {
    if (!IsRewardedVideoAvailable()) {
        RequestNextVideo();
        return;
    }
    callBack = std::move(onComplete);
    failedCallback = std::move(onFail);

    // Connected after the mediation handler's own handlers, so its log lines come first. A second show
    // before a closing replaces the connections rather than doubling them.
    auto& events = CG_MediationHandler::Instance->rewardBasedVideo->Events();
    rewardedReaction_ = events.Rewarded.Connect([this](const std::string&, double) { OnVideoCompleted(); });
    closedReaction_ = events.Closed.Connect([this] { OnVideoClosed(); });

    CG_MediationHandler::Instance->ShowRewardBasedVideo();
    if (onStart) startCallback = std::move(onStart);
}

void VideoAdHandler::OnVideoCompleted() {
    // Taken out first: the callback may well start the next video.
    const Callback granted = std::exchange(callBack, nullptr);
    failedCallback = nullptr;
    startCallback = nullptr;
    if (granted) granted();
}

void VideoAdHandler::OnVideoClosed() {
    rewardedReaction_.Disconnect();
    closedReaction_.Disconnect();
    RequestNextVideo();
    platform::Log::Info("VideAdhandler: -OnVideoCompleted");
}
