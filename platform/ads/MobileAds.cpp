/*
 * Drives a simulated ads SDK around one AdNetwork shared by the banners, interstitials and single
 * rewarded video made here. Player actions ask the network's screen first and post an event only
 * when it reports a change or a current advert. Update moves loads and video on by the same step
 * and then delivers what is queued. Banners are held weakly, so whoever called CreateBanner keeps
 * them alive.
 */
#include "platform/ads/MobileAds.h"

#include <utility>

#include "platform/ads/AdNetwork.h"
#include "platform/core/Log.h"

namespace platform::ads {

MobileAds::MobileAds(AdsConfig config)
    : network_(std::make_shared<AdNetwork>(std::move(config))),
      rewardedVideo_(std::make_shared<RewardedVideoAd>(network_)) {}

void MobileAds::Initialize(std::string appId) {
    if (appId.empty()) Log::Error("Ads: Initialize was given an empty app id");
    appId_ = std::move(appId);
}

std::shared_ptr<BannerView> MobileAds::CreateBanner(std::string unitId, AdSize size, AdPosition position) {
    // Clears out entries for banners that no longer exist; the rest keep their order, oldest
    // first.
    std::erase_if(banners_, [](const auto& banner) { return banner.expired(); });
    auto banner = std::make_shared<BannerView>(network_, std::move(unitId), size, position);
    banners_.push_back(banner);
    return banner;
}

std::shared_ptr<InterstitialAd> MobileAds::CreateInterstitial(std::string unitId) {
    return std::make_shared<InterstitialAd>(network_, std::move(unitId));
}

void MobileAds::Update(double deltaSeconds) {
    // Anything not above 0, NaN included, becomes a step of 0, so a bad frame time cannot rewind
    // the video.
    const double step = deltaSeconds > 0.0 ? deltaSeconds : 0.0;
    network_->Loader().Advance(step);
    // Only the SDK's single rewarded-video object ever plays as a video.
    if (network_->Screen().Advance(step)) rewardedVideo_->PostReward();
    // Comes last, so a reward posted by this step does not have to wait for the next Update.
    network_->DeliverQueued();
}

FullScreenAd MobileAds::Showing() const { return network_->Screen().Showing(); }

std::vector<AdPosition> MobileAds::VisibleBanners() const {
    std::vector<AdPosition> positions;
    for (const auto& weak : banners_) {
        // The lock keeps the banner alive while its state and position are read.
        if (const auto banner = weak.lock(); banner && banner->IsVisible())
            positions.push_back(banner->Position());
    }
    return positions;
}

double MobileAds::VideoElapsed() const { return network_->Screen().VideoElapsed(); }

bool MobileAds::VideoFinished() const { return network_->Screen().VideoFinished(); }

bool MobileAds::CloseAvailable() const { return network_->Screen().CloseAvailable(); }

bool MobileAds::CloseShowing() { return Close(network_->Screen().Close()); }

bool MobileAds::FinishVideo() {
    // The screen answers true once per video, whether it ended here or in Update, so one showing
    // earns one reward.
    if (!network_->Screen().FinishVideo()) return false;
    rewardedVideo_->PostReward();
    return true;
}

bool MobileAds::AbandonVideo() { return Close(network_->Screen().AbandonVideo()); }

bool MobileAds::ClickShowing() {
    const auto ad = network_->Screen().Current();
    // An empty screen takes no tap.
    if (!ad) return false;
    ad->PostEvent(&AdEvents::LeavingApplication, "LeavingApplication");
    return true;
}

bool MobileAds::ClickBanner(AdPosition position) {
    // Newest first: with two visible banners at the bottom, the one created later gets the tap and
    // the older one gets nothing.
    for (auto it = banners_.rbegin(); it != banners_.rend(); ++it) {
        const auto banner = it->lock();
        if (!banner || !banner->IsVisible() || banner->Position() != position) continue;
        // The order matters to handlers: opening comes before leaving, and closed ends the visit.
        banner->PostEvent(&AdEvents::Opening, "Opening");
        banner->PostEvent(&AdEvents::LeavingApplication, "LeavingApplication");
        banner->PostEvent(&AdEvents::Closed, "Closed");
        return true;
    }
    return false;
}

const std::vector<AdRequestRecord>& MobileAds::Requests() const { return network_->Loader().Requests(); }

const AdsConfig& MobileAds::Config() const { return network_->Config(); }

void MobileAds::Reconfigure(AdsConfig config) { network_->Reconfigure(std::move(config)); }

// Takes the advert the screen has just let go, so the screen is already clear when Closed is
// queued. Null means nothing was taken down.
bool MobileAds::Close(const std::shared_ptr<Ad>& ad) {
    if (!ad) return false;
    ad->PostEvent(&AdEvents::Closed, "Closed");
    return true;
}

}  // namespace platform::ads
