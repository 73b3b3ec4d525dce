/*
 * Keeps one process-wide slot table that turns an id, an index paired with a generation, into a
 * live object or null. Registering reuses a freed slot before growing the table. Unregistering
 * empties the slot, records what the object was and raises the generation, so earlier ids stop
 * resolving even after reuse.
 */
#include "platform/core/Object.h"

#include <vector>

namespace platform {
namespace {

struct Slot {
    Object* object = nullptr;
    std::uint32_t generation = 1;
    std::string deadName;
};

struct Table {
    std::vector<Slot> slots = std::vector<Slot>(1);  // slot 0 stays empty so a zero id never resolves
    std::vector<std::uint32_t> free;
};

Table& TheTable() {
    static Table table;
    return table;
}

}  // namespace

ObjectId ObjectTable::Register(Object* object) {
    Table& t = TheTable();
    std::uint32_t index;
    if (!t.free.empty()) {
        // A slot 3 freed at generation 1 comes back as {3, 2}, so the old {3, 1} misses.
        index = t.free.back();
        t.free.pop_back();
    } else {
        index = static_cast<std::uint32_t>(t.slots.size());
        t.slots.emplace_back();
    }
    t.slots[index].object = object;
    return {index, t.slots[index].generation};
}

void ObjectTable::Unregister(ObjectId id, std::initializer_list<std::string_view> what) {
    Table& t = TheTable();
    if (id.index == 0 || id.index >= t.slots.size()) return;
    Slot& s = t.slots[id.index];
    // A repeated call stops here, which keeps the index from entering the free list twice.
    if (s.generation != id.generation) return;
    s.object = nullptr;
    s.deadName.clear();
    for (const std::string_view piece : what) s.deadName += piece;
    ++s.generation;
    t.free.push_back(id.index);
}

Object* ObjectTable::Resolve(ObjectId id) {
    Table& t = TheTable();
    if (id.index == 0 || id.index >= t.slots.size()) return nullptr;
    const Slot& s = t.slots[id.index];
    return s.generation == id.generation ? s.object : nullptr;
}

std::string ObjectTable::DeadName(ObjectId id) {
    Table& t = TheTable();
    if (id.index == 0 || id.index >= t.slots.size()) return {};
    // The slot may be reused since; its last dead name is still the best description we have.
    return t.slots[id.index].deadName;
}

// Does nothing if the id was already unregistered, so a more specific name recorded earlier in
// destruction stays.
Object::~Object() { ObjectTable::Unregister(id_, {"object"}); }

}  // namespace platform
