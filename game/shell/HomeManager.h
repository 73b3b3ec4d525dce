#pragma once

#include <vector>

#include "game/shell/SettingsManager.h"
#include "platform/core/Component.h"
#include "platform/core/Object.h"
#include "platform/core/Routine.h"
#include "platform/core/SceneObject.h"
#include "platform/core/TypeBuilder.h"

// The animated home screen: the title grows in and then bobs, and a row of objects flies in one after
// another. The buttons that leave the screen are scene switches bound in scene data.
class HomeManager : public platform::Component {
public:
    using Obj = platform::Ref<platform::SceneObject>;

    platform::Ref<SettingsManager> settingMngr;
    Obj Title;
    bool isTitleAnim = false;
    std::vector<Obj> moveObjs;
    // Where each of moveObjs lands.
    std::vector<Obj> endPoses;
    // The title's height at start, the middle of its bobbing.
    float posY = 0;

    void Start() override;
    void Update() override;

    void AnimateIntro();

    static void Describe(platform::TypeBuilder<HomeManager>& t);

private:
    platform::Routine MoveObjects();
};
