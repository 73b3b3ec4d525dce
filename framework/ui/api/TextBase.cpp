/*
 * Finds the engine label in Awake and writes text to it; SetText is also registered by name.
 */
#include "framework/ui/api/TextBase.h"

#include "platform/core/SceneObject.h"

namespace Tovarix::UI::Api {

void TextBase::Describe(platform::TypeBuilder<TextBase>& t) {
    t.Inherit<UIComponent>().Method("SetText", &TextBase::SetText);
}

void TextBase::Awake() { _text = gameObject().GetComponent<platform::Text>(); }

// Needs Awake to have found a label.
void TextBase::SetText(const std::string& text) { _text->text = text; }

}  // namespace Tovarix::UI::Api
