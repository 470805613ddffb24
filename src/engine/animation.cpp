/*
 * Moves two kinds of animation forward by the clock's scaled deltaTime: named states that change
 * on triggers, bools or elapsed time, and numbered tracks that each play one animation with a
 * queue behind it. Triggers and bools are only recorded when set and take effect in the next
 * Update, while Play and SetAnimation act at once. Ends on a track are told through onComplete
 * from inside Update.
 */
#include "engine/animation.h"

#include <algorithm>
#include <cmath>

#include "engine/clock.h"

namespace engine {

// Matches the initial current_, so Find succeeds before any state is added.
Animator::Animator() { states_.push_back({"Idle", 0, ""}); }

// Names stay unique: adding a known name, "Idle" included, replaces that state.
void Animator::AddState(State state) {
    auto it = std::find_if(states_.begin(), states_.end(), [&](const State& s) { return s.name == state.name; });
    if (it != states_.end())
        *it = std::move(state);
    else
        states_.push_back(std::move(state));
}

void Animator::AddTransition(Transition transition) { transitions_.push_back(std::move(transition)); }

void Animator::Play(const std::string& stateName) { Enter(stateName); }

bool Animator::GetBool(const std::string& name) const {
    auto it = bools_.find(name);
    return it != bools_.end() && it->second;
}

const Animator::State* Animator::Find(const std::string& name) const {
    for (const State& s : states_)
        if (s.name == name) return &s;
    return nullptr;
}

// The name is not checked. In an unknown state time runs on, but only a transition or Play leaves
// it. Entering the current state again restarts its time.
void Animator::Enter(const std::string& name) {
    current_ = name;
    stateTime_ = 0;
}

float Animator::NormalizedTime() const {
    const State* s = Find(current_);
    if (!s || s->duration <= 0) return 0;
    return std::min(1.0f, stateTime_ / s->duration);
}

// The first transition that fits, in the order added, wins, and at most one is taken per call. The
// new state then starts at 0, as this step's time is not added.
void Animator::Update() {
    for (const Transition& t : transitions_) {
        if (!t.from.empty() && t.from != current_) continue;
        // Tested before the trigger lookup, so a trigger for the state already current is not used
        // up here.
        if (t.to == current_) continue;
        // When a transition names both a trigger and a bool, only the trigger counts.
        if (!t.trigger.empty()) {
            auto it = triggers_.find(t.trigger);
            if (it == triggers_.end()) continue;
            triggers_.erase(it);  // a trigger is used up by the transition it fires
        } else if (!t.boolName.empty()) {
            if (GetBool(t.boolName) != t.boolValue) continue;
        } else {
            continue;
        }
        Enter(t.to);
        return;
    }
    stateTime_ += Time().deltaTime;
    const State* s = Find(current_);
    if (s && s->duration > 0 && stateTime_ >= s->duration && !s->next.empty()) Enter(s->next);
}

SkeletonAnimation::Track& SkeletonAnimation::TrackAt(int track) { return tracks_[track]; }

float SkeletonAnimation::Duration(const std::string& name) const {
    auto it = durations.find(name);
    // An animation without a listed length counts as one second long.
    return it == durations.end() ? 1.0f : it->second;
}

void SkeletonAnimation::SetAnimation(int track, const std::string& name, bool loop) {
    Track& t = TrackAt(track);
    t.current = {name, loop, 0};
    t.time = 0;
    t.playing = true;
    t.queue.clear();
}

void SkeletonAnimation::AddAnimation(int track, const std::string& name, bool loop, float delay) {
    Track& t = TrackAt(track);
    if (!t.playing) {
        t.current = {name, loop, 0};
        // The delay is a negative start: with 0.5 the track already counts as playing, and its
        // time reaches 0 half a second later.
        t.time = -delay;
        t.playing = true;
        return;
    }
    t.queue.push_back({name, loop, delay});
}

void SkeletonAnimation::ClearTrack(int track) { tracks_.erase(track); }

const std::string& SkeletonAnimation::Current(int track) const {
    static const std::string none;
    auto it = tracks_.find(track);
    return (it == tracks_.end() || !it->second.playing) ? none : it->second.current.name;
}

float SkeletonAnimation::TrackTime(int track) const {
    auto it = tracks_.find(track);
    return it == tracks_.end() ? 0 : it->second.time;
}

bool SkeletonAnimation::IsLooping(int track) const {
    auto it = tracks_.find(track);
    return it != tracks_.end() && it->second.current.loop;
}

std::vector<int> SkeletonAnimation::PlayingTracks() const {
    std::vector<int> playing;
    for (const auto& [index, t] : tracks_)
        if (t.playing) playing.push_back(index);
    return playing;
}

void SkeletonAnimation::Update() {
    const float dt = Time().deltaTime;
    for (auto& [index, t] : tracks_) {
        if (!t.playing) continue;
        t.time += dt;
        const float len = Duration(t.current.name);
        // A queued animation starts when the current one has played once (plus its delay).
        if (!t.queue.empty() && t.time >= len + t.queue.front().delay) {
            const std::string ended = t.current.name;
            const bool endedLoop = t.current.loop;
            // The overshoot carries over: a length of 2, a delay of 0.5 and a time of 2.6 start
            // the next animation at 0.1.
            t.time -= len + t.queue.front().delay;
            t.current = t.queue.front();
            t.queue.pop_front();
            if (!endedLoop && onComplete) onComplete(index, ended);
            continue;
        }
        if (t.time >= len) {
            if (t.current.loop) {
                t.time = len > 0 ? std::fmod(t.time, len) : 0;
            } else if (t.queue.empty()) {
                // Cleared before the callback, so an AddAnimation made there starts at once
                // instead of queueing.
                t.playing = false;
                if (onComplete) onComplete(index, t.current.name);
            }
        }
    }
}

}  // namespace engine
