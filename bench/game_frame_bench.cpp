// One whole game frame: two chains of 150 linked balls rolling along long paths with the game's ball
// templates (shadows, shine, triggers), a shot in flight, the contact pass with the chain rules answering
// every contact, the heads' speed eases and explosion bursts coming and going. BM_GameFrame is one
// Engine::Step of that board.
#include <benchmark/benchmark.h>

#include "chain/game_state.h"
#include "chain/paths.h"
#include "chain/sphere.h"
#include "chain/sphere_controller.h"
#include "engine/engine.h"
#include "scenes/mono_utils.h"

namespace {

constexpr int kBallsPerChain = 150;
constexpr int kFramesPerDirection = 3000;  // the chains roll back and forth so a long run never ends
constexpr int kBurstEvery = 30;            // frames between explosion bursts
constexpr int kBurstsAtOnce = 3;
constexpr float kShotRowY = -6.3f;         // the shot crosses below the chains and comes round again
constexpr float kShotTurnX = 4.0f;

// A zig-zag of long rows: about 120 units of path.
PathNodes ZigZag(float x0) {
    PathNodes nodes;
    for (int row = 0; row < 12; ++row) {
        const float y = 6.0f - static_cast<float>(row);
        nodes.push_back({row % 2 == 0 ? x0 : x0 + 10.0f, y, 0.0f});
        nodes.push_back({row % 2 == 0 ? x0 + 10.0f : x0, y, 0.0f});
    }
    return nodes;
}

struct Board {
    engine::Engine engine{5};
    std::vector<SphereController*> chains;
    std::vector<Sphere*> heads;
    Sphere* shot = nullptr;

    Board() {
        GameState::Init();
        Attacks level;
        level.numPaths = 2;
        level.paths = {ZigZag(-5.0f), ZigZag(-4.5f)};
        SphereController::attacks = level;
        scenes::MakeMonoUtils(engine);
        engine::GameObject& holder = engine.CreateObject("SphereControllers");
        for (int i = 0; i < 2; ++i)
            chains.push_back(&holder.AddComponentWith<SphereController>([i](SphereController& c) { c.index = i; }));
        engine.Step();  // set-up: path set made, spawner waiting
        for (SphereController* chain : chains) {
            for (int k = 0; k < kBallsPerChain; ++k) chain->Spawn(k == 0);
            const Waypoints w = chain->waypoints();
            for (int k = 0; k < kBallsPerChain; ++k) {
                Sphere* s = chain->At(k);
                int index = 0;
                const float arc = 1.0f + Sphere::SPACING * static_cast<float>(kBallsPerChain - k);
                s->gameObject().SetPosition(*PathGeometry::GetPosition(w, w[0], 0, PathGeometry::AHEAD, arc, index));
                s->pathIndex = index;
            }
            heads.push_back(chain->At(0));
        }
        shot = SphereController::Spawn(Sphere::Type::Sphere2);
        shot->gameObject().SetPosition({-kShotTurnX, kShotRowY, 0.0f});
        shot->flyingDirection = {1.0f, 0.0f, 0.0f};
        shot->Fly();
        engine.Step();  // every ball's start
        for (Sphere* head : heads) {
            head->tweeningTo = 0.5f;
            head->ChangeSpeedValue(0.6f, 0.5f, 1e6f);  // an entry ease that outlasts the run
        }
    }

    void Tick(int64_t frame) {
        if (frame % kFramesPerDirection == 0)
            for (Sphere* head : heads) head->SetDirection(-head->direction());
        // The shot keeps flying: back and forth along its row, touching nothing.
        const glm::vec3 at = shot->position();
        if (std::abs(at.x) > kShotTurnX) shot->flyingDirection.x = at.x > 0 ? -1.0f : 1.0f;
        if (frame % kBurstEvery != 0) return;
        MonoUtils& m = *MonoUtils::instance;
        for (int i = 0; i < kBurstsAtOnce; ++i) {
            engine::GameObject* burst = MonoUtils::Make(m.sphereExplosionColors[static_cast<size_t>(i)], engine);
            burst->SetPosition(chains[0]->At(40 + 10 * i)->position());
        }
    }
};

void BM_GameFrame(benchmark::State& state) {
    Board board;
    int64_t frame = 0;
    for (auto _ : state) {
        board.engine.Step();
        board.Tick(++frame);
    }
    state.counters["balls"] = static_cast<double>(board.chains[0]->spheres.size() + board.chains[1]->spheres.size());
    state.counters["contacts"] = static_cast<double>(board.engine.Contacts().ContactCount());
    state.counters["tweens"] = static_cast<double>(board.engine.Tweens().Count());
}
BENCHMARK(BM_GameFrame)->Unit(benchmark::kMicrosecond)->Repetitions(9)->ReportAggregatesOnly(true);

}  // namespace
