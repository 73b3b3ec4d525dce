#pragma once

#include <cstddef>
#include <functional>
#include <map>
#include <utility>

namespace platform::sdl {

// A map whose entries go once they have not been used for a while: a tween that scales a sprite or a
// counter that ticks would otherwise leave a texture behind for every size or number ever drawn.
template <class Key, class Value, class Compare = std::less<>>
class FrameAgedMap {
public:
    static constexpr long kKeepFrames = 180;
    static constexpr long kSweepEvery = 60;

    // Marks the entry used in this frame.
    template <class K>
    Value* Find(const K& key) {
        const auto it = map_.find(key);
        if (it == map_.end()) return nullptr;
        it->second.lastUsed = frame_;
        return &it->second.value;
    }

    Value& Insert(Key key, Value value) {
        auto& entry = map_.insert_or_assign(std::move(key), Entry{std::move(value), frame_}).first->second;
        return entry.value;
    }

    void EndFrame() {
        if (++frame_ % kSweepEvery != 0) return;
        std::erase_if(map_, [this](const auto& item) { return frame_ - item.second.lastUsed > kKeepFrames; });
    }

    std::size_t size() const { return map_.size(); }

private:
    struct Entry {
        Value value;
        long lastUsed;
    };
    std::map<Key, Entry, Compare> map_;
    long frame_ = 0;
};

}  // namespace platform::sdl
