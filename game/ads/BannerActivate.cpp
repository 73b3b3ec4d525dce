/*
 * On Start, turns the scene's two fields into a single banner call on the mediation handler, and
 * does nothing when no handler exists.
 */
#include "game/ads/BannerActivate.h"

#include "game/ads/CG_MediationHandler.h"

void BannerActivate::Describe(platform::TypeBuilder<BannerActivate>& t) {
    t.Field("AdShow", &BannerActivate::AdShow).Field("position", &BannerActivate::position);
}

void BannerActivate::Start() {
    const auto& handler = CG_MediationHandler::Instance;
    if (!handler) return;
    if (!AdShow)
        handler->DestroyBanner();
    else
        handler->RequestBanner(position == BannerPosition::Bottom ? "BOTTOM" : "TOP");
}
