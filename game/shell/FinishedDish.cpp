/*
 * Keeps one static record of a dish, its base sprite and size plus named layers, and rebuilds it
 * on another image. Put stores nothing until Begin has found a sprite, and a successful ShowOn
 * empties the record, so a second call returns false.
 */
#include "game/shell/FinishedDish.h"

#include <algorithm>

#include "platform/core/SceneObject.h"
#include "platform/core/World.h"
#include "platform/ui/Image.h"

using namespace platform;

void FinishedDish::Begin(const SceneObject& dish) {
    Clear();
    const Image* image = dish.GetComponent<Image>();
    // The old record is already gone here, so a dish without a picture leaves nothing to show.
    if (!image || !image->sprite) return;
    base_ = image->sprite;
    baseSize_ = dish.transform().sizeDelta();
}

void FinishedDish::Put(const SceneObject& dish, const SceneObject& layer) {
    const Image* image = layer.GetComponent<Image>();
    if (!base_ || !image || !image->sprite) return;
    // Where the layer sits on the dish, whatever lies between them.
    const Vector3 local = dish.transform().InverseTransformPoint(layer.transform().position());
    Layer record{layer.name, image->sprite, {local.x, local.y}, layer.transform().sizeDelta()};
    auto same = std::find_if(layers_.begin(), layers_.end(), [&](const Layer& l) { return l.name == layer.name; });
    // Overwriting in place keeps the layer's turn in the order ShowOn creates the children.
    if (same != layers_.end()) *same = std::move(record);
    else layers_.push_back(std::move(record));
}

bool FinishedDish::ShowOn(SceneObject& item) {
    Image* image = item.GetComponent<Image>();
    if (!base_ || !image || baseSize_.x <= 0) return false;
    image->sprite = base_;
    Transform& t = item.transform();
    // A 400 by 300 dish on an item 200 wide gives 0.5, so the item becomes 200 by 150.
    const float ratio = t.sizeDelta().x / baseSize_.x;
    t.SetSizeDelta({baseSize_.x * ratio, baseSize_.y * ratio});
    for (const Layer& l : layers_) {
        SceneObject& child = item.world().CreateObject(l.name, &t);
        child.transform().SetSizeDelta(l.size * ratio);
        child.transform().SetAnchoredPosition(l.offset * ratio);
        Image& look = child.AddComponent<Image>();
        look.sprite = l.sprite;
        look.raycastTarget = false;
    }
    Clear();
    return true;
}

void FinishedDish::Clear() {
    base_ = nullptr;
    baseSize_ = {};
    layers_.clear();
}
