/*
 * Gives the game one entry point to the simulated network: it creates adverts that share one
 * AdNetwork, turns player actions into queued events, and moves time on in Update. Full-screen
 * actions go to the network's screen, and a true answer or a returned advert decides whether an
 * event is posted. Taps pass through ThroughGate, which allows one open question at a time.
 * Banners are held weakly, so the caller must keep the pointer it gets from CreateBanner.
 */
#include "platform/ads/AdService.h"

#include <utility>

#include "platform/ads/AdNetwork.h"
#include "platform/core/Log.h"

namespace platform::ads {

// network_ is declared before rewardedVideo_ and so is built first, which the second initializer
// relies on.
AdService::AdService(AdsConfig config)
    : network_(std::make_shared<AdNetwork>(std::move(config))),
      rewardedVideo_(std::make_shared<RewardedVideoAd>(network_)) {}

void AdService::Initialize(std::string appId) {
    if (appId.empty()) Log::Error("Ads: Initialize was given an empty app id");
    appId_ = std::move(appId);
}

std::shared_ptr<BannerView> AdService::CreateBanner(std::string unitId, AdSize size, AdPosition position) {
    // Drops banners whose owners let them go, so the list does not grow with each new one.
    std::erase_if(banners_, [](const auto& banner) { return banner.expired(); });
    auto banner = std::make_shared<BannerView>(network_, std::move(unitId), size, position);
    banners_.push_back(banner);
    return banner;
}

std::shared_ptr<InterstitialAd> AdService::CreateInterstitial(std::string unitId) {
    return std::make_shared<InterstitialAd>(network_, std::move(unitId));
}

void AdService::Update(double deltaSeconds) {
    // A negative or NaN step counts as 0, so time never runs backwards.
    const double step = deltaSeconds > 0.0 ? deltaSeconds : 0.0;
    network_->Loader().Advance(step);
    // Only the SDK's single rewarded-video object ever plays as a video; it holds still behind the gate.
    if (!gateAsking_ && network_->Screen().Advance(step)) rewardedVideo_->PostReward();
    network_->DeliverQueued();
}

FullScreenAd AdService::Showing() const { return network_->Screen().Showing(); }

std::vector<AdPosition> AdService::VisibleBanners() const {
    std::vector<AdPosition> positions;
    if (BannersCovered()) return positions;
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
    // False for a video that has already ended, which keeps the reward from being posted a second
    // time.
    if (!network_->Screen().FinishVideo()) return false;
    rewardedVideo_->PostReward();
    return true;
}

// Posts no reward itself; one already posted at the video's end is unaffected.
bool AdService::AbandonVideo() { return Close(network_->Screen().AbandonVideo()); }

bool AdService::ClickShowing() {
    return ThroughGate(network_->Screen().Current(), [this](Ad& ad) {
        // Closed while the gate asked: there is nothing left to follow.
        if (network_->Screen().Current().get() == &ad)
            ad.PostEvent(&AdEvents::LeavingApplication, "LeavingApplication");
    });
}

bool AdService::ClickBanner(AdPosition position) {
    if (BannersCovered()) return false;
    // Walks from the back, where CreateBanner adds, so the newest match takes the tap.
    for (auto it = banners_.rbegin(); it != banners_.rend(); ++it) {
        const auto banner = it->lock();
        if (!banner || !banner->IsVisible() || banner->Position() != position) continue;
        return ThroughGate(banner, [](Ad& ad) {
            // Checked again because the banner's state may have changed while the gate was asking.
            if (!ad.IsLoaded()) return;
            ad.PostEvent(&AdEvents::Opening, "Opening");
            ad.PostEvent(&AdEvents::LeavingApplication, "LeavingApplication");
            ad.PostEvent(&AdEvents::Closed, "Closed");
        });
    }
    return false;
}

bool AdService::ThroughGate(const std::shared_ptr<Ad>& ad, std::function<void(Ad&)> leave) {
    // A second tap while the gate asks is refused, so two checks never overlap.
    if (!ad || gateAsking_) return false;
    if (!gate_) {
        Log::Info("Ads: the advert was tapped; there is no grown-up gate, so it stays in the game");
        // Still true: the tap landed on an advert, though no event is sent.
        return true;
    }
    // Set before the call because the gate may answer at once; set afterwards, it would stay true
    // and block later taps.
    gateAsking_ = true;
    // The weak pointer lets the advert die while the question is open. The service itself must
    // still exist when the gate answers, and until then taps are refused and the video stands
    // still.
    gate_([this, weak = std::weak_ptr<Ad>(ad), leave = std::move(leave)](bool passed) {
        gateAsking_ = false;
        const auto still = weak.lock();
        if (passed && still && !still->IsDestroyed()) leave(*still);
    });
    return true;
}

const std::vector<AdRequestRecord>& AdService::Requests() const { return network_->Loader().Requests(); }

const AdsConfig& AdService::Config() const { return network_->Config(); }

void AdService::Reconfigure(AdsConfig config) { network_->Reconfigure(std::move(config)); }

bool AdService::Close(const std::shared_ptr<Ad>& ad) {
    // Null means the screen had nothing it could take down.
    if (!ad) return false;
    ad->PostEvent(&AdEvents::Closed, "Closed");
    return true;
}

}  // namespace platform::ads
