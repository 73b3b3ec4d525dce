/*
 * Runs the registration of each module in turn, the engine's own types first, so that scene files
 * loaded afterwards can name components from them.
 */
#include "app/KitchenTypes.h"

#include "framework/hub/RegisterFrameworkTypes.h"
#include "game/ads/RegisterAdsTypes.h"
#include "game/guide/RegisterGuideTypes.h"
#include "game/shell/RegisterGameShellTypes.h"
#include "game/steps/RegisterGameStepTypes.h"
#include "platform/engine/EngineTypes.h"

void RegisterKitchenTypes() {
    platform::RegisterEngineTypes();
    Tovarix::RegisterFrameworkTypes();
    RegisterAdsTypes();
    RegisterGameShellTypes();
    RegisterGameStepTypes();
    RegisterGuideTypes();
}
