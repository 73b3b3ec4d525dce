/*
 * Runs delayed method calls and coroutine routines for components, which are held by id and looked
 * up again before each use. Run stores the time and frame, fires the due calls, then resumes the
 * due routines. A routine that waits records its innermost handle and wake-up time in its
 * RoutineState, where a later Run finds them. Cancelling and stopping set flags; Compact erases
 * flagged entries only while busy_ is 0, because loops and running coroutines may still use them.
 */
#include "platform/core/Scheduler.h"

#include <algorithm>

#include "platform/core/Component.h"
#include "platform/core/Guard.h"
#include "platform/core/SceneObject.h"
#include "platform/core/TypeInfo.h"

namespace platform {
namespace {
// Game time is summed from frame steps; a wait of 1.8 s at 1/60 s must land on frame 108, not 109.
constexpr double kTimeEpsilon = 1e-6;
}  // namespace

Scheduler::Scheduler() { calls_.reserve(128); }

Scheduler::~Scheduler() = default;

void Scheduler::Invoke(Component& owner, const MethodInfo& method, float delay, float repeatRate) {
    // The due time counts from the latest Run, and a negative delay counts as 0. The method is
    // kept by pointer, so its MethodInfo must outlive the call.
    calls_.push_back({owner.id(), &method, now_ + std::max(0.0f, delay), repeatRate, false});
}

void Scheduler::CancelInvoke(const Component& owner, std::string_view method) {
    for (auto& c : calls_)
        if (c.owner == owner.id() && c.method->name == method) c.cancelled = true;
    if (busy_ == 0) Compact();
}

void Scheduler::CancelInvokes(const Component& owner) {
    for (auto& c : calls_)
        if (c.owner == owner.id()) c.cancelled = true;
    if (busy_ == 0) Compact();
}

bool Scheduler::IsInvoking(const Component& owner, std::string_view method) const {
    return std::any_of(calls_.begin(), calls_.end(), [&](const DelayedCall& c) {
        return !c.cancelled && c.owner == owner.id() && c.method->name == method;
    });
}

RoutineHandle Scheduler::Start(Component& owner, Routine routine) {
    if (!routine) return {};
    auto state = std::make_unique<RoutineState>();
    state->id = nextRoutineId_++;
    state->owner = owner.id();
    state->scheduler = this;
    state->root = std::move(routine);
    // Waits reach their RoutineState through the promise, so this has to be set before the first
    // resume.
    state->root.handle().promise().state = state.get();
    state->leaf = state->root.handle();
    RoutineState& s = *state;
    routines_.push_back(std::move(state));
    // Like any call, a routine runs at once up to its first wait.
    Resume(s);
    // Copied out before Compact, which destroys the state if the routine has already finished.
    const RoutineHandle handle{s.id};
    if (busy_ == 0) Compact();
    return handle;
}

void Scheduler::Stop(RoutineHandle handle) {
    for (auto& r : routines_)
        if (r->id == handle.id) r->done = true;
    if (busy_ == 0) Compact();
}

void Scheduler::StopAll(const Component& owner) {
    for (auto& r : routines_)
        if (r->owner == owner.id()) r->done = true;
    if (busy_ == 0) Compact();
}

bool Scheduler::IsRunning(RoutineHandle handle) const {
    return std::any_of(routines_.begin(), routines_.end(),
                       [&](const auto& r) { return r->id == handle.id && !r->done; });
}

void Scheduler::Forget(const Component& owner) {
    CancelInvokes(owner);
    StopAll(owner);
}

void Scheduler::Resume(RoutineState& state) {
    Component* owner = static_cast<Component*>(ObjectTable::Resolve(state.owner));
    if (!owner) {
        state.done = true;
        return;
    }
    auto leaf = state.leaf;
    // Cleared so that the next wait must set it again; if it is still empty after the resume,
    // nothing is waiting.
    state.leaf = {};
    ++busy_;  // a routine may stop itself; its frame must outlive this resume
    Guarded(owner->gameObject().name, owner->type().name, "routine", [&] { leaf.resume(); });
    auto& promise = state.root.handle().promise();
    if (promise.error) {
        std::exception_ptr error = std::exchange(promise.error, nullptr);
        Guarded(owner->gameObject().name, owner->type().name, "routine", [&] { std::rethrow_exception(error); });
        state.done = true;
    }
    if (!state.leaf) state.done = true;  // finished, or threw before waiting again
    --busy_;
}

void Scheduler::Run(double now, long frame) {
    now_ = now;
    frame_ = frame;
    ++busy_;
    // Calls and routines added while this runs wait for the next frame.
    const std::size_t callCount = calls_.size();
    for (std::size_t i = 0; i < callCount; ++i) {
        if (calls_[i].cancelled || calls_[i].due > now + kTimeEpsilon) continue;
        // A copy, since the method may call Invoke and make calls_ reallocate.
        DelayedCall call = calls_[i];
        // The entry changes before the method runs, so a cancel or a new Invoke from inside it
        // holds. The next time builds on the last due time, not on now: due 1.0 with rate 0.5, run
        // at 1.3, gives 1.5. After a long frame the call still fires once per Run until it has
        // caught up.
        if (call.repeatRate > 0) calls_[i].due += call.repeatRate;
        else calls_[i].cancelled = true;
        auto* owner = static_cast<Component*>(ObjectTable::Resolve(call.owner));
        if (!owner) continue;
        Guarded(owner->gameObject().name, owner->type().name, call.method->name,
                [&] { call.method->call(*owner, {}, {}); });
    }
    // A routine started by one of the calls above is inside this count; its resumeFrame of frame +
    // 1 is what holds it back.
    const std::size_t routineCount = routines_.size();
    for (std::size_t i = 0; i < routineCount; ++i) {
        RoutineState& r = *routines_[i];
        if (r.done || frame < r.resumeFrame || r.resumeAt > now + kTimeEpsilon) continue;
        Resume(r);
    }
    --busy_;
    if (busy_ == 0) Compact();
}

void Scheduler::Compact() {
    std::erase_if(calls_, [](const DelayedCall& c) { return c.cancelled; });
    std::erase_if(routines_, [](const auto& r) { return r->done; });
}

void NextFrame::await_suspend(Routine::Handle h) const noexcept {
    RoutineState* s = h.promise().state;
    s->leaf = h;
    // A routine waiting during the Run of frame 10 gets 11, and so does one started after that Run
    // and before the next.
    s->resumeFrame = s->scheduler->frame() + 1;
    // Drops the deadline of an earlier WaitSeconds, leaving the frame as the only condition.
    s->resumeAt = 0;
}

void WaitSeconds::await_suspend(Routine::Handle h) const noexcept {
    RoutineState* s = h.promise().state;
    s->leaf = h;
    // Because of the frame condition, even a wait of 0 seconds lasts until a later frame.
    s->resumeFrame = s->scheduler->frame() + 1;
    s->resumeAt = s->scheduler->now() + seconds;
}

// The child takes over its parent's state, so a wait at any depth sets the one leaf that Resume
// continues from. Returning the child's handle starts it at once, without a trip through the
// scheduler.
coro::coroutine_handle<> Routine::await_suspend(Handle parent) noexcept {
    auto& child = handle_.promise();
    child.state = parent.promise().state;
    child.continuation = parent;
    return handle_;
}

coro::coroutine_handle<> Routine::promise_type::FinalAwaiter::await_suspend(
    coro::coroutine_handle<promise_type> h) noexcept {
    // A finished child continues its waiting parent within the same resume. A root has no parent,
    // and the no-op handle gives control back to Resume.
    if (auto next = h.promise().continuation) return next;
    return coro::noop_coroutine();
}

}  // namespace platform
