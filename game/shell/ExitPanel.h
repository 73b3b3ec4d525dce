#pragma once

#include "platform/core/Component.h"
#include "platform/core/Object.h"
#include "platform/core/SceneObject.h"
#include "platform/core/TypeBuilder.h"

// The "leave the game?" panel that the back key opens in every scene. It lives on a persistent object
// tagged "GameController"; the first one made stays for the whole run and later copies remove themselves.
class ExitPanel : public platform::Component {
public:
    using Obj = platform::Ref<platform::SceneObject>;

    // Its animator holds "movein" and "moveout".
    Obj Panel;
    // Keeps touches off the scene behind the panel.
    Obj BlockPanel;
    bool isPanelIn = false;

    void Awake() override;
    void Update() override;

    void PanelIn();
    void ClosePanel();
    void ExitApplication();

    static void Describe(platform::TypeBuilder<ExitPanel>& t);
};
