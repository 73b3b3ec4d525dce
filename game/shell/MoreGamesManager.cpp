#include "game/shell/MoreGamesManager.h"

#include "platform/engine/Application.h"

void MoreGamesManager::MoreBtnClickFun() { platform::Application::OpenURL(developerPageURL); }

void MoreGamesManager::Describe(platform::TypeBuilder<MoreGamesManager>& t) {
    t.Field("developerPageURL", &MoreGamesManager::developerPageURL)
        .Method("MoreBtnClickFun", &MoreGamesManager::MoreBtnClickFun);
}
