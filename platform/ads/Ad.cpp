/*
 * Carries an advert from request to use: Load asks the network, Answer records the result,
 * ShowFullScreen spends a loaded advert, and Destroy ends it. Events are not emitted on the spot
 * but queued on the shared AdNetwork, so handlers run later, when the queue is delivered.
 */
#include "platform/ads/Ad.h"

#include <utility>

#include "platform/ads/AdNetwork.h"
#include "platform/core/Guard.h"
#include "platform/core/Log.h"

namespace platform::ads {

Ad::Ad(std::shared_ptr<AdNetwork> network, AdFormat format, std::string unitId)
    : network_(std::move(network)), format_(format), unitId_(std::move(unitId)) {}

void Ad::Load(std::string unitId, const AdRequest& request) {
    if (destroyed_) {
        Log::Warning("Ads: LoadAd on a destroyed " + Describe());
        return;
    }
    // Keeps one answer outstanding at a time; the running load also keeps its own unit id.
    if (state_ == State::Loading) {
        Log::Info("Ads: " + Describe() + " is already loading");
        return;
    }
    unitId_ = std::move(unitId);
    state_ = State::Loading;
    // The pending load holds a weak pointer, so it does not keep a dropped advert alive, and its
    // answer then goes nowhere.
    network_->Loader().Start(format_, unitId_, request, [weak = weak_from_this()](bool filled) {
        if (auto self = weak.lock()) self->Answer(filled);
    });
}

bool Ad::ShowFullScreen(FullScreenAd kind) {
    if (state_ != State::Loaded) {
        Log::Warning("Ads: " + Describe() + " was shown before it loaded");
        return false;
    }
    // A refusal leaves the state at Loaded, so the same advert can be shown later without another
    // load.
    if (!network_->Screen().Open(shared_from_this(), kind)) {
        Log::Warning("Ads: " + Describe() + " was shown while another advert is showing");
        return false;
    }
    state_ = State::Idle;
    PostEvent(&AdEvents::Opening, "Opening");
    return true;
}

void Ad::Destroy() {
    // Events already queued are not removed; Post checks this flag at delivery and drops them.
    destroyed_ = true;
    state_ = State::Idle;
    network_->Screen().Remove(*this);
}

void Ad::Post(std::string_view event, std::function<void()> emit) {
    // The lock keeps the advert alive while its handlers run, even when one of them drops it.
    network_->Post([weak = weak_from_this(), event = std::string(event), emit = std::move(emit)] {
        const auto self = weak.lock();
        if (self && !self->destroyed_) Guarded("ads", self->Describe(), event, emit);
    });
}

void Ad::PostEvent(Signal<> AdEvents::*signal, std::string_view event) {
    // Capturing the bare this is sound because Post runs emit only while it holds a lock on the
    // advert.
    Post(event, [this, signal] { (Events().*signal).Emit(); });
}

void Ad::Answer(bool filled) {
    // Destroy does not cancel a load under way, so its answer can still arrive here and must not
    // bring the state back to Loaded.
    if (destroyed_) return;
    if (filled) {
        state_ = State::Loaded;
        PostEvent(&AdEvents::Loaded, "Loaded");
        return;
    }
    state_ = State::Idle;
    Post("FailedToLoad",
         [this, message = network_->Config().failureMessage] { Events().FailedToLoad.Emit(message); });
}

std::string Ad::Describe() const { return std::string(FormatName(format_)) + " \"" + unitId_ + "\""; }

}  // namespace platform::ads
