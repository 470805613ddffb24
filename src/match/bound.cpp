/*
 * Ends the flight of a shot ball that leaves the field, using a volume wide enough that the ball
 * is off the canvas before it goes.
 */
#include "match/bound.h"

#include "chain/board.h"
#include "chain/sphere.h"
#include "engine/contacts.h"
#include "engine/engine.h"

void Bound::OnTriggerExit(engine::Collider& other) {
    Sphere* ball = other.gameObject().GetComponent<Sphere>();
    // Anything but a ball still in flight is ignored, since EndFlying must answer to a shot.
    if (!ball || ball->status != Sphere::Status::Flying) return;
    ball->MyDestroy();
    Board::Of(*this).gameState.EndFlying();
}

Bound& Bound::Create(engine::Engine& engine) {
    engine::GameObject& o = engine.CreateObject("Bound");
    const float margin = 2 * Sphere::RADIUS;
    o.AddComponent<engine::BoxCollider>(
        glm::vec2{engine::kWorldHalfWidth * 2 + 2 * margin, engine::kWorldHalfHeight * 2 + 2 * margin});
    return o.AddComponent<Bound>();
}
