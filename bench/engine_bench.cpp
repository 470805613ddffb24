// Engine costs per step: the contact pass with many circle colliders, a step with many idle components, and a
// step of many short-lived objects each running a tween and a timed sequence.
#include <benchmark/benchmark.h>

#include "engine/contacts.h"
#include "engine/engine.h"
#include "engine/renderers.h"
#include "engine/tween.h"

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

// An object as the effects and hazards make them: a picture, a trigger, a component waiting on a timed
// sequence, a tween that starts again when it ends and a speed-like value tween that is stopped and restarted
// every few steps, by its id. Objects live a second or two: every step some go and as many new ones come.
struct Blinker : engine::Component {
    engine::TweenId ease = 0;
    int stepsToRestart = 0;

    void Start() override {
        StartSequence(Blink());
        Pulse();
        Restart();
    }
    void Update() override {
        if (--stepsToRestart > 0) return;
        Restart();
    }
    void Pulse() {
        engine::TweenOptions options;
        options.ease = engine::Ease::OutQuad;
        options.onComplete = [this] { Pulse(); };
        engine().Tweens().ScaleTo(gameObject(), glm::vec3(Rand().Range(0.5f, 1.5f)), Rand().Range(0.1f, 0.6f),
                                  std::move(options));
    }
    void Restart() {
        engine().Tweens().Stop(ease);
        engine::TweenOptions options;
        options.onUpdate = [this](float v) { value = v; };
        ease = engine().Tweens().Value(gameObject(), 0.0f, 1.0f, 2.0f, std::move(options));
        stepsToRestart = Rand().Range(5, 30);
    }
    engine::Sequence Blink() {
        for (;;) {
            co_await engine::WaitSeconds{static_cast<double>(Rand().Range(0.05f, 0.3f))};
            if (auto* sprite = GetComponent<engine::SpriteRenderer>()) sprite->color.a = 1.0f - sprite->color.a;
        }
    }
    float value = 0;
};

// Strewn over as many screens as 200 of them take one, so the triggers touch as often whatever their number.
engine::GameObject& MakeBlinker(engine::Engine& e, size_t live) {
    engine::GameObject& o = e.CreateObject("blinker");
    const float screens = static_cast<float>(live) / 200.0f;
    o.localPosition = {e.Rand().Range(-3.4f, 3.4f), e.Rand().Range(-6.0f, 6.0f) * screens, 0};
    o.AddComponent<engine::SpriteRenderer>(engine::kNoPicture, glm::vec2{0.5f, 0.5f});
    o.AddComponent<engine::CircleCollider>(0.2f);
    o.AddComponent<Blinker>();
    e.Destroy(o, static_cast<double>(e.Rand().Range(1.0f, 2.0f)));
    return o;
}

// The argument is the objects alive at once (each with two tweens); the step's cost per object should not
// grow with it.
void BM_StepWithTweeningObjects(benchmark::State& state) {
    engine::Engine e(3);
    const size_t live = static_cast<size_t>(state.range(0));
    for (size_t i = 0; i < live; ++i) MakeBlinker(e, live);
    e.Step();
    for (auto _ : state) {
        while (e.ObjectCount() < live) MakeBlinker(e, live);
        e.Step();
    }
    state.counters["objects"] = static_cast<double>(e.ObjectCount());
    state.counters["tweens"] = static_cast<double>(e.Tweens().Count());
    state.counters["contacts"] = static_cast<double>(e.Contacts().ContactCount());
    state.counters["perObject"] = benchmark::Counter(static_cast<double>(live),
                                                     benchmark::Counter::kIsIterationInvariantRate |
                                                         benchmark::Counter::kInvert);
}
BENCHMARK(BM_StepWithTweeningObjects)
    ->Arg(200)->Arg(1000)->Arg(5000)
    ->Unit(benchmark::kMicrosecond)->Repetitions(5)->ReportAggregatesOnly(true);

}  // namespace
