#pragma once

#include <deque>
#include <functional>
#include <random>
#include <string>
#include <vector>

#include "platform/ads/AdRequestRecord.h"
#include "platform/ads/AdsConfig.h"

namespace platform::ads {

// The ad network's side of a load: whether it fills, drawn from the seeded generator when the request
// arrives so that the n-th request of a replayed run gets the same answer, and when that answer comes
// back. It keeps every request it was sent.
class AdLoader {
public:
    using Answer = std::function<void(bool filled)>;

    explicit AdLoader(const AdsConfig& config);
    // Loads asked for from now on fill and answer as `config` says; loads under way keep their answer.
    void Reconfigure(const AdsConfig& config);

    void Start(AdFormat format, std::string unitId, AdRequest request, Answer answer);
    // Moves the network's clock on and answers the loads that are due, oldest first.
    void Advance(double deltaSeconds);

    const std::vector<AdRequestRecord>& Requests() const { return requests_; }

private:
    struct Pending {
        double due;
        bool filled;
        Answer answer;
    };

    bool DrawFill();

    double fillRate_;
    double latency_;
    std::mt19937 generator_;
    double now_ = 0.0;
    // Every load waits the same latency, so the queue is already in order of its due times.
    std::deque<Pending> pending_;
    std::vector<AdRequestRecord> requests_;
};

}  // namespace platform::ads
