#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/ads/AdRequestRecord.h"
#include "platform/ads/AdTypes.h"
#include "platform/ads/AdsConfig.h"
#include "platform/ads/BannerView.h"
#include "platform/ads/InterstitialAd.h"
#include "platform/ads/RewardedVideoAd.h"

namespace platform::ads {

class AdNetwork;

// The simulated mobile ads SDK. Nothing fires inside a call: loads answer after the configured latency
// and every event waits for Update, which the engine calls once a frame on the main loop, so handlers
// may change game state and the interface directly.
class AdService {
public:
    explicit AdService(AdsConfig config = {});

    // The real SDK needs this first; here loads work without it and the id is only kept.
    void Initialize(std::string appId);
    const std::string& AppId() const { return appId_; }

    std::shared_ptr<BannerView> CreateBanner(std::string unitId, AdSize size, AdPosition position);
    std::shared_ptr<InterstitialAd> CreateInterstitial(std::string unitId);
    const std::shared_ptr<RewardedVideoAd>& RewardedVideo() const { return rewardedVideo_; }

    // Answers the loads that are due, plays the video on, then delivers the queued events in order.
    void Update(double deltaSeconds);

    // What the player sees.
    FullScreenAd Showing() const;
    // Positions of the banners on screen, oldest first; none while they are covered.
    std::vector<AdPosition> VisibleBanners() const;
    // While the game shows something that no advert may sit over (a popup), banners step aside: they
    // stay loaded but are not drawn and take no tap. Each cover is taken away again by one uncover.
    void CoverBanners() { ++bannerCovers_; }
    void UncoverBanners() { bannerCovers_ = bannerCovers_ > 0 ? bannerCovers_ - 1 : 0; }
    bool BannersCovered() const { return bannerCovers_ > 0; }
    double VideoElapsed() const;
    bool VideoFinished() const;
    bool CloseAvailable() const;

    // What stands between a tap on an advert and the advertiser: the game shows its grown-up check and
    // answers `done(true)` when a grown-up passed it, `done(false)` when it was cancelled. The players are
    // young children, so without a gate a tap on an advert never leaves the game.
    using ClickThroughGate = std::function<void(std::function<void(bool passed)> done)>;
    void SetClickThroughGate(ClickThroughGate gate) { gate_ = std::move(gate); }
    // While the gate asks, the full-screen advert steps aside (and a video holds still) so the game's
    // check can be seen and answered; Cancel brings the advert back as it was.
    bool GateAsking() const { return gateAsking_; }

    // What the player (or a test, a script, the windowed front end) does. Each answers whether it did
    // anything. A tap never opens anything outside the game; only the events a real tap sends are sent.
    //
    // Refused for a video in its first five seconds unless it has ended.
    bool CloseShowing();
    // Jumps the video to its end: Rewarded now, and it stays up until closed.
    bool FinishVideo();
    // Leaves the video at once; before its end nothing is granted.
    bool AbandonVideo();
    // Taps the full-screen advert: through the gate, leaving application.
    bool ClickShowing();
    // Taps the newest visible banner at that position: through the gate, opening, leaving application,
    // closed.
    bool ClickBanner(AdPosition position);

    const std::vector<AdRequestRecord>& Requests() const;
    const AdsConfig& Config() const;
    // A scene that sets up its own simulated network: loads asked for from now on follow `config`.
    void Reconfigure(AdsConfig config);

private:
    bool Close(const std::shared_ptr<Ad>& ad);
    // Asks the gate; `leave` runs only when a grown-up passed it and the advert is still there.
    bool ThroughGate(const std::shared_ptr<Ad>& ad, std::function<void(Ad&)> leave);

    std::shared_ptr<AdNetwork> network_;
    std::shared_ptr<RewardedVideoAd> rewardedVideo_;
    std::vector<std::weak_ptr<BannerView>> banners_;
    std::string appId_;
    ClickThroughGate gate_;
    bool gateAsking_ = false;
    int bannerCovers_ = 0;
};

}  // namespace platform::ads
