// The timed balls' spawner, the timed ball template "BallTime" and the level object "HienTimerBall".
#include "hazards/timed_balls.h"

#include <cmath>
#include <glm/gtc/quaternion.hpp>
#include <string>

#include "art/pictures.h"
#include "engine/clock.h"
#include "engine/contacts.h"
#include "engine/engine.h"
#include "engine/json_read.h"
#include "engine/random.h"
#include "engine/renderers.h"
#include "engine/templates.h"

void HienTimerBall::Start() { StartSequence(Spawn()); }

engine::Sequence HienTimerBall::Spawn() {
    for (;;) {
        co_await engine::WaitSeconds{time};
        // Tested after the wait, so a maker with no points or no template idles from interval to
        // interval; a `continue` ahead of the wait would spin without ever handing control back.
        if (point.empty() || !BallTime) continue;
        // Each pick is independent, so the same point can come up twice running. The points are
        // used as they stand, without adding the maker's own position.
        const glm::vec3 at = point[static_cast<size_t>(Rand().Range(0, static_cast<int>(point.size())))];
        engine::GameObject& ball = BallTime(engine());
        ball.SetPosition(at);
        ball.SetRotation(glm::quat(1.0f, 0.0f, 0.0f, 0.0f));
        // Replaces the look's default of 8 seconds with this maker's setting.
        if (auto* look = ball.GetComponent<TimedBallLook>()) look->life = life;
    }
}

// Taken in Start and not at creation, because Spawn moves the ball only after the template has
// returned it.
void TimedBallLook::Start() { rest_ = gameObject().localPosition; }

void TimedBallLook::Update() {
    age_ += Time().deltaTime;
    if (age_ >= life) {
        engine().Destroy(gameObject());
        return;
    }
    const float pop = std::min(1.0f, age_ / POP_TIME);
    // Grows from 0.4 to 1 with a slight overshoot near the end: at pop = 0.5 the scale is 0.4 +
    // 0.3 + 0.25 = 0.95, it peaks at about 1.03, and then settles at exactly 1.
    const float scale = pop < 1.0f ? 0.4f + 0.6f * pop + 0.25f * std::sin(pop * 3.14159f) : 1.0f;
    gameObject().localScale = {scale, scale, 1.0f};
    // Worked out from rest_ and not from the current position, so the bob cannot add up into a
    // drift.
    gameObject().localPosition = rest_ + glm::vec3(0.0f, 0.06f * std::sin(age_ * 3.0f), 0.0f);
    if (auto* sprite = GetComponent<engine::SpriteRenderer>()) {
        const float left = life - age_;
        // In the last 1.5 seconds alpha swings between 0.1 and 1, a little over twice a second, so
        // the ball never vanishes completely before it is destroyed. A life under 1.5 seconds
        // blinks from the start.
        sprite->color.a = left < BLINK_TIME ? 0.55f + 0.45f * std::cos(left * 14.0f) : 1.0f;
    }
}

namespace {

constexpr float kBallSize = 0.62f;
constexpr float kBallRadius = 0.3f;

// Serves both as the registered "BallTime" template and as the function each HienTimerBall calls
// for its copies.
engine::GameObject& MakeTimedBall(engine::Engine& e) {
    engine::GameObject& o = e.CreateObject("BallTime");
    o.tag = std::string(HienTimerBall::TAG);
    o.AddComponent<engine::CircleCollider>(kBallRadius);
    o.AddComponent<engine::SpriteRenderer>(e.Pictures().Find(art::pic::kTimedBall), glm::vec2{kBallSize, kBallSize});
    o.AddComponent<TimedBallLook>();
    return o;
}

const engine::TemplateRegistration kBallTime{"BallTime", MakeTimedBall};

struct TimedBallFields {
    float time = 5.0f;
    std::vector<glm::vec3> point;
    float life = 8.0f;
};

void ReadJson(engine::JsonReader& reader, TimedBallFields& fields) {
    reader.Read("time", fields.time);
    reader.Require("point", fields.point);
    reader.Read("life", fields.life);
    reader.Check(fields.time >= 0.5f && fields.time <= 3600.0f, "time", "seconds between two balls, from 0.5 to 3600");
    reader.Check(!fields.point.empty() && fields.point.size() <= 100, "point", "a list of 1 to 100 positions");
    // At most four balls of one maker are alive at once: a level's makers then put a few hundred balls on
    // the field at worst, however long it is played.
    reader.Check(fields.life > 0.0f && fields.life <= 3600.0f && fields.life <= 4.0f * fields.time, "life",
                 "seconds above 0 and at most 3600 and 4 times 'time'");
}

engine::GameObject& MakeHienTimerBall(engine::Engine& e, glm::vec3 at, const TimedBallFields& fields) {
    engine::GameObject& o = e.CreateObject("HienTimerBall");
    o.SetPosition(at);
    o.AddComponentWith<HienTimerBall>([&](HienTimerBall& h) {
        h.BallTime = MakeTimedBall;
        h.time = fields.time;
        h.point = fields.point;
        h.life = fields.life;
    });
    return o;
}

const engine::TemplateRegistration kHienTimerBall{"HienTimerBall", MakeHienTimerBall};

}  // namespace
