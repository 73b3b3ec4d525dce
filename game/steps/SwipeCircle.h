#pragma once

#include "game/shell/SettingsManager.h"
#include "game/steps/TopViewMixer.h"
#include "platform/core/Component.h"
#include "platform/core/Math.h"
#include "platform/core/TypeBuilder.h"

// The finger circling the bowl of a TopViewMixer: each drag event turns the two pictures and raises the
// mixer's isMixing for that frame.
class SwipeCircle : public platform::Component {
public:
    using Obj = platform::Ref<platform::SceneObject>;

    platform::Ref<SettingsManager> settingsMngr;
    platform::Vector2 initialFingerLocation;
    platform::Vector2 currentFingerLocation;
    float currentAngle = 0;
    float lastCurrentAngle = 0;
    float startAngle = 0;
    platform::Vector2 middlePoint;
    platform::Ref<TopViewMixer> topview;
    Obj info;

    void Start() override;
    void LateUpdate() override;

    void beginDrag();
    void onDrag();
    void EndDrag();

    static void Describe(platform::TypeBuilder<SwipeCircle>& t);
};
