#pragma once

#include <string>

#include "framework/ads/api/Callback.h"

namespace Tovarix::Ads::Api {

// The face of an event that others see: they may subscribe and unsubscribe, only the owner raises.
template <typename... Args>
class IEvent {
public:
    virtual void Subscribe(Callback<Args...> callback) = 0;
    // Removes the most recently added equal callback; nothing if there is none.
    virtual void Unsubscribe(const Callback<Args...>& callback) = 0;

protected:
    ~IEvent() = default;
};

using IStringEvent = IEvent<const std::string&>;

}  // namespace Tovarix::Ads::Api
