/*
 * Ends a missed shot: when a flying ball leaves the box, it is destroyed and the flying state is
 * ended.
 */
#include "match/bound.h"

#include "chain/game_state.h"
#include "chain/sphere.h"
#include "engine/contacts.h"
#include "engine/engine.h"

void Bound::OnTriggerExit(engine::Collider& other) {
    Sphere* ball = other.gameObject().GetComponent<Sphere>();
    // Balls in other states may cross the edge untouched, so EndFlying runs here only for a shot.
    if (!ball || ball->status != Sphere::Status::Flying) return;
    ball->MyDestroy();
    GameState::EndFlying();
}

Bound& Bound::Create(engine::Engine& engine) {
    engine::GameObject& o = engine.CreateObject("Bound");
    const float margin = 2 * Sphere::RADIUS;
    o.AddComponent<engine::BoxCollider>(
        glm::vec2{engine::kWorldHalfWidth * 2 + 2 * margin, engine::kWorldHalfHeight * 2 + 2 * margin});
    return o.AddComponent<Bound>();
}
