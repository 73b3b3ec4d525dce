#pragma once

#include "platform/core/Component.h"
#include "platform/core/Object.h"
#include "platform/core/TypeBuilder.h"
#include "platform/ui/Graphic.h"

// On the dim layer of a popup. While the dim is drawn (active, not shrunk to nothing, not faded out) the
// popup is up, and the adverts' banners step aside: no advert sits over a popup or takes a tap a child
// meant for it. They come back when the last popup goes.
class PopupDim : public platform::Component {
public:
    void Awake() override;
    void Update() override;
    void OnDisable() override { Cover(false); }
    void OnDestroy() override { Cover(false); }

    static void Describe(platform::TypeBuilder<PopupDim>& t);

private:
    void Cover(bool on);
    platform::Ref<platform::Graphic> graphic_;  // the dim's own picture, if it has one
    bool covering_ = false;
};
