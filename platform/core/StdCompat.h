#pragma once

// The few C++20 library pieces that not every standard library we ship with has yet. The browser
// build's libc++ (clang 14) has only the older experimental coroutine header, no floating-point
// from_chars or to_chars, no std::bit_cast and no std::atomic<std::shared_ptr>; the code uses the
// stand-ins below on every platform, so what the tests check on the desktop is what runs in the
// browser. Ranges algorithms and views need no stand-in: plain iterator code reads just as well.

#include <atomic>
#include <charconv>
#include <concepts>
#include <memory>
#include <type_traits>

#if __has_include(<coroutine>)
#include <coroutine>
namespace platform::coro {
using std::coroutine_handle;
using std::noop_coroutine;
using std::suspend_always;
}  // namespace platform::coro
#else
#include <experimental/coroutine>
namespace platform::coro {
using std::experimental::coroutine_handle;
using std::experimental::noop_coroutine;
using std::experimental::suspend_always;
}  // namespace platform::coro
#endif

namespace platform {

// std::bit_cast; both compilers we build with have the builtin behind it.
template <typename To, typename From>
requires(sizeof(To) == sizeof(From) && std::is_trivially_copyable_v<To> &&
         std::is_trivially_copyable_v<From>) constexpr To BitCast(const From& from) noexcept {
    return __builtin_bit_cast(To, from);
}

// Floating-point std::from_chars for the decimal form our data files write: an optional '-', digits
// with an optional '.', an optional exponent. Like from_chars it skips no white space, takes no '+',
// stops at the first character that does not belong, reads independently of the locale, and leaves
// `value` alone on an error.
std::from_chars_result FromChars(const char* first, const char* last, float& value);
std::from_chars_result FromChars(const char* first, const char* last, double& value);

// Floating-point std::to_chars in its shortest form: the fewest significant digits that read back as
// the same double (10 is "10", 2.5 is "2.5", 1e-07 stays in exponent form), with a '.' whatever the
// locale.
std::to_chars_result ToChars(char* first, char* last, double value);

// Integers go straight to std::from_chars, so templates over any number type can call FromChars.
template <std::integral Integer>
std::from_chars_result FromChars(const char* first, const char* last, Integer& value) {
    return std::from_chars(first, last, value);
}

// std::atomic<std::shared_ptr<T>> through the free atomic functions on a shared_ptr.
template <typename T>
class AtomicSharedPtr {
public:
    explicit AtomicSharedPtr(std::shared_ptr<T> initial) : ptr_(std::move(initial)) {}
    AtomicSharedPtr(const AtomicSharedPtr&) = delete;
    AtomicSharedPtr& operator=(const AtomicSharedPtr&) = delete;

    std::shared_ptr<T> load() const { return std::atomic_load(&ptr_); }
    bool compare_exchange_weak(std::shared_ptr<T>& expected, std::shared_ptr<T> desired) {
        return std::atomic_compare_exchange_weak(&ptr_, &expected, std::move(desired));
    }

private:
    std::shared_ptr<T> ptr_;
};

}  // namespace platform
