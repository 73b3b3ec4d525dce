#pragma once

#include <string>
#include <vector>

#include "game/shell/Rect.h"
#include "platform/core/BoundEvent.h"
#include "platform/core/Component.h"
#include "platform/core/Object.h"
#include "platform/core/SceneObject.h"
#include "platform/core/TypeBuilder.h"
#include "platform/fx/ParticleSystem.h"

// Locks a row of items behind rewarded videos: each locked item has a reward button ("RewardBtn-" + its
// index) on top; a video watched to its end unlocks that item for good. The unlocks are stored under
// rewardName as one '0'/'1' flag per item.
class RewardManager : public platform::Component {
public:
    using Obj = platform::Ref<platform::SceneObject>;
    using Objs = std::vector<Obj>;

    // Made at start from RewardBtnD unless customBtn.
    Objs rewardBtns;
    Objs rewardObjs;
    Obj curRewardBtn;
    // The video offer (its confirm button calls closeAndPlayAd) and the "no video" popup.
    Obj adPop1;
    Obj adPop2;
    Obj RewardBtnD;
    platform::Ref<platform::ParticleSystem> rewardPart;
    std::string rewardName;
    std::string rewardDefault;
    int rewardLength = 0;
    int curRewardId = 0;
    int sInd = 0;
    bool isAvailable = false;
    std::vector<std::string> levelsComplete;
    // Test mode: log lines and no video.
    bool isTesting = false;
    bool resetAll = false;
    bool rewardOnStart = false;
    bool alignWithObj = false;
    bool NotHideEnable = false;
    bool customBtn = false;
    // Only x and y are used: the offset of an aligned button from its item.
    Rect BtnOffset;
    platform::BoundEvent<> OnVideoComplete;

    void Start() override;

    void checkReward();
    void rewardAdClick(Obj rew);
    void closeAndPlayAd();
    void videoAvailable(std::string tag);
    void onVideoComplete();
    void ShowRewardedAd();

    static void Describe(platform::TypeBuilder<RewardManager>& t);

private:
    void LoadStoredState();
    std::string StoredFlags() const;
};
