/*
 * Builds a banner on the shared Ad base and sends each load through Ad's Load with the banner's
 * own unit id.
 */
#include "platform/ads/BannerView.h"

#include <utility>

namespace platform::ads {

BannerView::BannerView(std::shared_ptr<AdNetwork> network, std::string unitId, AdSize size,
                       AdPosition position)
    : Ad(std::move(network), AdFormat::Banner, std::move(unitId)), size_(size), position_(position) {}

void BannerView::LoadAd(const AdRequest& request) { Load(UnitId(), request); }

}  // namespace platform::ads
