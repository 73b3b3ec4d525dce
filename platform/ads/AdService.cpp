#include "platform/ads/AdService.h"

#include <utility>

#include "platform/ads/AdNetwork.h"
#include "platform/core/Log.h"

namespace platform::ads {

AdService::AdService(AdsConfig config)
    : network_(std::make_shared<AdNetwork>(std::move(config))),
      rewardedVideo_(std::make_shared<RewardedVideoAd>(network_)) {}

void AdService::Initialize(std::string appId) {
    if (appId.empty()) Log::Error("Ads: Initialize was given an empty app id");
    appId_ = std::move(appId);
}

std::shared_ptr<BannerView> AdService::CreateBanner(std::string unitId, AdSize size, AdPosition position) {
    std::erase_if(banners_, [](const auto& banner) { return banner.expired(); });
    auto banner = std::make_shared<BannerView>(network_, std::move(unitId), size, position);
    banners_.push_back(banner);
    return banner;
}

std::shared_ptr<InterstitialAd> AdService::CreateInterstitial(std::string unitId) {
    return std::make_shared<InterstitialAd>(network_, std::move(unitId));
}

void AdService::Update(double deltaSeconds) {
    const double step = deltaSeconds > 0.0 ? deltaSeconds : 0.0;
    network_->Loader().Advance(step);
    // Only the SDK's single rewarded-video object ever plays as a video.
    if (network_->Screen().Advance(step)) rewardedVideo_->PostReward();
    network_->DeliverQueued();
}

FullScreenAd AdService::Showing() const { return network_->Screen().Showing(); }

std::vector<AdPosition> AdService::VisibleBanners() const {
    std::vector<AdPosition> positions;
    for (const auto& weak : banners_) {
        if (const auto banner = weak.lock(); banner && banner->IsVisible())
            positions.push_back(banner->Position());
    }
    return positions;
}

double AdService::VideoElapsed() const { return network_->Screen().VideoElapsed(); }

bool AdService::VideoFinished() const { return network_->Screen().VideoFinished(); }

bool AdService::CloseAvailable() const { return network_->Screen().CloseAvailable(); }

bool AdService::CloseShowing() { return Close(network_->Screen().Close()); }

bool AdService::FinishVideo() {
    if (!network_->Screen().FinishVideo()) return false;
    rewardedVideo_->PostReward();
    return true;
}

bool AdService::AbandonVideo() { return Close(network_->Screen().AbandonVideo()); }

bool AdService::ClickShowing() {
    const auto ad = network_->Screen().Current();
    if (!ad) return false;
    ad->PostEvent(&AdEvents::LeavingApplication, "LeavingApplication");
    return true;
}

bool AdService::ClickBanner(AdPosition position) {
    for (auto it = banners_.rbegin(); it != banners_.rend(); ++it) {
        const auto banner = it->lock();
        if (!banner || !banner->IsVisible() || banner->Position() != position) continue;
        banner->PostEvent(&AdEvents::Opening, "Opening");
        banner->PostEvent(&AdEvents::LeavingApplication, "LeavingApplication");
        banner->PostEvent(&AdEvents::Closed, "Closed");
        return true;
    }
    return false;
}

const std::vector<AdRequestRecord>& AdService::Requests() const { return network_->Loader().Requests(); }

const AdsConfig& AdService::Config() const { return network_->Config(); }

void AdService::Reconfigure(AdsConfig config) { network_->Reconfigure(std::move(config)); }

bool AdService::Close(const std::shared_ptr<Ad>& ad) {
    if (!ad) return false;
    ad->PostEvent(&AdEvents::Closed, "Closed");
    return true;
}

}  // namespace platform::ads
