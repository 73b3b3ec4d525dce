#pragma once

#include <memory>
#include <string_view>
#include <vector>

#include "platform/core/Object.h"
#include "platform/core/Routine.h"

namespace platform {

class Component;
struct MethodInfo;
class Scheduler;

struct RoutineState {
    std::uint32_t id = 0;
    ObjectId owner;
    Scheduler* scheduler = nullptr;
    Routine root;
    coro::coroutine_handle<> leaf;  // the innermost routine that is waiting
    long resumeFrame = 0;
    double resumeAt = 0;
    bool done = false;
};

// Delayed calls by method name and frame routines. Both fire in the engine's scheduling phase, between
// Update and the tweens, against scaled game time.
class Scheduler {
public:
    Scheduler();
    ~Scheduler();
    Scheduler(const Scheduler&) = delete;
    Scheduler& operator=(const Scheduler&) = delete;

    void Invoke(Component& owner, const MethodInfo& method, float delay, float repeatRate = -1);
    void CancelInvoke(const Component& owner, std::string_view method);
    void CancelInvokes(const Component& owner);
    bool IsInvoking(const Component& owner, std::string_view method) const;

    RoutineHandle Start(Component& owner, Routine routine);
    void Stop(RoutineHandle handle);
    void StopAll(const Component& owner);
    bool IsRunning(RoutineHandle handle) const;

    // Everything the component owned; called when it is destroyed.
    void Forget(const Component& owner);

    // Fires the delayed calls that are due, then resumes the routines that are due.
    void Run(double now, long frame);

    double now() const { return now_; }
    long frame() const { return frame_; }
    std::size_t pendingCalls() const { return calls_.size(); }
    std::size_t runningRoutines() const { return routines_.size(); }

private:
    struct DelayedCall {
        ObjectId owner;
        const MethodInfo* method;
        double due;
        float repeatRate;
        bool cancelled;
    };
    void Resume(RoutineState& state);
    void Compact();

    std::vector<DelayedCall> calls_;
    std::vector<std::unique_ptr<RoutineState>> routines_;
    std::uint32_t nextRoutineId_ = 1;
    double now_ = 0;
    long frame_ = 0;
    int busy_ = 0;  // inside Run or a resume: removal waits for Compact
};

}  // namespace platform
