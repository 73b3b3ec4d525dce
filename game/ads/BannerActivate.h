#pragma once

#include "game/ads/BannerPosition.h"
#include "platform/core/Component.h"
#include "platform/core/TypeBuilder.h"

// Placed in a scene to ask the mediation handler for that scene's banner, or to take the banner away.
class BannerActivate : public platform::Component {
public:
    static void Describe(platform::TypeBuilder<BannerActivate>& t);

    void Start() override;

    bool AdShow = true;
    BannerPosition position = BannerPosition::Bottom;
};
