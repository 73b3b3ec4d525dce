/*
 * Lets code change an image's sprite through an interface; the engine class is only declared, so
 * its header is not pulled in.
 */
#pragma once

#include "framework/ads/api/IEvent.h"
#include "platform/core/Assets.h"

namespace platform {
class Image;
}

namespace Tovarix::UI::Api {

class IImage {
public:
    virtual ~IImage() = default;
    virtual Ads::Api::IStringEvent& OnValueChangedEvent() = 0;
    virtual platform::Image* ImageComponent() const = 0;
    virtual void SetSprite(platform::Sprite sprite) = 0;
};

}  // namespace Tovarix::UI::Api
