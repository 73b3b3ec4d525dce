/*
 * Folds the enabled canvas groups on an object and its ancestors into one alpha and one yes or no,
 * both through the same upward walk.
 */
#include "platform/ui/CanvasGroup.h"

#include "platform/core/SceneObject.h"

namespace platform {
namespace {

template <class F>
void ForEachGroupUpwards(const SceneObject& object, F visit) {
    for (const Transform* t = &object.transform(); t; t = t->parent()) {
        // Goes through all components, so several groups on one object each count.
        for (const auto& c : t->gameObject().components()) {
            const auto* group = dynamic_cast<const CanvasGroup*>(c.get());
            if (group && group->enabled()) visit(*group);
        }
    }
}

}  // namespace

// Alphas multiply: 0.5 inside 0.5 gives 0.25, and no group at all gives 1.
float CanvasGroup::CombinedAlpha(const SceneObject& object) {
    float a = 1;
    ForEachGroupUpwards(object, [&a](const CanvasGroup& g) { a *= g.alpha; });
    return a;
}

// One enabled group that is not interactable is enough to refuse; without groups the answer is
// true.
bool CanvasGroup::AllowsInteraction(const SceneObject& object) {
    bool allowed = true;
    ForEachGroupUpwards(object, [&allowed](const CanvasGroup& g) { allowed = allowed && g.interactable; });
    return allowed;
}

void CanvasGroup::Describe(TypeBuilder<CanvasGroup>& t) {
    t.Field("alpha", &CanvasGroup::alpha)
        .Field("interactable", &CanvasGroup::interactable)
        .Field("blocksRaycasts", &CanvasGroup::blocksRaycasts);
}

}  // namespace platform
