/*
 * Runs coroutines from one wait to the next. Start and StartChildOf register a frame by id and
 * host and run it at once; a co_await that suspends leaves an entry in waits_ naming that id.
 * Resume moves the clock, removes the entries that are due and runs their sequences, which may add
 * new entries. Waits hold ids, not handles, so an entry can outlive its sequence; a registered
 * frame is destroyed in Finish or by the scheduler's destructor.
 */
#include "engine/sequence.h"

#include <algorithm>
#include <cstdio>
#include <exception>

#include "engine/object.h"

namespace engine {
namespace {
// Waits compare game times that were sums of 1/60 steps: 0.1 added ten times is 0.9999999999999999.
constexpr double kTimeTolerance = 1e-7;
}  // namespace

void Sequence::promise_type::unhandled_exception() {
    std::fputs("A timed sequence threw an exception\n", stderr);
    std::terminate();
}

Sequence& Sequence::operator=(Sequence&& o) noexcept {
    if (this != &o) {
        if (h_) h_.destroy();
        h_ = std::exchange(o.h_, {});
    }
    return *this;
}

Sequence::~Sequence() {
    if (h_) h_.destroy();
}

Sequence::ChildAwaiter Sequence::operator co_await() && { return ChildAwaiter{Release()}; }

// The child first runs up to its own first wait; if it finishes in that run, false lets the parent
// go on without suspending. Otherwise the parent waits on a condition: when the child ends while
// being resumed in frame 12, that condition was already tested in the same pass, so the parent
// goes on in frame 13.
bool Sequence::ChildAwaiter::await_suspend(Handle parent) {
    Scheduler* s = parent.promise().scheduler;
    const Scheduler* self = s;
    const SequenceId parentId = parent.promise().id;
    // The child is hosted where the parent is: find the parent's host through the scheduler.
    const SequenceId childId = s->StartChildOf(parentId, Sequence(child));
    child = {};
    if (!self->IsRunning(childId)) return false;  // finished without waiting
    s->WaitCondition(parentId, [self, childId] { return !self->IsRunning(childId); });
    return true;
}

void WaitSeconds::await_suspend(Sequence::Handle h) const {
    Scheduler* s = h.promise().scheduler;
    s->WaitFor(h.promise().id, s->Now() + seconds);
}

void NextFrame::await_suspend(Sequence::Handle h) const { h.promise().scheduler->WaitFrame(h.promise().id); }

void WaitUntil::await_suspend(Sequence::Handle h) {
    h.promise().scheduler->WaitCondition(h.promise().id, std::move(condition));
}

Scheduler::~Scheduler() {
    for (auto& [id, r] : running_) r.handle.destroy();
}

SequenceId Scheduler::Start(Sequence sequence, Component& host) {
    Sequence::Handle h = sequence.Release();
    if (!h) return 0;
    const SequenceId id = nextId_++;
    // The promise must know its scheduler and id before the first resume, since the awaitables
    // read both from it.
    Host(id, &host, host.LifeToken(), h);
    RunUntilSuspended(id);
    return id;
}

void Scheduler::Host(SequenceId id, const Component* host, std::weak_ptr<const char> life, Sequence::Handle h) {
    h.promise().scheduler = this;
    h.promise().id = id;
    running_.emplace(id, Running{h, host, std::move(life)});
    byHost_[host].push_back(id);
}

SequenceId Scheduler::StartChildOf(SequenceId parent, Sequence child) {
    auto it = running_.find(parent);
    Sequence::Handle h = child.Release();
    if (!h) return 0;
    if (it == running_.end()) {
        h.destroy();
        return 0;
    }
    const SequenceId id = nextId_++;
    Host(id, it->second.host, it->second.hostLife, h);
    RunUntilSuspended(id);
    return id;
}

void Scheduler::RunUntilSuspended(SequenceId id) {
    auto it = running_.find(id);
    if (it == running_.end()) return;
    // The handle is copied out because the resumed code may start sequences, and an insert into
    // running_ can invalidate the iterator.
    Sequence::Handle h = it->second.handle;
    runningNow_.push_back(id);
    h.resume();
    runningNow_.pop_back();
    const auto late = std::find(stopLater_.begin(), stopLater_.end(), id);
    const bool stop = late != stopLater_.end();
    if (stop) stopLater_.erase(late);
    if (h.done() || stop) Finish(id);
}

void Scheduler::Finish(SequenceId id) {
    auto it = running_.find(id);
    if (it == running_.end()) return;
    Sequence::Handle h = it->second.handle;
    if (auto hosted = byHost_.find(it->second.host); hosted != byHost_.end()) {
        std::vector<SequenceId>& ids = hosted->second;
        if (auto at = std::find(ids.begin(), ids.end(), id); at != ids.end()) {
            *at = ids.back();
            // Filling the gap with the last id loses the start order, which StopAll restores by
            // sorting.
            ids.pop_back();
        }
        if (ids.empty()) byHost_.erase(hosted);
    }
    // The entry goes before the frame, so destructors run by destroy() already see this id as not
    // running.
    running_.erase(it);
    h.destroy();
}

void Scheduler::Stop(SequenceId id) {
    if (id == 0) return;
    if (std::find(runningNow_.begin(), runningNow_.end(), id) != runningNow_.end()) {
        // A frame that is executing must not be destroyed: it goes once it suspends.
        if (std::find(stopLater_.begin(), stopLater_.end(), id) == stopLater_.end()) stopLater_.push_back(id);
        return;
    }
    Finish(id);
}

void Scheduler::StopAll(const Component& host) {
    auto hosted = byHost_.find(&host);
    if (hosted == byHost_.end()) return;
    // A copy, because Finish edits this list and erases it once empty.
    std::vector<SequenceId> ids = hosted->second;
    std::sort(ids.begin(), ids.end());
    for (SequenceId id : ids) Stop(id);
}

void Scheduler::WaitFor(SequenceId id, double until) { waits_.push_back({id, WaitKind::Time, until, 0, {}}); }
void Scheduler::WaitFrame(SequenceId id) { waits_.push_back({id, WaitKind::Frame, 0, frame_, {}}); }
void Scheduler::WaitCondition(SequenceId id, std::function<bool()> condition) {
    waits_.push_back({id, WaitKind::Condition, 0, frame_, std::move(condition)});
}

// With now_ at 100 and a wait until 103, going back 100 seconds leaves 0 and 3, still three
// seconds apart.
void Scheduler::Rebase(double seconds, int64_t frames) {
    for (Wait& w : waits_) {
        w.until -= seconds;
        w.frame -= frames;
    }
    now_ -= seconds;
    frame_ -= frames;
}

void Scheduler::Resume(double now, int64_t frame) {
    SetNow(now, frame);
    // This comes before the waits are tested, so the conditions of these sequences, which may use
    // the host, are dropped uncalled.
    DropDeadHosts();
    // Only waits that existed when this pass began; those added while resuming wait for a later step.
    std::vector<SequenceId> ready;
    const size_t count = waits_.size();
    std::vector<bool> take(count, false);
    for (size_t i = 0; i < count; ++i) {
        Wait& w = waits_[i];
        if (!running_.count(w.id)) {  // the wait of a finished sequence: dropped unread
            take[i] = true;
            continue;
        }
        bool due = false;
        switch (w.kind) {
            case WaitKind::Time: due = now + kTimeTolerance >= w.until; break;
            // A wait begun in frame 7 is not due in a Resume for frame 7, but is in one for frame
            // 8.
            case WaitKind::Frame: due = frame > w.frame; break;
            case WaitKind::Condition: due = frame > w.frame && w.condition(); break;
        }
        if (due) {
            take[i] = true;
            ready.push_back(w.id);
        }
    }
    size_t k = 0;
    // Entries leave before their sequences run, as those append new ones. k steps through take in
    // line with waits_: take {true, false, true} keeps the second entry.
    std::erase_if(waits_, [&](const Wait&) { return k < count && take[k++]; });
    for (SequenceId id : ready) {
        auto it = running_.find(id);
        if (it == running_.end()) continue;  // stopped by an earlier one in this pass
        if (it->second.hostLife.expired()) {
            Finish(id);
            continue;
        }
        RunUntilSuspended(id);
    }
}

void Scheduler::DropDeadHosts() {
    std::vector<SequenceId> dead;
    // Ids are collected first because Finish erases from running_, which would break this loop;
    // sorting then replaces the map's unspecified order with start order.
    for (auto& [id, r] : running_)
        if (r.hostLife.expired()) dead.push_back(id);
    std::sort(dead.begin(), dead.end());
    for (SequenceId id : dead) Finish(id);
}

}  // namespace engine
