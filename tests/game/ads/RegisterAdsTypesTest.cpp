/*
 * Checks that registration makes the advert components creatable by name and exposes the mediation
 * handler's settings as named fields.
 */
#include <gtest/gtest.h>

#include "game/ads/RegisterAdsTypes.h"
#include "platform/core/TypeInfo.h"

TEST(RegisterAdsTypes, SceneFilesCanCreateEveryAdvertComponentByName) {
    RegisterAdsTypes();
    for (const char* name : {"CG_MediationHandler", "BannerActivate", "VideoAdHandler", "RewardVideoHandler",
                             "TestCode_RequestVideoReward", "ChiefMediationHandler"}) {
        SCOPED_TRACE(name);
        const platform::TypeInfo* type = platform::TypeInfo::Find(name);
        // Stops here on a missing type, because the next line dereferences the pointer; the trace
        // above tells which name failed.
        ASSERT_NE(type, nullptr);
        EXPECT_TRUE(type->create);
    }
    const platform::TypeInfo* handler = platform::TypeInfo::Find("CG_MediationHandler");
    for (const char* field : {"ShowTestSuite", "Android_App_id", "Android_Banner_id",
                              "Android_Interstitial_id", "Android_RewardVideo_id"})
        EXPECT_NE(handler->FindField(field), nullptr) << field;
}
