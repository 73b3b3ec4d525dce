#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>

#include "platform/ads/AdEvents.h"
#include "platform/ads/AdRequest.h"
#include "platform/ads/AdTypes.h"
#include "platform/ads/Signal.h"

namespace platform::ads {

class AdNetwork;

// What banners, interstitials and the rewarded video share: a unit, a load that the network answers
// later, events that wait for the main loop, and Destroy, after which the advert sends nothing more.
// Adverts are made by AdService and held by shared pointer.
class Ad : public std::enable_shared_from_this<Ad> {
public:
    Ad(const Ad&) = delete;
    Ad& operator=(const Ad&) = delete;
    virtual ~Ad() = default;

    virtual AdEvents& Events() = 0;
    const std::string& UnitId() const { return unitId_; }
    bool IsLoaded() const { return state_ == State::Loaded; }
    bool IsDestroyed() const { return destroyed_; }

protected:
    Ad(std::shared_ptr<AdNetwork> network, AdFormat format, std::string unitId);

    // A load while another is under way is dropped with a log line; one after a load has answered
    // starts afresh and lets go of the advert that was loaded.
    void Load(std::string unitId, const AdRequest& request);
    // Puts the loaded advert on the screen and uses it up; logs and does nothing otherwise.
    bool ShowFullScreen(FullScreenAd kind);
    void Destroy();

    AdNetwork& Network() { return *network_; }
    // Queues an event for the next delivery; it is dropped if the advert is gone or destroyed by then.
    // An exception escaping the handlers is logged with the event's name, and delivery carries on.
    void Post(std::string_view event, std::function<void()> emit);
    void PostEvent(Signal<> AdEvents::*signal, std::string_view event);

private:
    // The SDK object closes adverts and passes clicks on to them.
    friend class AdService;

    enum class State { Idle, Loading, Loaded };

    void Answer(bool filled);
    std::string Describe() const;

    std::shared_ptr<AdNetwork> network_;
    AdFormat format_;
    std::string unitId_;
    State state_ = State::Idle;
    bool destroyed_ = false;
};

}  // namespace platform::ads
