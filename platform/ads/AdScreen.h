#pragma once

#include <memory>

#include "platform/ads/AdTypes.h"

namespace platform::ads {

class Ad;

// What covers the game: at most one full-screen advert at a time, and how far a rewarded video has
// played. An advert whose last owner lets it go leaves the screen without a word.
class AdScreen {
public:
    // Store rules for children's apps: every advert can be closed within this long of showing.
    static constexpr double kCloseAfterSeconds = 5.0;

    explicit AdScreen(double videoLength) : videoLength_(videoLength) {}
    // For videos shown from now on.
    void SetVideoLength(double seconds) { videoLength_ = seconds; }

    // False when another advert already covers the screen.
    bool Open(const std::shared_ptr<Ad>& ad, FullScreenAd kind);
    FullScreenAd Showing() const;
    std::shared_ptr<Ad> Current() const;

    double VideoElapsed() const;
    bool VideoFinished() const;
    // An interstitial can be closed at once; a video after kCloseAfterSeconds or once it has ended.
    bool CloseAvailable() const;

    // Plays the video on; true on the step it reaches its end.
    bool Advance(double deltaSeconds);
    // Jumps the video to its end; true when it had not ended yet.
    bool FinishVideo();

    // Takes the advert down and hands it back; null when nothing shows or it cannot be closed yet.
    std::shared_ptr<Ad> Close();
    // Takes a video down at any time, ended or not; null when no video shows.
    std::shared_ptr<Ad> AbandonVideo();
    // A destroyed advert leaves the screen and sends nothing.
    void Remove(const Ad& ad);

private:
    std::shared_ptr<Ad> TakeDown();

    double videoLength_;
    std::weak_ptr<Ad> ad_;
    FullScreenAd kind_ = FullScreenAd::None;
    double elapsed_ = 0.0;
    bool finished_ = false;
};

}  // namespace platform::ads
