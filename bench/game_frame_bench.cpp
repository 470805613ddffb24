// One whole game frame: two chains of 150 linked balls rolling along long paths with the game's ball
// templates (shadows, shine, triggers), a shot in flight, the contact pass with the chain rules answering
// every contact, the heads' speed eases and explosion bursts coming and going. BM_GameFrame is one
// Engine::Step of that board.
#include <benchmark/benchmark.h>

#include "chain_board.h"

namespace {

constexpr int kBurstEvery = 30;            // frames between explosion bursts
constexpr int kBurstsAtOnce = 3;
constexpr float kShotRowY = -6.3f;         // the shot crosses below the chains and comes round again
constexpr float kShotTurnX = 4.0f;

struct Board : benchboard::ChainBoard {
    Sphere* shot = nullptr;

    Board() {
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
        FlipDirectionEvery(frame);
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
