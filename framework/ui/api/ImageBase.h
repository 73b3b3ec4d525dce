/*
 * Holds the engine image for a UI component and offers it as IImage, leaving the lookup to Awake.
 */
#pragma once

#include "framework/ads/api/Event.h"
#include "framework/ui/api/IImage.h"
#include "framework/ui/api/UIComponent.h"
#include "platform/core/TypeBuilder.h"
#include "platform/ui/Image.h"

namespace Tovarix::UI::Api {

// Wraps the engine image on its object. OnValueChangedEvent takes subscribers; nothing raises it yet.
class ImageBase : public UIComponent, public IImage {
public:
    static void Describe(platform::TypeBuilder<ImageBase>& t);

    Ads::Api::IStringEvent& OnValueChangedEvent() override { return _onValueChangedEvent; }
    platform::Image* ImageComponent() const override { return _image.get(); }
    void Awake() override;
    void SetSprite(platform::Sprite sprite) override;

protected:
    ImageBase() = default;
    // Copies only what UIComponent copies. The image reference and the subscribers stay behind, so
    // the copy needs its own Awake to find the image on its own object.
    ImageBase(const ImageBase& other) : UIComponent(other) {}

    // Set in Awake; SetSprite must not be called before that.
    platform::Ref<platform::Image> _image;

private:
    Ads::Api::StringEvent _onValueChangedEvent;
};

}  // namespace Tovarix::UI::Api
