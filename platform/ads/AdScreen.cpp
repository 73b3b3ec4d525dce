/*
 * Tracks the full-screen advert through a weak pointer, its kind and the playback time. The
 * queries go through Showing, so once the advert's last owner is gone they report an empty screen
 * even though the other fields still hold old values. Open starts from zero, Advance or
 * FinishVideo ends a video, and TakeDown empties the screen and hands the advert back so the
 * caller can announce the close.
 */
#include "platform/ads/AdScreen.h"

namespace platform::ads {

bool AdScreen::Open(const std::shared_ptr<Ad>& ad, FullScreenAd kind) {
    if (Showing() != FullScreenAd::None) return false;
    ad_ = ad;
    kind_ = kind;
    elapsed_ = 0.0;
    finished_ = false;
    return true;
}

FullScreenAd AdScreen::Showing() const { return ad_.expired() ? FullScreenAd::None : kind_; }

std::shared_ptr<Ad> AdScreen::Current() const { return ad_.lock(); }

double AdScreen::VideoElapsed() const { return Showing() == FullScreenAd::RewardedVideo ? elapsed_ : 0.0; }

bool AdScreen::VideoFinished() const { return Showing() == FullScreenAd::RewardedVideo && finished_; }

bool AdScreen::CloseAvailable() const {
    switch (Showing()) {
        case FullScreenAd::Interstitial:
            return true;
        case FullScreenAd::RewardedVideo:
            // A 3 second video can be closed at 3 seconds, because having ended counts before the
            // five are up.
            return finished_ || elapsed_ >= kCloseAfterSeconds - kTimeTolerance;
        case FullScreenAd::None:
            break;
    }
    return false;
}

bool AdScreen::Advance(double deltaSeconds) {
    if (Showing() != FullScreenAd::RewardedVideo || finished_) return false;
    elapsed_ += deltaSeconds;
    return elapsed_ >= videoLength_ - kTimeTolerance && FinishVideo();
}

bool AdScreen::FinishVideo() {
    // The finished_ check makes the end count once, so callers can grant a reward on true.
    if (Showing() != FullScreenAd::RewardedVideo || finished_) return false;
    elapsed_ = videoLength_;
    finished_ = true;
    return true;
}

std::shared_ptr<Ad> AdScreen::Close() { return CloseAvailable() ? TakeDown() : nullptr; }

std::shared_ptr<Ad> AdScreen::AbandonVideo() {
    return Showing() == FullScreenAd::RewardedVideo ? TakeDown() : nullptr;
}

void AdScreen::Remove(const Ad& ad) {
    if (ad_.lock().get() == &ad) TakeDown();
}

std::shared_ptr<Ad> AdScreen::TakeDown() {
    // Lock before the reset, or there would be nothing left to return.
    auto ad = ad_.lock();
    ad_.reset();
    kind_ = FullScreenAd::None;
    elapsed_ = 0.0;
    finished_ = false;
    return ad;
}

}  // namespace platform::ads
