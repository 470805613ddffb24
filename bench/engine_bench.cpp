// Engine costs per step: the contact pass with many circle colliders, and a step with many idle components.
#include <benchmark/benchmark.h>

#include "engine/contacts.h"
#include "engine/engine.h"

namespace {

struct Idle : engine::Component {
    void Update() override {}
};

void BM_ContactPass600Circles(benchmark::State& state) {
    engine::Engine e(3);
    engine::Random r(5);
    std::vector<engine::GameObject*> balls;
    for (int i = 0; i < 600; ++i) {
        auto& o = e.CreateObject("ball");
        o.localPosition = {r.Range(-3.4f, 3.4f), r.Range(-6.0f, 6.0f), 0};
        o.AddComponent<engine::CircleCollider>(0.26f);
        balls.push_back(&o);
    }
    e.Step();
    float t = 0;
    for (auto _ : state) {
        // The worst case: 600 balls strewn over the screen, overlapping heavily, jostling against each other.
        t += 0.01f;
        for (size_t i = 0; i < balls.size(); ++i) balls[i]->localPosition.x += (i % 2 ? 0.01f : -0.01f) * std::sin(t);
        e.Contacts().Step();
    }
    state.counters["contacts"] = static_cast<double>(e.Contacts().ContactCount());
    state.counters["events"] = static_cast<double>(e.Contacts().BegunCount() + e.Contacts().EndedCount());
}
BENCHMARK(BM_ContactPass600Circles);

// The game's case: 600 balls in touching chains (0.52 apart) on serpentine rows, all rolling forward, and a
// few shots flying across them.
void BM_ContactPass600ChainBalls(benchmark::State& state) {
    engine::Engine e(3);
    std::vector<engine::GameObject*> balls;
    for (int i = 0; i < 600; ++i) {
        auto& o = e.CreateObject("ball");
        const int row = i / 13, col = i % 13;
        o.localPosition = {-3.12f + 0.52f * (row % 2 ? 12 - col : col), -6.0f + 0.7f * row, 0};
        o.AddComponent<engine::CircleCollider>(0.26f);
        balls.push_back(&o);
    }
    std::vector<engine::GameObject*> shots;
    for (int i = 0; i < 6; ++i) {
        auto& o = e.CreateObject("shot");
        o.localPosition = {-3.0f + i, -6.0f, 0};
        o.AddComponent<engine::CircleCollider>(0.26f);
        shots.push_back(&o);
    }
    e.Step();
    for (auto _ : state) {
        for (auto* b : balls) b->localPosition.y += 0.001f;
        for (auto* s : shots) {
            s->localPosition.y += 0.2f;
            if (s->localPosition.y > 26) s->localPosition.y = -6;
        }
        e.Contacts().Step();
    }
    state.counters["contacts"] = static_cast<double>(e.Contacts().ContactCount());
    state.counters["events"] = static_cast<double>(e.Contacts().BegunCount() + e.Contacts().EndedCount());
}
BENCHMARK(BM_ContactPass600ChainBalls);

void BM_StepWith2000IdleComponents(benchmark::State& state) {
    engine::Engine e(3);
    for (int i = 0; i < 1000; ++i) {
        auto& o = e.CreateObject("idle");
        o.AddComponent<Idle>();
        o.AddComponent<Idle>();
    }
    e.Step();
    for (auto _ : state) e.Step();
}
BENCHMARK(BM_StepWith2000IdleComponents);

}  // namespace
