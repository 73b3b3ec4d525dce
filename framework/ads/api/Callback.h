#pragma once

#include <concepts>
#include <cstddef>
#include <functional>
#include <memory>
#include <string>
#include <type_traits>
#include <utility>

#include "framework/common/ArgumentNullException.h"

namespace Tovarix::Ads::Api {

// A callable with an identity, so that an event can find the subscription to remove.
// Two callbacks are equal when they name the same target object and member function, the same free
// function, or are copies of one callback made from a function object (a lambda has no other identity).
// A default-made callback is absent: calling it does nothing.
template <typename... Args>
class Callback {
public:
    Callback() = default;
    Callback(std::nullptr_t) {}

    template <typename Target, typename Method>
        requires std::is_member_function_pointer_v<Method> && std::invocable<Method, Target*, Args...>
    Callback(Target* target, Method method) {
        if (target == nullptr) throw Common::ArgumentNullException("target");
        if (method != nullptr) _binding = std::make_shared<MemberBinding<Target, Method>>(target, method);
    }

    Callback(void (*function)(Args...)) {
        if (function != nullptr) _binding = std::make_shared<FreeBinding>(function);
    }

    template <typename Function>
        requires(!std::same_as<std::remove_cvref_t<Function>, Callback> &&
                 !std::is_pointer_v<std::remove_cvref_t<Function>> && std::invocable<Function&, Args...>)
    Callback(Function function) {
        // An empty std::function stands for no callback, not for one that fails when called.
        // (A captureless lambda also tests as true, through its function pointer: skip the test for it.)
        if constexpr (std::is_constructible_v<bool, const Function&> &&
                      !std::is_convertible_v<Function, void (*)(Args...)>) {
            if (!function) return;
        }
        _binding = std::make_shared<FunctionBinding<Function>>(std::move(function));
    }

    explicit operator bool() const { return _binding != nullptr; }

    void operator()(Args... args) const {
        if (_binding) _binding->Invoke(std::forward<Args>(args)...);
    }

    friend bool operator==(const Callback& left, const Callback& right) {
        if (left._binding == right._binding) return true;
        return left._binding && right._binding && left._binding->Names(*right._binding);
    }

private:
    struct Binding {
        virtual ~Binding() = default;
        virtual void Invoke(Args... args) const = 0;
        virtual bool Names(const Binding& other) const = 0;
    };

    template <typename Target, typename Method>
    struct MemberBinding final : Binding {
        MemberBinding(Target* target, Method method) : target(target), method(method) {}
        void Invoke(Args... args) const override { std::invoke(method, target, std::forward<Args>(args)...); }
        bool Names(const Binding& other) const override {
            const auto* same = dynamic_cast<const MemberBinding*>(&other);
            return same != nullptr && same->target == target && same->method == method;
        }
        Target* target;
        Method method;
    };

    struct FreeBinding final : Binding {
        explicit FreeBinding(void (*function)(Args...)) : function(function) {}
        void Invoke(Args... args) const override { function(std::forward<Args>(args)...); }
        bool Names(const Binding& other) const override {
            const auto* same = dynamic_cast<const FreeBinding*>(&other);
            return same != nullptr && same->function == function;
        }
        void (*function)(Args...);
    };

    template <typename Function>
    struct FunctionBinding final : Binding {
        explicit FunctionBinding(Function function) : function(std::move(function)) {}
        void Invoke(Args... args) const override { function(std::forward<Args>(args)...); }
        // Only copies share a FunctionBinding, and those compare equal before Names is asked.
        bool Names(const Binding&) const override { return false; }
        mutable Function function;
    };

    std::shared_ptr<const Binding> _binding;
};

using StringCallback = Callback<const std::string&>;

}  // namespace Tovarix::Ads::Api
