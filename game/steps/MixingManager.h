#pragma once

#include <string>
#include <vector>

#include "game/shell/SettingsManager.h"
#include "platform/core/BoundEvent.h"
#include "platform/core/Component.h"
#include "platform/core/Math.h"
#include "platform/core/TypeBuilder.h"
#include "platform/fx/ParticleSystem.h"

// The ingredient mixing step: the items on the table pop up set by set and are dragged into the bowl one
// at a time, in order. Each correct drop shows the ingredient in the bowl with its recipe's sound; the
// item MixingToolID starts the mixing phase; OnComplete fires when the last set is done.
class MixingManager : public platform::Component {
public:
    using Obj = platform::Ref<platform::SceneObject>;
    using Objs = std::vector<Obj>;

    platform::Ref<SettingsManager> settingMngr;
    Objs TableItems;
    Objs BowlItems;
    Objs BowlItemsAnim;  // entries may be empty
    Objs DragItems;      // entries may be empty: then the table item itself is dragged
    Obj AD;
    Obj nextBtn;
    Obj moreBtn;
    Obj MixPart;
    Obj Bowl;
    Obj HandArrow;
    Obj curObj;
    Obj Panel;
    platform::Ref<platform::ParticleSystem> rewP;
    // Digits of the items whose bowl look does not fade in on their drop.
    std::string skipObjects;
    std::string levelName;
    // Sizes of the successive sets; empty is one set of every item.
    std::vector<int> ItemSeperator;
    int curDragID = 0;
    int askID = 0;
    int endIndx = 0;
    int setCount = 0;
    int startIndx = 0;
    int MixingToolID = 5;
    std::vector<float> AnimTime;
    bool isOnStart = true;
    bool isSkipped = false;
    bool isCustomMode = false;
    bool isCustomScale = false;
    bool isPopupFinishedItems = true;
    std::vector<float> customScale;
    float popSpeed = 1;
    float dist = 0;
    platform::BoundEvent<> OnComplete;
    // Entry k is raised at the change from set k to set k + 1.
    std::vector<platform::BoundEvent<>> CustomEvent;
    int curCount = 0;
    platform::Vector3 Pos;

    void Start() override;

    void InitLevel();
    void BeginDragItems(Obj obj);
    void onDragItems();
    void DropItems();
    void ProceedOncustomEvent();
    void hideObjAndShowPanel();
    void LevelEnd();
    void ShowNextItem();
    void DelayedEnableNextItem();
    void resetTool();

    static void Describe(platform::TypeBuilder<MixingManager>& t);

private:
    void CheckSceneData() const;
    void DoRequiredAnim(int n);
    void StartMixing();
    void PlayReveal(Obj obj);
    void checkLevelEnd();
    void FinishItem(Obj item) const;
    void PopUpItem(int i, bool customScaled) const;
    bool HasCustomListener() const;
    void ShowNextSet();
};
