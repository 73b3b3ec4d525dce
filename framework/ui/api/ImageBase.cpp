/*
 * Finds the engine image in Awake and passes sprites on to it.
 */
#include "framework/ui/api/ImageBase.h"

#include <utility>

#include "platform/core/SceneObject.h"

namespace Tovarix::UI::Api {

void ImageBase::Describe(platform::TypeBuilder<ImageBase>& t) { t.Inherit<UIComponent>(); }

void ImageBase::Awake() { _image = gameObject().GetComponent<platform::Image>(); }

// Needs Awake to have found an image, as _image is used unchecked.
void ImageBase::SetSprite(platform::Sprite sprite) { _image->sprite = std::move(sprite); }

}  // namespace Tovarix::UI::Api
