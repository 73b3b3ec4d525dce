#pragma once

#include <cstddef>
#include <functional>
#include <memory>
#include <vector>

#include "platform/ads/Subscription.h"

namespace platform::ads {

// An event with any number of handlers, called in the order they were connected. The same function
// connected twice is called twice.
template <typename... Args>
class Signal {
public:
    using Handler = std::function<void(Args...)>;

    Signal() = default;
    Signal(const Signal&) = delete;
    Signal& operator=(const Signal&) = delete;
    ~Signal() {
        for (const auto& slot : slots_) *slot->connected = false;
    }

    [[nodiscard]] Subscription Connect(Handler handler) {
        Prune();
        auto connected = std::make_shared<bool>(true);
        slots_.push_back(std::make_shared<Slot>(Slot{std::move(handler), connected}));
        return Subscription(std::move(connected));
    }

    // Walks the handlers as they were when the call began: one connected meanwhile waits for the next
    // call, one disconnected meanwhile is skipped (so an owner may disconnect as it dies). A handler may
    // destroy the signal itself, so nothing here touches it once the first handler has run.
    void Emit(Args... args) {
        Prune();
        const auto snapshot = slots_;
        for (const auto& slot : snapshot) {
            if (*slot->connected) slot->handler(args...);
        }
    }

    std::size_t HandlerCount() const {
        std::size_t count = 0;
        for (const auto& slot : slots_) count += *slot->connected ? 1 : 0;
        return count;
    }

private:
    struct Slot {
        Handler handler;
        std::shared_ptr<bool> connected;
    };

    void Prune() {
        std::erase_if(slots_, [](const auto& slot) { return !*slot->connected; });
    }

    std::vector<std::shared_ptr<Slot>> slots_;
};

}  // namespace platform::ads
