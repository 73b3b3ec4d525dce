#include "game/shell/ExitPanel.h"

#include "game/helpers/ExtensionMethods.h"
#include "game/shell/GrownUpGate.h"
#include "platform/core/World.h"
#include "platform/engine/Application.h"
#include "platform/engine/Engine.h"

using EM = ExtensionMethods;

void ExitPanel::Awake() {
    world().DontDestroyOnLoad(gameObject());
    if (world().FindAllWithTag("GameController").size() >= 2) world().Destroy(gameObject());
}

void ExitPanel::Update() {
    if (!platform::Engine::Current().input.GetKeyDown(platform::Key::Escape)) return;
    // While the grown-up gate asks, back is its Cancel: the child goes back to where they were instead of
    // meeting a second question under the first.
    if (GrownUpGate::Instance && GrownUpGate::Instance->IsAsking()) {
        GrownUpGate::Instance->Cancel();
        return;
    }
    // While the panel shows, further back presses do nothing until the stay button re-arms it.
    if (!isPanelIn) {
        isPanelIn = true;
        PanelIn();
    }
}

void ExitPanel::PanelIn() {
    BlockPanel->SetActive(true);
    EM::Play(Panel, "movein", true);
}

void ExitPanel::ClosePanel() {
    isPanelIn = false;
    BlockPanel->SetActive(false);
    EM::Play(Panel, "moveout", true);
}

void ExitPanel::ExitApplication() { platform::Application::Quit(); }

void ExitPanel::Describe(platform::TypeBuilder<ExitPanel>& t) {
    t.Field("Panel", &ExitPanel::Panel)
        .Field("BlockPanel", &ExitPanel::BlockPanel)
        .Method("PanelIn", &ExitPanel::PanelIn)
        .Method("ClosePanel", &ExitPanel::ClosePanel)
        .Method("ExitApplication", &ExitPanel::ExitApplication);
}
