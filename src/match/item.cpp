// Items: hit by a shot, they load a special ball into the cannon, push back or stop the chains, start a bomb
// rain or send coin sparks flying.
#include "match/item.h"

#include <algorithm>
#include <glm/geometric.hpp>

#include "chain/board.h"
#include "chain/mono_utils.h"
#include "chain/sphere.h"
#include "chain/sphere_controller.h"
#include "engine/contacts.h"
#include "engine/engine.h"
#include "engine/templates.h"
#include "match/combo_controller.h"
#include "match/main_controller.h"
#include "match/spawn_and_move_objects.h"
#include "shooter/ball_shooter.h"

namespace {

BallShooter* Shooter(const engine::Component& part) { return Board::Of(part).Find<BallShooter>(); }

}  // namespace

void Item::Start() {
    bornAt_ = Time().time;
    // Update and DoTask cancel this timer by its name, so the string must stay the same in all of
    // them.
    Invoke("MyDestroy", LIFE_TIME, [this] { MyDestroy(); });
}

void Item::Update() {
    if (used_) return;
    if (Board::Of(*this).ClockHeld()) {
        // Moving the birth time along with the clock keeps Age() still. An item held at age 4 for
        // 3 seconds is still 4 old, and on release it is timed for the remaining 6.
        bornAt_ += static_cast<double>(Time().deltaTime);
        if (!lifeHeld_) CancelInvoke("MyDestroy");
        lifeHeld_ = true;
    } else if (lifeHeld_) {
        lifeHeld_ = false;
        Invoke("MyDestroy", std::max(0.0, static_cast<double>(LIFE_TIME) - static_cast<double>(Age())),
               [this] { MyDestroy(); });
    }
}

float Item::Age() const { return static_cast<float>(Time().time - bornAt_); }

bool Item::IsShot(const Sphere& ball) {
    using Status = Sphere::Status;
    if (ball.status == Status::Flying) return true;
    const bool blownUp = ball.status == Status::Exploding || ball.status == Status::Destroyed;
    return blownUp && !ball.controller && ball.flyingDirection != glm::vec3(0.0f);
}

void Item::OnTriggerEnter(engine::Collider& other) {
    if (used_ || other.gameObject().tag != "Sphere") return;
    Sphere* ball = other.GetComponent<Sphere>();
    if (!ball || !IsShot(*ball)) return;
    // Must be set before DoTask, which reads it to remove the shot.
    flyingSphere = ball;
    DoTask();
}

// One shot, one effect: the item stops taking contacts at once and is gone a moment later.
void Item::DoTask() {
    used_ = true;
    CancelInvoke("MyDestroy");
    if (auto* trigger = GetComponent<engine::Collider>()) trigger->SetEnabled(false);
    // The delay keeps the object for the rest of the calling override, which still uses this
    // item's board and position.
    engine().Destroy(gameObject(), VANISH_TIME);
    Sphere* ball = flyingSphere.get();
    // A ball blown up by its own reaction is already on its way out, so only one still flying is
    // destroyed here.
    if (ball && ball->status == Sphere::Status::Flying) ball->MyDestroy();
}

void Item::MyDestroy() { engine().Destroy(gameObject()); }

// The base uses up the shot before the shooter gets its special ball. With no shooter on the board
// the item is spent without effect.
void ItemArrow::DoTask() {
    Item::DoTask();
    if (BallShooter* s = Shooter(*this)) s->CreateArrow();
}

void ItemLaser::DoTask() {
    Item::DoTask();
    if (BallShooter* s = Shooter(*this)) s->CreateLaser();
}

void ItemBomb::DoTask() {
    Item::DoTask();
    if (BallShooter* s = Shooter(*this)) s->CreateBomb();
}

void ItemColor::DoTask() {
    Item::DoTask();
    if (BallShooter* s = Shooter(*this)) s->CreateColor();
}

void ItemMultiColor::DoTask() {
    Item::DoTask();
    if (BallShooter* s = Shooter(*this)) s->CreateMultiColors();
}

void ItemBackward::DoTask() {
    Item::DoTask();
    SphereController::Backward(Board::Of(*this));
    // The base has removed the shot and nothing is loaded into the cannon here, so the flight is
    // ended explicitly; the items that load a ball make no such call.
    Board::Of(*this).gameState.EndFlying();
}

void ItemPause::DoTask() {
    Item::DoTask();
    SphereController::Pause(Board::Of(*this));
    Board::Of(*this).gameState.EndFlying();
}

void ItemRainBomb::DoTask() {
    Item::DoTask();
    Board::Of(*this).gameState.EndFlying();
    if (MonoUtils::instance) MonoUtils::instance->RainBomb();
}

std::vector<glm::vec3> ItemCoin::SparkWaypoints(const glm::vec3& from, const glm::vec3& to) {
    const glm::vec3 lift{0.0f, 0.0f, SPARK_LIFT};
    const glm::vec3 plus = ComboController::GetMiddlePoint(from, to, BEND_OFFSET);
    const glm::vec3 minus = ComboController::GetMiddlePoint(from, to, -BEND_OFFSET);
    const glm::vec3 bend = glm::length(plus) < glm::length(minus) ? plus : minus;
    // Unlike the combo's sparks, the whole path is lifted, not just the bend: from (2,0,0) to
    // (2,4,0) gives (2,0,-1), (1.5,2,-1) and (2,4,-1).
    return {from - lift, bend - lift, to - lift};
}

void ItemCoin::DoTask() {
    Item::DoTask();
    const MonoUtils* registry = MonoUtils::instance;
    MainController* match = Board::Of(*this).Find<MainController>();
    // The trail sits on the match controller's object, as the item itself goes after VANISH_TIME.
    // ComboController takes its trail from that object too, so the waypoints are set anew before
    // the run.
    SpawnAndMoveObjects* trail = match ? match->GetComponent<SpawnAndMoveObjects>() : nullptr;
    if (registry && registry->coinMoveTarget && trail) {
        trail->waypoints = SparkWaypoints(gameObject().Position(), registry->coinMoveTarget->Position());
        trail->Run(engine::MakerOf(templates::kCoinSpark));
    }
    // Kept outside the test, so the flight ends even when there is no target or trail for the
    // sparks.
    Board::Of(*this).gameState.EndFlying();
}
