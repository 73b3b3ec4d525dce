#pragma once

#include <cstddef>
#include <functional>
#include <map>
#include <utility>

namespace platform::sdl {

// A map that keeps what it is given for the whole run, within a budget of bytes. Only when an insert would
// go over it do entries leave, least recently used first, and never one used in the current frame: a
// scene's art is made once, and the cover or a sprite seen again after a scene switch is still there.
template <class Key, class Value, class Compare = std::less<>>
class BudgetedCache {
public:
    explicit BudgetedCache(std::size_t budgetBytes) : budget_(budgetBytes) {}

    // Marks the entry used in this frame.
    template <class K>
    Value* Find(const K& key) {
        const auto it = map_.find(key);
        if (it == map_.end()) return nullptr;
        it->second.lastUsed = frame_;
        return &it->second.value;
    }

    // Every entry whose key is at or after `from` and before `to` in key order, unmarked.
    template <class K, class Fn>
    void ForEachBetween(const K& from, const K& to, Fn&& fn) const {
        for (auto it = map_.lower_bound(from); it != map_.end() && map_.key_comp()(it->first, to); ++it)
            fn(it->first, it->second.value);
    }

    // Every entry in key order, unmarked.
    template <class Fn>
    void ForEach(Fn&& fn) const {
        for (const auto& [key, entry] : map_) fn(key, entry.value);
    }

    Value& Insert(Key key, Value value, std::size_t bytes) {
        const auto old = map_.find(key);
        if (old != map_.end()) Erase(old);
        MakeRoom(bytes);
        used_ += bytes;
        return map_.emplace(std::move(key), Entry{std::move(value), bytes, frame_}).first->second.value;
    }

    void EndFrame() { ++frame_; }

    std::size_t size() const { return map_.size(); }
    std::size_t bytes() const { return used_; }

private:
    struct Entry {
        Value value;
        std::size_t bytes;
        long lastUsed;
    };
    using Map = std::map<Key, Entry, Compare>;

    void Erase(typename Map::iterator it) {
        used_ -= it->second.bytes;
        map_.erase(it);
    }

    void MakeRoom(std::size_t bytes) {
        while (used_ + bytes > budget_) {
            auto oldest = map_.end();
            for (auto it = map_.begin(); it != map_.end(); ++it)
                if (it->second.lastUsed < frame_ &&
                    (oldest == map_.end() || it->second.lastUsed < oldest->second.lastUsed))
                    oldest = it;
            // What this frame draws stays even over budget: the frame needs it.
            if (oldest == map_.end()) return;
            Erase(oldest);
        }
    }

    Map map_;
    std::size_t budget_;
    std::size_t used_ = 0;
    long frame_ = 0;
};

}  // namespace platform::sdl
