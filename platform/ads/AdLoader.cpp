#include "platform/ads/AdLoader.h"

#include <utility>

#include "platform/ads/AdTypes.h"

namespace platform::ads {

AdLoader::AdLoader(const AdsConfig& config)
    : fillRate_(config.fillRate), latency_(config.loadLatency), generator_(config.seed) {}

void AdLoader::Reconfigure(const AdsConfig& config) {
    fillRate_ = config.fillRate;
    latency_ = config.loadLatency;
    generator_.seed(config.seed);
}

void AdLoader::Start(AdFormat format, std::string unitId, AdRequest request, Answer answer) {
    requests_.push_back({format, std::move(unitId), std::move(request)});
    pending_.push_back({now_ + latency_, DrawFill(), std::move(answer)});
}

void AdLoader::Advance(double deltaSeconds) {
    now_ += deltaSeconds;
    while (!pending_.empty() && pending_.front().due <= now_ + kTimeTolerance) {
        Pending load = std::move(pending_.front());
        pending_.pop_front();
        load.answer(load.filled);
    }
}

bool AdLoader::DrawFill() {
    // Mapped by hand rather than through a standard distribution, whose output differs between
    // standard libraries: a seed must replay the same on every platform we build for.
    const double draw = static_cast<double>(generator_()) / 4294967296.0;
    return draw < fillRate_;
}

}  // namespace platform::ads
