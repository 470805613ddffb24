// Infinite and NaN values are stopped where they enter the engine: the pointer, physics bodies, tweens and the
// contact pass all go on as if the bad value had never come.
#include <gtest/gtest.h>

#include <limits>

#include "engine/contacts.h"
#include "engine/engine.h"
#include "engine/input.h"

using namespace engine;

namespace {

// Feeds infinity and NaN into the engine through its public calls, steps it, and checks that state
// stays finite and that valid neighbours still work. Each test mixes bad values with good ones,
// because a bad value must neither be stored nor disturb what is handled beside it. Touches counts
// contact begins for the test in which two sound circles must still meet.
constexpr float kInf = std::numeric_limits<float>::infinity();
constexpr float kNaN = std::numeric_limits<float>::quiet_NaN();

struct Touches : Component {
    int entered = 0;
    void OnTriggerEnter(Collider&) override { ++entered; }
};

}  // namespace

TEST(FiniteValues, APointerNoScreenReachesKeepsItsLastPlace) {
    Engine e;
    RawInput raw;
    raw.pointerDown = true;
    raw.pointerWorld = {1.0f, 2.0f};
    e.SetRawInput(raw);
    e.Step();
    // Each bad point has one finite coordinate, 0, which must not be taken over either: the point
    // is refused whole, so world stays (1, 2).
    for (glm::vec2 bad : {glm::vec2{kInf, 0.0f}, glm::vec2{0.0f, kNaN}}) {
        raw.pointerWorld = bad;
        e.SetRawInput(raw);
        e.Step();
        EXPECT_EQ(e.Input().world, glm::vec2(1.0f, 2.0f));
        EXPECT_TRUE(e.Input().held) << "the press itself still counts";
    }
}

TEST(FiniteValues, ABodyWithANonFiniteVelocityStopsAndTheOthersStillTouch) {
    Engine e;
    GameObject& runaway = e.CreateObject("runaway");
    runaway.AddComponent<CircleCollider>(0.26f);
    runaway.AddComponent<PhysicsBody>().velocity = {kNaN, 1.0f, 0.0f};
    GameObject& far = e.CreateObject("far");
    far.localPosition = {kInf, 0.0f, 0.0f};  // placed nowhere by a bug elsewhere: touches nothing
    far.AddComponent<CircleCollider>(0.26f);
    GameObject& a = e.CreateObject("a");
    a.localPosition = {3.0f, 0.0f, 0.0f};
    a.AddComponent<CircleCollider>(0.26f);
    Touches& seen = a.AddComponent<Touches>();
    GameObject& b = e.CreateObject("b");
    b.localPosition = {3.4f, 0.0f, 0.0f};
    b.AddComponent<CircleCollider>(0.26f);
    e.Step();
    // The finite y speed of 1 is dropped along with the NaN, otherwise y would be 1/60 after this
    // step.
    EXPECT_EQ(runaway.Position(), glm::vec3(0.0f));
    // Only b counts: it is 0.4 from a, within the radii sum of 0.52, while the stopped body is 3
    // away.
    EXPECT_EQ(seen.entered, 1);
}

TEST(FiniteValues, TweensTowardNowhereAreRefused) {
    Engine e;
    GameObject& o = e.CreateObject("o");
    // An id of 0 means that no tween was started. One bad waypoint is enough to refuse a whole
    // path, and an infinite speed is refused even though its target is finite.
    EXPECT_EQ(e.Tweens().MoveTo(o, {kInf, 0.0f, 0.0f}, 1.0f), 0u);
    EXPECT_EQ(e.Tweens().MoveAlong(o, {{0.0f, 0.0f, 0.0f}, {kNaN, 1.0f, 0.0f}}, 1.0f), 0u);
    EXPECT_EQ(e.Tweens().MoveToAtSpeed(o, {1.0f, 0.0f, 0.0f}, kInf), 0u);
    EXPECT_EQ(e.Tweens().Value(o, 0.0f, kNaN, 1.0f, {}), 0u);
    EXPECT_NE(e.Tweens().MoveTo(o, {1.0f, 0.0f, 0.0f}, 1.0f), 0u);
    // The valid tween lasts 60 steps of 1/60 s; ten more leave room for rounding, after which the
    // object must rest exactly on the target.
    for (int i = 0; i < 70; ++i) e.Step();
    EXPECT_EQ(o.Position(), glm::vec3(1.0f, 0.0f, 0.0f));
}
