#pragma once

#include "framework/ads/api/IEvent.h"

// A common contract, kept beside the UI bases because its event type lives above the common layer.
namespace Tovarix::Common::Api {

class ITogglable {
public:
    virtual ~ITogglable() = default;
    virtual Ads::Api::IEvent<bool>& OnStateChanged() = 0;
    virtual bool State() const = 0;
    virtual void SetState(bool state) = 0;
    virtual void Toggle() = 0;
};

}  // namespace Tovarix::Common::Api
