#pragma once

#include <string>

#include "framework/loading/houseads/SwitchScene.h"
#include "platform/core/Component.h"
#include "platform/core/TypeBuilder.h"

namespace Tovarix::HouseAds::Api {

// Switches once, _waitTime seconds of game time after its scene starts, through the SwitchScene on its
// own object and without the loading screen. With no SwitchScene there it does nothing.
class AutomaticSceneSwitch final : public platform::Component {
public:
    AutomaticSceneSwitch() = default;
    // A copy takes the scene data only; it finds its own SwitchScene.
    AutomaticSceneSwitch(const AutomaticSceneSwitch& other)
        : Component(other), _waitTime(other._waitTime), _levelToLoad(other._levelToLoad) {}

    static void Describe(platform::TypeBuilder<AutomaticSceneSwitch>& t);

    void Start() override;

    float _waitTime = 1;
    std::string _levelToLoad = "Home";

private:
    platform::Routine SwitchAfterWait();
    void GetSwitchScene();

    platform::Ref<SwitchScene> _switchScene;
};

}  // namespace Tovarix::HouseAds::Api
