// Animation as far as the game's rules see it: a state machine (states with durations, triggers, bools,
// the current state's name) and a skeletal-track player (an animation per track, looping or queued).
// Drawing reads the current state, so a "shoot" or a "show" is visible although the art is procedural.
#pragma once

#include <deque>
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "engine/object.h"

namespace engine {

class Animator : public Component {
public:
    struct State {
        std::string name;
        float duration = 0;  // 0: stays until a transition leaves it
        std::string next;    // entered when the duration has passed (empty: stay)
    };
    // Taken when its trigger is set, or when its bool has the given value, from `from` ("" = any state).
    struct Transition {
        std::string from;
        std::string to;
        std::string trigger;
        std::string boolName;
        bool boolValue = true;
    };

    Animator();
    void AddState(State state);
    void AddTransition(Transition transition);
    void Play(const std::string& stateName);

    void SetTrigger(const std::string& name) { triggers_[name] = true; }
    void ResetTrigger(const std::string& name) { triggers_.erase(name); }
    void SetBool(const std::string& name, bool value) { bools_[name] = value; }
    bool GetBool(const std::string& name) const;

    const std::string& CurrentState() const { return current_; }
    bool IsInState(const std::string& name) const { return current_ == name; }
    float StateTime() const { return stateTime_; }
    // 0..1 through a state with a duration, 0 otherwise.
    float NormalizedTime() const;

    void Update() override;

private:
    const State* Find(const std::string& name) const;
    void Enter(const std::string& name);

    std::vector<State> states_;
    std::vector<Transition> transitions_;
    std::map<std::string, bool> triggers_;
    std::map<std::string, bool> bools_;
    std::string current_ = "Idle";
    float stateTime_ = 0;
};

class SkeletonAnimation : public Component {
public:
    // The length of each named animation, in seconds (the skeleton data).
    std::map<std::string, float> durations;
    // Told when a non-looping animation ends on a track.
    std::function<void(int track, const std::string& name)> onComplete;

    void SetAnimation(int track, const std::string& name, bool loop);
    void AddAnimation(int track, const std::string& name, bool loop, float delay = 0);
    void ClearTrack(int track);
    // The animation playing on a track, or "" when none.
    const std::string& Current(int track) const;
    float TrackTime(int track) const;
    bool IsLooping(int track) const;
    // The tracks that play something now, in order.
    std::vector<int> PlayingTracks() const;

    void Update() override;

private:
    struct Entry {
        std::string name;
        bool loop = false;
        float delay = 0;
    };
    struct Track {
        Entry current;
        float time = 0;
        bool playing = false;
        std::deque<Entry> queue;
    };
    float Duration(const std::string& name) const;
    Track& TrackAt(int track);
    std::map<int, Track> tracks_;
};

}  // namespace engine
