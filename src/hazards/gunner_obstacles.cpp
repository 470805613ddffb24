/*
 * Runs the obstacle spawners as one endless sequence in play time and moves the sideways
 * obstacles. Rhythm calls Spawn and then, one wait later, ShownLongEnough, which only the pop-up
 * spawner uses to take its copy away. The movers hold no link to their spawner: they look it up on
 * the board each frame and take its speed.
 */
#include "hazards/gunner_obstacles.h"

#include <glm/gtc/quaternion.hpp>

#include "chain/board.h"
#include "engine/clock.h"
#include "engine/engine.h"
#include "engine/random.h"
#include "hazards/play_clock.h"

namespace {

// The spawner its movers read (one read, for the board to answer later).
const HienThiConChanVornDiNgang* MoversSpawner(const engine::Component& c) {
    return Board::Of(c).Find<HienThiConChanVornDiNgang>();
}

engine::GameObject& SpawnAt(engine::Engine& e, const ObstacleSpawner::Maker& make, const glm::vec3& at) {
    engine::GameObject& copy = make(e);
    copy.SetPosition(at);
    copy.SetRotation(glm::quat(1.0f, 0.0f, 0.0f, 0.0f));
    return copy;
}

}  // namespace

void ObstacleSpawner::Start() { StartSequence(Rhythm()); }

engine::WaitUntil ObstacleSpawner::Wait(double seconds) const { return WaitInPlay(*this, seconds); }

// With ThoiGianHien at 3, obstacles come at 3, 9 and 15 seconds, and a pop-up one goes at 6, 12
// and 18.
engine::Sequence ObstacleSpawner::Rhythm() {
    co_await Wait(ThoiGianHien);
    for (;;) {
        Spawn();
        co_await Wait(ThoiGianHien);
        ShownLongEnough();
        co_await Wait(ThoiGianHien);
    }
}

void HienThiConChanVornDiNgang::Spawn() {
    if (VatChan) SpawnAt(engine(), VatChan, vitri);
}

void ConChanHienRa::Spawn() {
    if (!boss || vitri.empty()) return;
    const int points = vitri.size() < 3 ? static_cast<int>(vitri.size()) : 3;
    const glm::vec3 at = vitri[static_cast<size_t>(Rand().Range(0, points))];
    hove = &SpawnAt(engine(), boss, at);
}

void ConChanHienRa::ShownLongEnough() {
    if (hove) engine().Destroy(*hove);
}

void ConChanVornDiNgang::Update() {
    if (PlayHeld(engine())) return;
    const HienThiConChanVornDiNgang* spawner = MoversSpawner(*this);
    // With no spawner on the board a mover stays where it is.
    if (!spawner) return;
    speed = spawner->speed;
    engine::GameObject& o = gameObject();
    const glm::vec3 right = o.Rotation() * glm::vec3(1.0f, 0.0f, 0.0f);
    o.SetPosition(o.Position() + right * (Direction() * speed * Time().deltaTime));
    if (Beyond(o.Position().x)) engine().Destroy(o);
}
