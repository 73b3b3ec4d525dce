#pragma once

#include <string>
#include <vector>

#include "game/shell/SettingsManager.h"
#include "game/steps/CustomDragHandler.h"
#include "platform/core/Assets.h"
#include "platform/core/Component.h"
#include "platform/core/TypeBuilder.h"

// Cutting the recipe's vegetables one after the other: every swipe shows the next cutting stage and moves
// the cut-line hint on; a fully cut vegetable brings the skip button, the last one the end buttons. The
// recipe chosen in the menu picks the board, the vegetables (one kind digit each) and the next scene.
class VegetablesCutManager : public platform::Component {
public:
    using Obj = platform::Ref<platform::SceneObject>;
    using Objs = std::vector<Obj>;
    using Sprites = std::vector<platform::Sprite>;

    platform::Ref<SettingsManager> settingsMngr;
    // Kept for the scene's drag handler; the cutting itself is driven by swipes.
    platform::Ref<CustomDragHandler> custom;
    Obj NextBtn;
    Obj MoreBtn;
    Obj AD;
    Obj SwipeTxt;
    Obj skipBtn;
    // Per recipe: the kinds of its vegetables in cutting order, one digit 0-4 each.
    std::vector<std::string> VegIds;
    Objs VegPanels;
    // Per kind digit: the kind's group of hints.
    Objs VegGuides;
    Objs GuideROnion;
    Objs GuideWOnion;
    Objs GuideCarrot;
    Objs GuideTomato;
    Objs GuideBun;
    Objs Veg0;
    Objs Veg1;
    Objs Veg2;
    Objs Veg3;
    Objs Veg4;
    Objs Veg5;
    // Stage pictures per kind, from whole to fully cut.
    Sprites wOnionSpr;
    Sprites rOnionSpr;
    Sprites carrotSpr;
    Sprites tomatoSpr;
    Sprites bunSpr;
    std::vector<int> vegCount;
    std::vector<std::string> LevelNames;
    int ReceipeID = 0;
    int startIndx = 0;
    int EndIndx = 0;
    int curCount = 0;
    int curGuideId = 0;
    int cutCount = 0;
    int MaxCut = 0;
    Objs curGuide;
    Obj curVeg;
    Sprites curSprite;

    void Start() override;

    void showVegetable();
    void cutVegatable();
    void nextLevel();

    static void Describe(platform::TypeBuilder<VegetablesCutManager>& t);

private:
    bool CheckSceneData() const;
    const Objs& VegOf(int recipe) const;
    void setGuide(int n);
    void showGuide();
    void EndStep();
};
