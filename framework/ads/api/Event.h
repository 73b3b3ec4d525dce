#pragma once

#include <algorithm>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "framework/ads/api/IEvent.h"
#include "platform/core/StdCompat.h"

namespace Tovarix::Ads::Api {

// An ordered list of callbacks that is never changed in place: every change builds a new list and
// swaps it in only if nobody replaced the old one meanwhile. A raise walks the list it loaded, so
// callbacks added or removed while it runs (even by themselves) count from the next raise on.
template <typename... Args>
class Event final : public IEvent<Args...> {
public:
    Event() = default;
    Event(const Event&) = delete;
    Event& operator=(const Event&) = delete;

    void Subscribe(Callback<Args...> callback) override {
        if (!callback) return;
        Replace([&](const List& current) {
            auto next = std::make_shared<List>(current);
            next->push_back(callback);
            return next;
        });
    }

    void Unsubscribe(const Callback<Args...>& callback) override {
        Replace([&](const List& current) -> std::shared_ptr<const List> {
            const auto found = std::find(current.rbegin(), current.rend(), callback);
            if (found == current.rend()) return nullptr;
            auto next = std::make_shared<List>(current);
            next->erase(next->begin() + (std::distance(found, current.rend()) - 1));
            return next;
        });
    }

    void Raise(Args... args) const {
        const auto callbacks = _callbacks.load();
        for (const auto& callback : *callbacks) callback(args...);
    }

private:
    using List = std::vector<Callback<Args...>>;

    // change builds the new list from the current one, or returns null when nothing is to change.
    template <typename Change>
    void Replace(Change change) {
        auto current = _callbacks.load();
        std::shared_ptr<const List> next;
        do {
            next = change(*current);
            if (!next) return;
        } while (!_callbacks.compare_exchange_weak(current, next));
    }

    platform::AtomicSharedPtr<const List> _callbacks{std::make_shared<const List>()};
};

using StringEvent = Event<const std::string&>;

}  // namespace Tovarix::Ads::Api
