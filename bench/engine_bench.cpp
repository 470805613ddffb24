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
        // Every ball moves a little, as chain balls do.
        t += 0.01f;
        for (size_t i = 0; i < balls.size(); ++i) balls[i]->localPosition.x += (i % 2 ? 0.01f : -0.01f) * std::sin(t);
        e.Contacts().Step();
    }
    state.counters["contacts"] = static_cast<double>(e.Contacts().ContactCount());
}
BENCHMARK(BM_ContactPass600Circles);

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
