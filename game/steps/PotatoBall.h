#pragma once

#include <vector>

#include "game/shell/SettingsManager.h"
#include "platform/core/Assets.h"
#include "platform/core/Component.h"
#include "platform/core/Math.h"
#include "platform/core/TypeBuilder.h"

// The potato-ball step, three phases wired in the scene: shaping (a scoop of mixture onto the table, then
// rubbed into a ball, three times), coating (each ball through two bowls onto the tray, three times) and
// frying under a progress bar. Drops are judged by planar distance.
class PotatoBall : public platform::Component {
public:
    using Obj = platform::Ref<platform::SceneObject>;
    using Objs = std::vector<Obj>;

    platform::Ref<SettingsManager> settingMngr;
    Obj HandAnim;
    Obj ParentObj;
    Obj RunObj;
    Obj BeforeShape;
    Obj AfterShape;
    Obj Table;
    Obj DragObj;
    Obj ShapeNext;
    Obj Arrow;
    Obj MixObj1;
    Obj MixObj2;
    Obj MixObj3;
    Obj MixBowl1;
    Obj MixBowl2;
    Obj MixBowl3;
    Obj FirstBowl;
    Obj MixNextBtn;
    Obj Loader;
    Obj LoaderBar;
    Obj FinalObj;
    Obj FinalNextBtn;
    Obj HandObj1;
    Objs ShapeObj;
    std::vector<platform::Sprite> MixSpr;
    Obj CurrObj;
    Obj TempParent;
    int CurrId = 0;
    int TempIndex = 0;
    int ShapeCount = 0;
    int MixCount = 0;
    platform::Vector3 Pos;
    bool StartShape = false;

    void Start() override;

    void OnBeginDrag(Obj obj);
    void OnDrag();
    void OnEndDrag();
    void OnBeginDragMix(Obj obj);
    void OnDragMix();
    void OnEndDragMix();
    void StartFry();
    void OnComplete();
    void ArrowFun1();
    void ArrowFun2();
    void ShapeFun();

    static void Describe(platform::TypeBuilder<PotatoBall>& t);

private:
    void CheckSceneData() const;
    void Rub();
    void BallFormed();
    void TakeUp(Obj obj);
};
