// Tweens: move an object to a point or along points (over a time or at a speed), scale it, or run a value
// from a start to an end, with easing, per-step and completion callbacks. A tween is hosted on an object and
// dropped with it; stopping one tween of an object leaves its others running.
#pragma once

#include <cstdint>
#include <functional>
#include <glm/vec3.hpp>
#include <memory>
#include <unordered_map>
#include <vector>

#include "engine/object.h"

namespace engine {

enum class Ease {
    Linear,
    InQuad,
    OutQuad,
    InOutQuad,
    InCubic,
    OutCubic,
    InOutCubic,
    InSine,
    OutSine,
    InOutSine,
    InBack,
    OutBack,
    OutBounce,
    OutElastic,
};
float ApplyEase(Ease ease, float t);

using TweenId = uint64_t;

struct TweenOptions {
    Ease ease = Ease::Linear;
    float delay = 0;                          // seconds before it starts
    std::function<void(float)> onUpdate;      // value tweens: the value; moves: eased progress 0..1
    std::function<void()> onComplete;
    bool curved = false;                      // MoveAlong: a Catmull-Rom curve through the points
};

class TweenSystem {
public:
    // Each returns the tween's id, or 0 when it is refused (a non-finite target, point, value or time).
    TweenId MoveTo(GameObject& obj, glm::vec3 target, float seconds, TweenOptions options = {});
    TweenId MoveToAtSpeed(GameObject& obj, glm::vec3 target, float speed, TweenOptions options = {});
    TweenId MoveAlong(GameObject& obj, std::vector<glm::vec3> points, float seconds, TweenOptions options = {});
    TweenId MoveAlongAtSpeed(GameObject& obj, std::vector<glm::vec3> points, float speed,
                             TweenOptions options = {});
    TweenId ScaleTo(GameObject& obj, glm::vec3 target, float seconds, TweenOptions options = {});
    TweenId Value(GameObject& host, float from, float to, float seconds, TweenOptions options);

    void Stop(TweenId id);
    void StopAll(const GameObject& obj);
    bool IsRunning(TweenId id) const;
    size_t Count() const { return tweens_.size() + made_.size() - stopped_; }

    // Advances every tween that existed when the step began by dt seconds, in the order they were made.
    void Step(float dt);

private:
    enum class Kind { Move, Path, Scale, Value };
    struct Tween {
        TweenId id;
        bool stopped = false;  // its slot waits for the next compaction
        Kind kind;
        GameObject* obj;
        std::weak_ptr<const char> life;
        float duration;
        float elapsed = 0;
        float speed = 0;    // > 0: duration is computed from the path length when the tween starts
        bool begun = false;
        glm::vec3 from{0}, to{0};
        std::vector<glm::vec3> points;
        float valueFrom = 0, valueTo = 0;
        TweenOptions options;
    };
    static Tween Make(Kind kind, GameObject& obj, float seconds, float speed, TweenOptions options);
    static bool Finite(const Tween& t);
    TweenId Add(Tween t);
    void Begin(Tween& t);
    void Apply(Tween& t, float progress);
    // The running tween of that id, or null.
    Tween* Find(TweenId id);
    void MarkStopped(Tween& t);
    void Compact();

    // Both in creation order, so sorted by id: a tween is found by a binary search and stopped by marking its
    // slot, and the list is compacted once stopped slots make up half of it, never while a step walks it.
    // Tweens made during a step wait in made_, so the list a step walks never moves under its callbacks.
    std::vector<Tween> tweens_;
    std::vector<Tween> made_;
    size_t stopped_ = 0;  // marked slots in both lists
    bool stepping_ = false;
    TweenId calling_ = 0;  // the tween whose callback runs now: its callbacks are kept until it returns
    // The running tweens of each object, so dropping an object's tweens does not walk every tween.
    std::unordered_map<const GameObject*, std::vector<TweenId>> byObject_;
    TweenId nextId_ = 1;
};

}  // namespace engine
