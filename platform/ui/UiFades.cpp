#include "platform/ui/UiFades.h"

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

void UiFades::Track(Graphic& graphic) {
    auto& list = Enabled();
    if (graphic.fadeSlot_ >= 0) return;
    graphic.fadeSlot_ = static_cast<int>(list.size());
    list.push_back(&graphic);
}

// Each graphic knows its slot, so leaving is constant time: a scene of ten thousand graphics unloads in
// linear time, not quadratic.
void UiFades::Untrack(Graphic& graphic) {
    auto& list = Enabled();
    const int slot = graphic.fadeSlot_;
    if (slot < 0) return;
    Graphic* moved = list.back();
    list[static_cast<std::size_t>(slot)] = moved;
    moved->fadeSlot_ = slot;
    list.pop_back();
    graphic.fadeSlot_ = -1;
}

}  // namespace platform
