/*
 * Checks how a scene's BannerActivate acts on the mediation handler that outlives scenes: it
 * replaces the banner left by the previous scene, or removes it when the scene wants none. Without
 * a handler it does nothing.
 */
#include <gtest/gtest.h>

#include <vector>

#include "game/ads/AdsTestScene.h"
#include "game/ads/BannerActivate.h"

using platform::ads::AdFormat;
using platform::ads::AdPosition;

TEST(BannerActivate, ScenesBannerReplacesTheOldOneOrRemovesIt) {
    struct Case {
        const char* name;
        bool adShow;
        BannerPosition position;
        std::vector<AdPosition> visible;
    };
    for (const Case& c : {Case{"bottom", true, BannerPosition::Bottom, {AdPosition::Bottom}},
                          Case{"top", true, BannerPosition::Top, {AdPosition::Top}},
                          Case{"no banner", false, BannerPosition::Bottom, {}}}) {
        SCOPED_TRACE(c.name);
        AdsTestScene scene;
        CG_MediationHandler& handler = scene.AddMediationHandler();
        scene.Run(1.0 / 60);
        handler.RequestBanner("TOP");  // the previous scene's
        scene.Settle();

        BannerActivate& activate = scene.Add<BannerActivate>("Banner");
        // Both fields are set after the component is added and still count, because it reads them
        // in a later frame.
        activate.AdShow = c.adShow;
        activate.position = c.position;
        scene.Settle();
        EXPECT_EQ(scene.engine.ads.VisibleBanners(), c.visible);
        // The earlier banner accounts for one request; replacing it makes a second, removing it
        // makes none.
        EXPECT_EQ(scene.Requests(AdFormat::Banner), c.adShow ? 2 : 1);
    }
}

TEST(BannerActivate, WithoutAMediationHandlerItDoesNothingEvenLater) {
    AdsTestScene scene;
    scene.Add<BannerActivate>("Banner");
    // The component gets its one chance in this frame. A handler that turns up later is not
    // noticed, as the two seconds below show.
    scene.Run(1.0 / 60);
    ASSERT_FALSE(CG_MediationHandler::Instance);
    scene.AddMediationHandler();
    scene.Run(2.0);
    EXPECT_EQ(scene.Requests(AdFormat::Banner), 0);
    EXPECT_TRUE(scene.engine.ads.VisibleBanners().empty());
}
