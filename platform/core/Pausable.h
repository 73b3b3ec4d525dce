#pragma once

#include <exception>
#include <optional>
#include <type_traits>
#include <utility>

#include "platform/core/StdCompat.h"

namespace platform {

// Where a tree of Pausable steps paused, and whether it should: the one thing the steps and whoever runs
// them share.
class PausePoint {
public:
    // Pauses the awaiting step when `now` is true; the step that paused is remembered, and Run goes on
    // from it. Awaited from any depth of nested steps.
    struct Here {
        PausePoint& point;
        bool now;
        bool await_ready() const noexcept { return !now; }
        void await_suspend(coro::coroutine_handle<> h) const noexcept { point.paused_ = h; }
        void await_resume() const noexcept {}
    };
    Here Maybe(bool now) { return {*this, now}; }

private:
    template <class T>
    friend class Pausable;
    coro::coroutine_handle<> paused_;
};

// A step of work that can pause part-way, however deep in the steps it awaits, and be taken up again later
// from where it paused: a scene built over several frames. A step starts when it is awaited (its result is
// the awaited value; what it throws is rethrown there) or when Run takes the outermost one.
//   Pausable<int> Count(PausePoint& p) { co_await p.Maybe(TimeIsUp()); co_return 1 + co_await More(p); }
template <class T>
class [[nodiscard]] Pausable {
    struct Result {
        std::optional<T> value;
        void return_value(T v) { value.emplace(std::move(v)); }
        T Take() { return std::move(*value); }
    };
    struct NoResult {
        void return_void() {}
        void Take() {}
    };

public:
    struct promise_type : std::conditional_t<std::is_void_v<T>, NoResult, Result> {
        // The step awaiting this one, once this one has paused: it is taken up when this one ends. A step
        // that ends without pausing hands back to its awaiting step directly, so a long row of steps does
        // not pile up on the stack where the compiler does not make the hand-over a jump (unoptimised
        // and sanitiser builds).
        coro::coroutine_handle<> continuation;
        std::exception_ptr error;

        Pausable get_return_object() { return Pausable(Handle::from_promise(*this)); }
        coro::suspend_always initial_suspend() noexcept { return {}; }
        struct Finished {
            bool await_ready() noexcept { return false; }
            coro::coroutine_handle<> await_suspend(coro::coroutine_handle<promise_type> h) noexcept {
                const coro::coroutine_handle<> next = h.promise().continuation;
                return next ? next : coro::noop_coroutine();
            }
            void await_resume() noexcept {}
        };
        Finished final_suspend() noexcept { return {}; }
        void unhandled_exception() { error = std::current_exception(); }
    };
    using Handle = coro::coroutine_handle<promise_type>;

    Pausable(Pausable&& o) noexcept : handle_(std::exchange(o.handle_, {})) {}
    Pausable& operator=(Pausable&& o) noexcept {
        if (this != &o) {
            if (handle_) handle_.destroy();
            handle_ = std::exchange(o.handle_, {});
        }
        return *this;
    }
    Pausable(const Pausable&) = delete;
    Pausable& operator=(const Pausable&) = delete;
    ~Pausable() {
        if (handle_) handle_.destroy();
    }

    bool await_ready() const noexcept { return false; }
    // Runs this step at once; the awaiting one goes straight on when it ended, and waits for it when it paused.
    bool await_suspend(coro::coroutine_handle<> awaiting) {
        handle_.resume();
        if (handle_.done()) return false;
        handle_.promise().continuation = awaiting;
        return true;
    }
    T await_resume() { return Finish(); }

    // Runs the outermost step from its start, or on from where it paused at `point`: true once it has ended.
    bool Run(PausePoint& point) {
        coro::coroutine_handle<> from = point.paused_ ? std::exchange(point.paused_, {}) : handle_;
        if (!handle_.done()) from.resume();
        return handle_.done();
    }
    // The result of an ended step; what it threw is thrown here.
    T Finish() {
        if (handle_.promise().error) std::rethrow_exception(handle_.promise().error);
        return handle_.promise().Take();
    }

private:
    explicit Pausable(Handle h) : handle_(h) {}
    Handle handle_;
};

}  // namespace platform
