#include "game/shell/MoreGamesManager.h"

#include "game/shell/GrownUpGate.h"
#include "platform/core/Log.h"
#include "platform/engine/Application.h"

// The page is outside the game, so a grown-up opens it: the link waits behind the gate, and without a
// gate it stays shut.
void MoreGamesManager::MoreBtnClickFun() {
    if (!GrownUpGate::Instance) {
        platform::Log::Warning("MoreGamesManager: there is no grown-up gate, so the games page stays shut");
        return;
    }
    GrownUpGate::Instance->Ask([url = developerPageURL] { platform::Application::OpenURL(url); });
}

void MoreGamesManager::Describe(platform::TypeBuilder<MoreGamesManager>& t) {
    t.Field("developerPageURL", &MoreGamesManager::developerPageURL)
        .Method("MoreBtnClickFun", &MoreGamesManager::MoreBtnClickFun);
}
