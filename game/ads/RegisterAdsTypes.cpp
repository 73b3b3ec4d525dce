/*
 * Asks for the type information of the six advert components in turn and discards the results, as
 * the request itself is what registers them. A new advert component needs its own line here.
 */
#include "game/ads/RegisterAdsTypes.h"

#include "game/ads/BannerActivate.h"
#include "game/ads/CG_MediationHandler.h"
#include "game/ads/ChiefMediationHandler.h"
#include "game/ads/RewardVideoHandler.h"
#include "game/ads/TestCode_RequestVideoReward.h"
#include "game/ads/VideoAdHandler.h"
#include "platform/core/TypeInfo.h"

void RegisterAdsTypes() {
    platform::TypeInfo::Of<CG_MediationHandler>();
    platform::TypeInfo::Of<BannerActivate>();
    platform::TypeInfo::Of<VideoAdHandler>();
    platform::TypeInfo::Of<RewardVideoHandler>();
    platform::TypeInfo::Of<TestCode_RequestVideoReward>();
    platform::TypeInfo::Of<ChiefMediationHandler>();
}
