// The field boundary frees the shooter when a shot misses everything.
#include <gtest/gtest.h>

#include "chain/board.h"
#include "chain/sphere.h"
#include "engine/contacts.h"
#include "engine/engine.h"
#include "match/bound.h"

// Sends a flying ball and a merely moving one, both with colliders and physics bodies, in opposite
// directions and steps the engine until the flying one is freed. The outcome is read through Refs,
// which turn false once their object is gone. BeginFlying puts the board in its in-flight state
// first, so the final IsNormal check shows that the removal ended it.
TEST(Bound, AShotLeavingTheFieldIsRemovedAndTheBoardIsCalmAgain) {
    engine::Engine e;
    Board::Of(e).gameState.Init();
    Bound::Create(e);
    engine::GameObject& shot = e.CreateObject("shot");
    shot.tag = "Sphere";
    shot.AddComponent<engine::CircleCollider>(Sphere::RADIUS);
    auto& ball = shot.AddComponent<Sphere>();
    ball.status = Sphere::Status::Flying;
    Board::Of(e).gameState.BeginFlying();
    auto& body = shot.AddComponent<engine::PhysicsBody>();
    body.velocity = {0, 12, 0};
    engine::Ref<engine::GameObject> ref(shot);

    engine::GameObject& parked = e.CreateObject("parked");  // a ball leaving that is not flying is left alone
    parked.AddComponent<engine::CircleCollider>(Sphere::RADIUS);
    parked.AddComponent<Sphere>().status = Sphere::Status::Moving;
    parked.AddComponent<engine::PhysicsBody>().velocity = {0, -12, 0};
    engine::Ref<engine::GameObject> parkedRef(parked);

    for (int i = 0; i < 40 && ref; ++i) e.Step();
    EXPECT_FALSE(ref);
    EXPECT_TRUE(Board::Of(e).gameState.IsNormal());
    EXPECT_TRUE(parkedRef);
}
