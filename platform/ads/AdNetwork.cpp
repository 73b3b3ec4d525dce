/*
 * Passes settings on to the loader and screen, and holds adverts' events until they are delivered.
 */
#include "platform/ads/AdNetwork.h"

#include <utility>

namespace platform::ads {

AdNetwork::AdNetwork(AdsConfig config)
    : config_(std::move(config)), loader_(config_), screen_(config_.videoLength) {}

void AdNetwork::Reconfigure(AdsConfig config) {
    config_ = std::move(config);
    loader_.Reconfigure(config_);
    screen_.SetVideoLength(config_.videoLength);
}

void AdNetwork::Post(std::function<void()> event) { queue_.push_back(std::move(event)); }

void AdNetwork::DeliverQueued() {
    // Taking the whole queue first lets handlers post freely; growing the vector being walked
    // could invalidate the loop's iterators.
    const auto due = std::exchange(queue_, {});
    for (const auto& event : due) event();
}

}  // namespace platform::ads
