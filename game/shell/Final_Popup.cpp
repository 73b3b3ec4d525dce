#include "game/shell/Final_Popup.h"

#include "game/helpers/ExtensionMethods.h"
#include "game/shell/FinishedDish.h"
#include "platform/core/World.h"

void Final_Popup::Start() {
    settingsMngr = SettingsManager::FindInScene(world());
    // The dish the child has just decorated, where there was one.
    if (Item) FinishedDish::ShowOn(*Item);
    ExtensionMethods::popUp(Item, 0, 1, 1);
    StartCoroutine(FinishSound());
}

platform::Routine Final_Popup::FinishSound() {
    // The panel reaches the audio player 0.3 s into the scene and drops any sound asked for before then,
    // which is when this popup starts; the finish sound waits for the player (a second at most).
    const double giveUp = world().time.time + 1.0;
    while (settingsMngr && !settingsMngr->audioMngr && world().time.time < giveUp)
        co_await platform::NextFrame{};
    if (settingsMngr) settingsMngr->LevelFinishSnd();
}

void Final_Popup::Describe(platform::TypeBuilder<Final_Popup>& t) { t.Field("Item", &Final_Popup::Item); }
