#pragma once

#include <vector>

#include "game/shell/SettingsManager.h"
#include "platform/core/Assets.h"
#include "platform/core/Component.h"
#include "platform/core/Math.h"
#include "platform/core/TypeBuilder.h"

// Frying and serving the salmon: the pieces fry under a progress bar, then the spoon carries them one by
// one from the pan to the tray, and two finishing items dragged onto the fish change its look. Drops are
// judged by planar distance.
class SalmonTeriyaki : public platform::Component {
public:
    using Obj = platform::Ref<platform::SceneObject>;
    using Objs = std::vector<Obj>;

    platform::Ref<SettingsManager> settingMngr;
    Obj loader;
    Obj loaderBar;
    Obj TrayObj;
    // Its first child is the piece it carries.
    Obj spoon;
    Obj HandAnim;
    Obj HitObj;
    Obj NextBtn;
    Obj finalhit;
    Objs finalObj;
    Objs BeforeFry;
    Objs TrayObjArr;
    Objs FinalFishArr;
    Objs RunObj;
    Objs TableItemArr;
    std::vector<platform::Sprite> spriteArr;
    int count = 0;
    int currId = 0;
    Obj currObj;
    platform::Vector3 pos;

    void Start() override;

    void startFry();
    void OnComplete();
    void OnBeginDrag(Obj obj);
    void OnDrag();
    void OnEndDrag();
    void OnFinalBeginDrag(Obj obj);
    void OnFinalDrag();
    void OnFinalEndDrag();
    void Arrowfun();

    static void Describe(platform::TypeBuilder<SalmonTeriyaki>& t);

private:
    void CheckSceneData() const;
    Obj RunImage() const;
};
