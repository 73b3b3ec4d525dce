#include "game/shell/HomeManager.h"

#include <cmath>

#include "game/helpers/ExtensionMethods.h"
#include "platform/core/World.h"

using EM = ExtensionMethods;

void HomeManager::Start() {
    settingMngr = SettingsManager::FindInScene(world());
    if (isTitleAnim) {
        if (Title) EM::SetScale(Title, 0);
        Invoke("AnimateIntro", 0.3f);
    }
    if (Title) posY = Title->transform().position().y;
    if (!moveObjs.empty()) StartCoroutine(MoveObjects());
}

void HomeManager::Update() {
    if (!isTitleAnim || !Title) return;
    // Half a unit up and down, once every pi seconds of game time.
    platform::Vector3 p = Title->transform().position();
    p.y = posY + 0.5f * static_cast<float>(std::sin(2 * world().time.time));
    Title->transform().SetPosition(p);
}

void HomeManager::AnimateIntro() {
    if (Title) EM::popUp(Title, 0, 1, 1.5f);
}

platform::Routine HomeManager::MoveObjects() {
    // Each one sets off 0.2 s after the one before, so they overlap in flight.
    for (std::size_t i = 0; i < moveObjs.size(); ++i) {
        EM::moveToSpring(moveObjs[i], moveObjs[i], endPoses.at(i), 1.2f);
        co_await platform::WaitSeconds{0.2f};
    }
}

void HomeManager::Describe(platform::TypeBuilder<HomeManager>& t) {
    t.Field("Title", &HomeManager::Title)
        .Field("isTitleAnim", &HomeManager::isTitleAnim)
        .Field("moveObjs", &HomeManager::moveObjs)
        .Field("endPoses", &HomeManager::endPoses)
        .Method("AnimateIntro", &HomeManager::AnimateIntro);
}
