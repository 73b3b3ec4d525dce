#include "game/shell/ExitPanel.h"

#include "game/helpers/ExtensionMethods.h"
#include "platform/core/World.h"
#include "platform/engine/Application.h"
#include "platform/engine/Engine.h"

using EM = ExtensionMethods;

void ExitPanel::Awake() {
    world().DontDestroyOnLoad(gameObject());
    if (world().FindAllWithTag("GameController").size() >= 2) world().Destroy(gameObject());
}

void ExitPanel::Update() {
    // While the panel shows, further back presses do nothing until the stay button re-arms it.
    if (platform::Engine::Current().input.GetKeyDown(platform::Key::Escape) && !isPanelIn) {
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
