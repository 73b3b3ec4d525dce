#include "game/shell/Final_Popup.h"

#include "game/helpers/ExtensionMethods.h"
#include "game/shell/FinishedDish.h"
#include "platform/core/World.h"

void Final_Popup::Start() {
    settingsMngr = SettingsManager::FindInScene(world());
    // The dish the child has just decorated, where there was one.
    if (Item) FinishedDish::ShowOn(*Item);
    ExtensionMethods::popUp(Item, 0, 1, 1);
    // The popup starts with its scene, before the panel has found the audio player.
    if (settingsMngr) settingsMngr->LevelFinishSndWhenHeard();
}

void Final_Popup::Describe(platform::TypeBuilder<Final_Popup>& t) { t.Field("Item", &Final_Popup::Item); }
