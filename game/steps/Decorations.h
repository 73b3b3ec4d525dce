#pragma once

#include <string>
#include <vector>

#include "game/shell/SettingsManager.h"
#include "platform/core/Assets.h"
#include "platform/core/Component.h"
#include "platform/core/Math.h"
#include "platform/core/TypeBuilder.h"
#include "platform/fx/ParticleSystem.h"

// Decorating the finished dish: a category button opens its panel of items, an item dragged onto the
// dish shows that category's decoration in the chosen variant, and the done button comes once every
// category is decorated. Locked items sit under reward buttons until a rewarded video unlocks them for
// good ("REWARD" + LevelName + item number).
class Decorations : public platform::Component {
public:
    using Obj = platform::Ref<platform::SceneObject>;
    using Objs = std::vector<Obj>;
    using Sprites = std::vector<platform::Sprite>;

    platform::Ref<SettingsManager> settingMngr;
    Obj FinalCake;
    Obj DoneBtn;
    Obj NextBtn;
    Obj FinalPart;
    platform::Ref<platform::ParticleSystem> DropPart;
    Obj Panel2;
    Obj ParentObj;
    Objs Panel2Content;
    // Per category: its decoration layer on the dish.
    Objs MainContent;
    // Per item number (category × Panel2Count + slot).
    Sprites MainSpr;
    Sprites PanelSpr;
    // Per category: 1 once decorated.
    std::vector<int> CheckArr;
    int Panel2Count = 0;
    bool NativeSize = false;
    int currbtn = 0;
    int TempIndex = 0;
    Obj CurrObj;
    Obj TempParent;
    int CurrID = 0;
    platform::Vector3 pos;
    bool isRewardAvailable = false;
    // Per slot: the reward button that covers a locked item there.
    Objs RewardButtons;
    // [0] the video offer, [1] no video to offer.
    Objs AdPopups;
    Obj RewardButtonParent;
    std::vector<int> RewardLockID;
    Obj curRewardButton;
    bool isVideoAdAvailable = false;
    std::string LevelName;
    platform::Ref<platform::ParticleSystem> RewardPart;
    // Guidance, optional: while a category is open this hand slides from an item to the dish (again after
    // a miss); once the category is decorated it pulses on the next category's button, at the end on the
    // done button.
    Obj guideHand;
    Objs categoryButtons;

    void Start() override;

    void Panel2BtnClickFun(int n);
    void CheckRewardLocks();
    void OnBeginDrag(Obj obj);
    void OnDrag();
    void OnEndDrag();
    void RewardButtonClick(Obj obj);
    void PlayVideoAds();
    void VideoAdComplete();

    static void Describe(platform::TypeBuilder<Decorations>& t);

private:
    std::string RewardKey(int item) const;
    bool IsLocked(int item) const;
    void RewardUnlock();
    void ShowDragCue();
    void GuideNext();
    void PointAt(const Obj& target);
};
