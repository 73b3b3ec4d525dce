#include "app/KitchenTypes.h"

#include "framework/ads/RegisterAdTypes.h"
#include "game/ads/RegisterAdsTypes.h"
#include "platform/engine/EngineTypes.h"

void RegisterKitchenTypes() {
    platform::RegisterEngineTypes();
    Tovarix::Ads::RegisterAdTypes();
    RegisterAdsTypes();
}
