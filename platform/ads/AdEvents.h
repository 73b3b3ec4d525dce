#pragma once

#include <string>

#include "platform/ads/Signal.h"

namespace platform::ads {

// The events every advert sends. They are only ever delivered from AdService::Update, on the main loop.
struct AdEvents {
    Signal<> Loaded;
    Signal<const std::string&> FailedToLoad;  // the network's message
    Signal<> Opening;
    Signal<> Closed;
    Signal<> LeavingApplication;
};

}  // namespace platform::ads
