/*
 * Start launches a coroutine that sleeps, finds the SwitchScene beside it and hands that the level
 * name.
 */
#include "framework/loading/houseads/AutomaticSceneSwitch.h"

#include "platform/core/SceneObject.h"

namespace Tovarix::HouseAds::Api {

void AutomaticSceneSwitch::Describe(platform::TypeBuilder<AutomaticSceneSwitch>& t) {
    t.Field("_waitTime", &AutomaticSceneSwitch::_waitTime)
        .Field("_levelToLoad", &AutomaticSceneSwitch::_levelToLoad);
}

void AutomaticSceneSwitch::Start() { StartCoroutine(SwitchAfterWait()); }

platform::Routine AutomaticSceneSwitch::SwitchAfterWait() {
    co_await platform::WaitSeconds{_waitTime};
    // Looked up after the wait, so a SwitchScene added to the object meanwhile is still found; the
    // member then keeps it.
    GetSwitchScene();
    if (_switchScene) _switchScene->LoadLevel(_levelToLoad);
}

void AutomaticSceneSwitch::GetSwitchScene() {
    if (!_switchScene) _switchScene = gameObject().GetComponent<SwitchScene>();
}

}  // namespace Tovarix::HouseAds::Api
