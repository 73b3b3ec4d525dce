#include "platform/ui/UiFades.h"

#include <algorithm>
#include <vector>

#include "platform/ui/Graphic.h"

namespace platform {
namespace {

std::vector<Graphic*>& Enabled() {
    // Never destroyed: graphics of a world that outlives static destruction still leave it safely.
    static auto* list = [] {
        auto* v = new std::vector<Graphic*>();
        v->reserve(256);
        return v;
    }();
    return *list;
}

}  // namespace

void UiFades::Update(const World& world, float scaledDt, float unscaledDt) {
    // Advancing calls no game code, so the list cannot change under the loop.
    for (Graphic* g : Enabled())
        if (&g->world() == &world) g->AdvanceFade(scaledDt, unscaledDt);
}

void UiFades::Track(Graphic& graphic) { Enabled().push_back(&graphic); }

void UiFades::Untrack(Graphic& graphic) {
    auto& list = Enabled();
    auto it = std::find(list.begin(), list.end(), &graphic);
    if (it == list.end()) return;
    *it = list.back();
    list.pop_back();
}

}  // namespace platform
