#pragma once

#include <SDL.h>

#include <chrono>
#include <condition_variable>
#include <deque>
#include <functional>
#include <mutex>
#include <thread>
#include <type_traits>
#include <utility>
#include <vector>

namespace platform::sdl {

// One thread that does `work` on each job posted, in order, and keeps what comes of it until collected.
// The main thread posts and collects without waiting, or waits when it needs everything (a picture).
// With a `Spent` type, the thread also lets go of what is handed to Free (large pixels, whose memory took
// the main thread up to a millisecond to give back), ahead of its next job.
template <class Job, class Done, class Spent = void>
class JobThread {
    using Kept = std::conditional_t<std::is_void_v<Spent>, char, Spent>;

public:
    explicit JobThread(std::function<Done(Job&)> work) : work_(std::move(work)), thread_([this] { Run(); }) {}
    // `room`: how many spent things Free takes without allocating.
    JobThread(std::function<Done(Job&)> work, std::size_t room)
        : work_(std::move(work)), spent_(Room(room)), freeing_(Room(room)), thread_([this] { Run(); }) {}
    ~JobThread() {
        {
            const std::lock_guard lock(mutex_);
            stop_ = true;
            queue_.clear();
        }
        wake_.notify_all();
        thread_.join();
    }
    JobThread(const JobThread&) = delete;
    JobThread& operator=(const JobThread&) = delete;

    void Post(Job job) {
        {
            const std::lock_guard lock(mutex_);
            queue_.push_back(std::move(job));
        }
        wake_.notify_one();
    }
    void Free(Kept spent)
        requires(!std::is_void_v<Spent>)
    {
        {
            const std::lock_guard lock(mutex_);
            spent_.push_back(std::move(spent));
        }
        wake_.notify_one();
    }
    // Moves what is finished to `out`, in the order it was posted, without waiting.
    void Collect(std::vector<Done>& out) {
        const std::lock_guard lock(mutex_);
        for (Done& done : done_) out.push_back(std::move(done));
        done_.clear();
    }
    // Waits until every job posted so far is finished.
    void Wait() {
        std::unique_lock lock(mutex_);
        idle_.wait(lock, [this] { return queue_.empty() && !busy_; });
    }
    // The same, for at most `ms` milliseconds; true when nothing is left to do.
    bool WaitFor(double ms) {
        std::unique_lock lock(mutex_);
        return idle_.wait_for(lock, std::chrono::duration<double, std::milli>(ms),
                              [this] { return queue_.empty() && !busy_; });
    }

private:
    static std::vector<Kept> Room(std::size_t n) {
        std::vector<Kept> room;
        room.reserve(n);
        return room;
    }

    void Run() {
        std::unique_lock lock(mutex_);
        while (true) {
            wake_.wait(lock, [this] { return stop_ || !queue_.empty() || !spent_.empty(); });
            if (stop_) {
                // What SDL keeps for a thread it did not start (the text of its last error) goes with it.
                SDL_TLSCleanup();
                return;
            }
            if (!spent_.empty()) {
                freeing_.swap(spent_);  // each keeps its room, so handing one over allocates nothing
                lock.unlock();
                freeing_.clear();
                lock.lock();
                continue;
            }
            Job job = std::move(queue_.front());
            queue_.pop_front();
            busy_ = true;
            lock.unlock();
            Done done = work_(job);
            lock.lock();
            busy_ = false;
            done_.push_back(std::move(done));
            if (queue_.empty()) idle_.notify_all();
        }
    }

    std::function<Done(Job&)> work_;
    std::mutex mutex_;
    std::condition_variable wake_, idle_;
    std::deque<Job> queue_;
    std::vector<Done> done_;
    std::vector<Kept> spent_;    // to be let go of
    std::vector<Kept> freeing_;  // being let go of, by the thread alone
    bool busy_ = false;
    bool stop_ = false;
    std::thread thread_;  // last: it starts once everything it uses is there
};

}  // namespace platform::sdl
