#pragma once

#include <functional>

#include "platform/ads/Subscription.h"
#include "platform/core/Component.h"
#include "platform/core/Object.h"

// The one way game screens play a rewarded video: it shows the mediation handler's video, calls the
// screen back when the SDK grants the reward, and asks for the next video once this one is closed.
class VideoAdHandler : public platform::Component {
public:
    using Callback = std::function<void()>;

    // The bridge created last.
    static inline platform::Ref<VideoAdHandler> Instance;

    void Awake() override;

    bool IsRewardedVideoAvailable() const;
    // Without a loaded video this only asks for one; nothing is called back.
    void ShowRewardVideo(Callback onComplete);
    void ShowRewardVideo(Callback onComplete, Callback onFail, Callback onStart);

private:
    void OnVideoCompleted();
    void OnVideoClosed();

    // Callbacks of the one video that is playing.
    static inline Callback callBack;
    static inline Callback failedCallback;
    static inline Callback startCallback;

    // Our reactions to the video's rewarded and closed events, from a show until the next closing.
    platform::ads::Subscription rewardedReaction_;
    platform::ads::Subscription closedReaction_;
};
