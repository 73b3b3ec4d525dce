/*
 * Ends a connection by clearing the flag shared with the signal's slot, which Emit checks before
 * calling the handler.
 */
#include "platform/ads/Subscription.h"

#include <utility>

namespace platform::ads {

Subscription& Subscription::operator=(Subscription&& other) noexcept {
    if (this != &other) {
        Disconnect();
        connected_ = std::move(other.connected_);
    }
    return *this;
}

void Subscription::Disconnect() {
    if (connected_) *connected_ = false;
    connected_.reset();
}

}  // namespace platform::ads
