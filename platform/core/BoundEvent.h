#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/core/FieldCodec.h"
#include "platform/core/Guard.h"
#include "platform/core/Value.h"

namespace platform {

class SceneObject;

// A listener configured in scene data: call `method` of the `component` type on `target`, with the
// static argument when one is given, else with the event's own argument.
// The one call a listener can make on the object itself rather than on a component: SetActive(bool).
inline constexpr std::string_view kObjectTarget = "SceneObject";

struct PersistentListener {
    Ref<SceneObject> target;
    std::string component;  // empty: the first component of the target that has the method; kObjectTarget
    std::string method;
    Value arg;
    bool hasArg = false;
};

// The untyped core of BoundEvent: persistent listeners first, in order, then runtime ones.
class BoundEventBase {
public:
    int PersistentCount() const { return static_cast<int>(persistent.size()); }
    std::vector<PersistentListener> persistent;

protected:
    void InvokePersistent(const Value& dynamicArg) const;
};

// A list of callbacks set up in scene data, plus listeners added at run time. Args is empty or one of
// int, float, bool, std::string.
template <class... Args>
class BoundEvent : public BoundEventBase {
    static_assert(sizeof...(Args) <= 1, "bound events carry at most one argument");

public:
    using Listener = std::function<void(Args...)>;

    // Returns a token for RemoveListener.
    int AddListener(Listener listener) {
        runtime_.push_back({nextToken_, std::move(listener), false});
        return nextToken_++;
    }
    // Removal during an Invoke takes effect when that Invoke is over.
    void RemoveListener(int token) {
        for (auto& r : runtime_)
            if (r.token == token) r.removed = true;
        if (depth_ == 0) Compact();
    }
    void RemoveAllListeners() {
        for (auto& r : runtime_) r.removed = true;
        if (depth_ == 0) Compact();
    }

    void Invoke(Args... args) {
        InvokePersistent(ToValue(args...));
        // Listeners added while this runs are called from the next Invoke on.
        ++depth_;
        const std::size_t count = runtime_.size();
        for (std::size_t i = 0; i < count; ++i) {
            auto listener = runtime_[i].listener;
            Guarded("bound event", "listener", "Invoke", [&] { listener(args...); });
        }
        if (--depth_ == 0) Compact();
    }

private:
    static Value ToValue() { return {}; }
    template <class A>
    static Value ToValue(const A& a) {
        return Value(a);
    }
    void Compact() {
        std::erase_if(runtime_, [](const auto& r) { return r.removed; });
    }

    struct Runtime {
        int token;
        Listener listener;
        bool removed = false;
    };
    std::vector<Runtime> runtime_;
    int nextToken_ = 1;
    int depth_ = 0;
};

namespace detail {
void ReadListeners(const nlohmann::json& j, BoundEventBase& out, FieldReader& r);
}

// Scene data: [{"target": "Canvas/NextBtn", "component": "SwitchScene", "method": "LoadLevel", "arg": "Home"}].
template <class... Args>
struct FieldCodec<BoundEvent<Args...>> {
    static void Read(const nlohmann::json& j, BoundEvent<Args...>& out, FieldReader& r) {
        detail::ReadListeners(j, out, r);
    }
    static void Remap(BoundEvent<Args...>& e, const RefRemap& m) {
        for (auto& l : e.persistent) {
            l.target = Ref<SceneObject>::FromId(m.Map(l.target.id()));
            if (auto* object = std::get_if<Ref<SceneObject>>(&l.arg)) *object = Ref<SceneObject>::FromId(m.Map(object->id()));
        }
    }
};

}  // namespace platform
