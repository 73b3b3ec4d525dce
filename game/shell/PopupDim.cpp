/*
 * Works out each frame whether the dim can be seen and hands the answer to Cover, which tells the
 * engine's adverts only when it changes.
 */
#include "game/shell/PopupDim.h"

#include "platform/core/SceneObject.h"
#include "platform/engine/Engine.h"
#include "platform/ui/Graphic.h"

void PopupDim::Awake() { graphic_ = gameObject().GetComponent<platform::Graphic>(); }

void PopupDim::Update() {
    const platform::Vector3 scale = transform().lossyScale();
    const platform::Graphic* graphic = graphic_.get();
    const bool drawn =
        scale.x > 0.01f && scale.y > 0.01f && (!graphic || (graphic->enabled() && graphic->EffectiveAlpha() > 0));
    Cover(drawn);
}

// covering_ keeps each cover paired with one uncover; with no engine the flag stays unchanged, so
// a later call tries again.
void PopupDim::Cover(bool on) {
    if (on == covering_) return;
    if (!platform::Engine::HasCurrent()) return;
    covering_ = on;
    auto& ads = platform::Engine::Current().ads;
    on ? ads.CoverBanners() : ads.UncoverBanners();
}

void PopupDim::Describe(platform::TypeBuilder<PopupDim>&) {}
