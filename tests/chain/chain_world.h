// A headless world for chain tests: an engine, the scene's registry object (the bomb rain), one chain
// controller on a level record, and counters for what the chain reports outward. Balls and effects are the
// game's own templates, made by name.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "chain/board.h"
#include "chain/khien_ball.h"
#include "chain/paths.h"
#include "chain/sphere.h"
#include "chain/sphere_controller.h"
#include "engine/contacts.h"
#include "engine/engine.h"
#include "scenes/mono_utils.h"

namespace chaintest {

inline constexpr float kDt = 1.0f / 60.0f;

// The effect numbers the chain must play, written out rather than taken from the chain's own constants, so a
// wrong number there is caught.
namespace sound {
inline constexpr int kHit = 1;
inline constexpr int kExplosion = 2;
inline constexpr int kMatch = 3;
inline constexpr int kMoveBack = 5;
inline constexpr int kPause = 6;
inline constexpr int kChangeColor = 9;
inline constexpr int kBomtime = 30;
}  // namespace sound

// A level record with one path through `nodes` and the given waves.
inline Attacks Level(std::vector<glm::vec3> nodes, std::vector<Attack> waves = {}) {
    Attacks a;
    a.paths = {std::move(nodes)};
    a.attacks = std::move(waves);
    return a;
}

inline Attack Listed(std::string codes) {
    Attack wave;
    wave.listBalls = std::move(codes);
    return wave;
}

struct ChainWorld {
    engine::Engine engine;
    MonoUtils* registry = nullptr;
    SphereController* controller = nullptr;
    int fallen = 0;
    std::vector<int> completedPaths;
    std::vector<std::pair<glm::vec3, int>> compliments;
    std::vector<float> completeTimes;
    std::vector<int> scores;     // AddScore points
    std::vector<int> runScores;  // AddRunScore balls
    int runCompliments = 0;
    int updateBalls = 0;
    std::vector<int> sounds;
    int blackRuns = 0;    // BlackRunExploded
    int iceBroken = 0;    // IceLayerBroken
    int ghostsShot = 0;   // GhostDestroyed

    explicit ChainWorld(const Attacks& level, uint64_t seed = 11, int path = 0) : engine(seed) {
        ::Board::Of(engine).gameState.Init();
        ::Board::Of(engine).attacks = level;
        registry = &scenes::MakeMonoUtils(engine);
        BoardEvents& events = BoardEvents::Of(engine);
        events.Listen<BallFell>([this](const BallFell&) { ++fallen; });
        events.Listen<PathCleared>([this](const PathCleared& e) { completedPaths.push_back(e.path); });
        events.Listen<CompletionBonusPaid>(
            [this](const CompletionBonusPaid& e) { compliments.emplace_back(e.position, e.points); });
        events.Listen<CompletionBonusStarted>(
            [this](const CompletionBonusStarted& e) { completeTimes.push_back(e.until); });
        events.Listen<PointsScored>([this](const PointsScored& e) { scores.push_back(e.points); });
        events.Listen<RunExploded>([this](const RunExploded& e) {
            ++updateBalls;
            runScores.push_back(static_cast<int>(e.balls.size()));
            ++runCompliments;
        });
        events.Listen<ChainSoundPlayed>([this](const ChainSoundPlayed& e) { sounds.push_back(e.effect); });
        events.Listen<BlackRunExploded>([this](const BlackRunExploded&) { ++blackRuns; });
        events.Listen<IceLayerBroken>([this](const IceLayerBroken&) { ++iceBroken; });
        events.Listen<GhostDestroyed>([this](const GhostDestroyed&) { ++ghostsShot; });
        controller = &engine.CreateObject("Chain").AddComponentWith<SphereController>(
            [path](SphereController& c) { c.index = path; });
        engine.Step();  // set-up: backdrop, path set, spawner started
    }

    Waypoints W() const { return controller->waypoints(); }
    // Replaces the smoothed path by an exact polyline.
    void SetWaypoints(std::vector<glm::vec3> w) {
        Board::Of(engine).Find<Paths>()->SetWaypoints(controller->index, std::move(w));
    }

    void Steps(int n) {
        for (int i = 0; i < n; ++i) engine.Step();
    }
    void RunUntil(double time) {
        while (engine.Clock().time + 1e-9 < time) engine.Step();
    }

    // Puts a ball `arc` along the path from the entrance.
    static void Place(Sphere& s, float arc) {
        const Waypoints w = s.waypoints();
        int index = 0;
        const auto p = PathGeometry::GetPosition(w, w[0], 0, PathGeometry::AHEAD, arc, index);
        s.gameObject().SetPosition(*p);
        s.pathIndex = index;
    }

    // One segment of `types`, front first, its front ball `frontArc` along the path; started, so its head
    // rolls at the level's speed from the next step on.
    std::vector<Sphere*> Segment(const std::vector<Sphere::Type>& types, float frontArc) {
        std::vector<Sphere*> made;
        for (size_t i = 0; i < types.size(); ++i) {
            Sphere* s = controller->Spawn(i == 0, types[i]);
            Place(*s, frontArc - Sphere::SPACING * static_cast<float>(i));
            made.push_back(s);
        }
        return made;
    }

    // A shot of kind `type` leaving `from` along `direction` (unit length: 12 units per second).
    Sphere& Shoot(Sphere::Type type, const glm::vec3& from, const glm::vec3& direction) {
        Sphere* shot = SphereController::Spawn(::Board::Of(engine), type);
        shot->gameObject().SetPosition(from);
        shot->flyingDirection = direction;
        shot->Fly();
        return *shot;
    }

    // Steps until `done` holds, at most `limit` steps; false when it never did.
    template <class Pred>
    bool StepUntil(Pred done, int limit = 600) {
        for (int i = 0; i < limit; ++i) {
            if (done()) return true;
            engine.Step();
        }
        return done();
    }

    std::vector<Sphere::Type> Types() const {
        std::vector<Sphere::Type> out;
        for (const auto& s : controller->spheres) out.push_back(s->type);
        return out;
    }
};

}  // namespace chaintest
