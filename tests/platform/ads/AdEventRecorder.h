#pragma once

#include <cmath>
#include <string>
#include <vector>

#include "platform/ads/AdEvents.h"
#include "platform/ads/AdService.h"
#include "platform/ads/RewardedVideoEvents.h"
#include "platform/ads/Subscription.h"

namespace platform::ads {

// Writes every event of the adverts it watches as one short word, in delivery order.
class AdEventRecorder {
public:
    void Watch(AdEvents& events, const std::string& prefix = "") {
        Record(events.Loaded, prefix + "loaded");
        subscriptions_.push_back(events.FailedToLoad.Connect(
            [this, prefix](const std::string& message) { events_.push_back(prefix + "failed:" + message); }));
        Record(events.Opening, prefix + "opening");
        Record(events.Closed, prefix + "closed");
        Record(events.LeavingApplication, prefix + "left");
    }

    void Watch(RewardedVideoEvents& events) {
        Watch(static_cast<AdEvents&>(events));
        Record(events.Started, "started");
        subscriptions_.push_back(events.Rewarded.Connect([this](const std::string& type, double amount) {
            events_.push_back("rewarded:" + std::to_string(static_cast<int>(amount)) + " " + type);
        }));
    }

    // The events so far, forgotten by the recorder.
    std::vector<std::string> Take() {
        auto taken = std::move(events_);
        events_.clear();
        return taken;
    }

private:
    void Record(Signal<>& signal, std::string word) {
        subscriptions_.push_back(signal.Connect([this, word] { events_.push_back(word); }));
    }

    std::vector<Subscription> subscriptions_;
    std::vector<std::string> events_;
};

// Runs the SDK's frames for `seconds` of game time at a fixed step.
inline void RunFor(AdService& ads, double seconds, double step = 0.1) {
    for (long i = std::lround(seconds / step); i > 0; --i) ads.Update(step);
}

using Events = std::vector<std::string>;

}  // namespace platform::ads
