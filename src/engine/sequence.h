// Timed sequences: C++20 coroutines hosted on a component, waiting in seconds of game time, for one step,
// or until a condition holds. A sequence runs at once up to its first wait; the engine resumes waiting
// sequences after the step's Update pass. When the host goes away, its sequences are destroyed without
// being resumed. Coroutine parameters are copied into the frame: take them by value, never by reference.
#pragma once

#if __has_include(<coroutine>)
#include <coroutine>
#else
// LLVM 14's libc++ (the browser build) has the coroutine types in std::experimental only.
#include <experimental/coroutine>
namespace std {
using std::experimental::coroutine_handle;
using std::experimental::coroutine_traits;
using std::experimental::noop_coroutine;
using std::experimental::suspend_always;
using std::experimental::suspend_never;
}  // namespace std
#endif
#include <cstdint>
#include <functional>
#include <memory>
#include <unordered_map>
#include <utility>
#include <vector>

namespace engine {

class Component;
class Scheduler;
using SequenceId = uint64_t;

class Sequence {
public:
    struct promise_type {
        Scheduler* scheduler = nullptr;
        SequenceId id = 0;
        Sequence get_return_object() { return Sequence(std::coroutine_handle<promise_type>::from_promise(*this)); }
        std::suspend_always initial_suspend() noexcept { return {}; }
        std::suspend_always final_suspend() noexcept { return {}; }
        void return_void() {}
        void unhandled_exception();
    };
    using Handle = std::coroutine_handle<promise_type>;

    Sequence(Sequence&& o) noexcept : h_(o.h_) { o.h_ = {}; }
    Sequence& operator=(Sequence&& o) noexcept;
    Sequence(const Sequence&) = delete;
    ~Sequence();

    // `co_await Child()` runs the child on the same host and resumes when it has finished.
    struct ChildAwaiter {
        Handle child;
        bool await_ready() const noexcept { return false; }
        bool await_suspend(Handle parent);
        void await_resume() const noexcept {}
    };
    ChildAwaiter operator co_await() &&;

    Handle Release() { return std::exchange(h_, {}); }

private:
    explicit Sequence(Handle h) : h_(h) {}
    Handle h_;
};

struct WaitSeconds {
    double seconds;
    bool await_ready() const noexcept { return false; }
    void await_suspend(Sequence::Handle h) const;
    void await_resume() const noexcept {}
};

struct NextFrame {
    bool await_ready() const noexcept { return false; }
    void await_suspend(Sequence::Handle h) const;
    void await_resume() const noexcept {}
};

struct WaitUntil {
    std::function<bool()> condition;
    bool await_ready() const { return condition(); }
    void await_suspend(Sequence::Handle h);
    void await_resume() const noexcept {}
};

// Owns every started sequence's frame. Single-threaded.
class Scheduler {
public:
    Scheduler() = default;
    Scheduler(const Scheduler&) = delete;
    Scheduler& operator=(const Scheduler&) = delete;
    ~Scheduler();

    SequenceId Start(Sequence sequence, Component& host);
    // Starts `child` on the host of the running sequence `parent` (used by `co_await Child()`).
    SequenceId StartChildOf(SequenceId parent, Sequence child);
    void Stop(SequenceId id);
    void StopAll(const Component& host);
    bool IsRunning(SequenceId id) const { return running_.count(id) != 0; }
    size_t RunningCount() const { return running_.size(); }

    // Resumes, in the order their waits began, the sequences that were waiting when the call began and
    // whose wait has ended. `now` is game time, `frame` the current step number.
    void Resume(double now, int64_t frame);
    // Destroys the frames of sequences whose host has gone.
    void DropDeadHosts();

    // Used by the awaitables.
    void WaitFor(SequenceId id, double until);
    void WaitFrame(SequenceId id);
    void WaitCondition(SequenceId id, std::function<bool()> condition);
    double Now() const { return now_; }
    // The clock restarted `seconds` and `frames` earlier than it read: every pending wait keeps its distance.
    void Rebase(double seconds, int64_t frames);
    void SetNow(double now, int64_t frame) {
        now_ = now;
        frame_ = frame;
    }

private:
    enum class WaitKind { Time, Frame, Condition };
    struct Running {
        Sequence::Handle handle;
        const Component* host;
        std::weak_ptr<const char> hostLife;
    };
    struct Wait {
        SequenceId id;
        WaitKind kind;
        double until;
        int64_t frame;
        std::function<bool()> condition;
    };
    void RunUntilSuspended(SequenceId id);
    void Finish(SequenceId id);
    void Host(SequenceId id, const Component* host, std::weak_ptr<const char> life, Sequence::Handle h);

    std::unordered_map<SequenceId, Running> running_;
    // The running sequences of each host, so stopping a host's sequences does not walk every sequence.
    std::unordered_map<const Component*, std::vector<SequenceId>> byHost_;
    // A finished sequence's wait stays here until the next Resume drops it, unread: finishing never walks
    // the waits of every sequence.
    std::vector<Wait> waits_;
    SequenceId nextId_ = 1;
    std::vector<SequenceId> runningNow_;  // sequences inside resume() right now, nested children last
    std::vector<SequenceId> stopLater_;   // of those, the ones asked to stop: destroyed once suspended
    double now_ = 0;
    int64_t frame_ = 0;
};

}  // namespace engine
