// The timed balls of a countdown level: HienTimerBall puts a timed ball (tag "BallTime") at one of its spawn
// points every `time` seconds. A shot that touches one adds one to four seconds to the level countdown (the
// chain's side); a timed ball nobody shoots goes away after its life.
#pragma once

#include <functional>
#include <glm/vec3.hpp>
#include <vector>

#include "engine/object.h"
#include "engine/sequence.h"

class HienTimerBall : public engine::Component {
public:
    std::function<engine::GameObject&(engine::Engine&)> BallTime;  // the timed ball's template
    float time = 5.0f;                                             // seconds between two balls
    std::vector<glm::vec3> point;                                  // where a ball may appear
    float life = 8.0f;  // seconds a copy stays when nobody shoots it

    static constexpr std::string_view TAG = "BallTime";

    void Start() override;
    engine::Sequence Spawn();
};

// A timed ball's look and life: it pops in, bobs and blinks out at the end of its life.
class TimedBallLook : public engine::Component {
public:
    float life = 8.0f;
    static constexpr float POP_TIME = 0.25f;
    static constexpr float BLINK_TIME = 1.5f;  // it blinks this long before it goes

    void Start() override;
    void Update() override;

private:
    float age_ = 0.0f;
    glm::vec3 rest_{0.0f};
};
