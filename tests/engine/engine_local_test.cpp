// Class-wide values per engine: two engines (on one thread or two) never see each other's values, a scene load
// starts the scene-scoped ones, the clock and the random numbers afresh, and run-scoped values survive it; the
// current engine is the one whose entry point runs, and an engine is used only on its own thread.
#include <gtest/gtest.h>

#include <any>
#include <functional>
#include <latch>
#include <memory>
#include <thread>
#include <vector>

#include "engine/engine.h"
#include "engine/engine_local.h"
#include "engine/instance.h"
#include "engine/sequence.h"

using namespace engine;

namespace {

struct Counters {
    static inline SceneLocal<int> steps{0};
    static inline SceneLocal<std::vector<int>> seen;
    static inline RunLocal<int> loads{0};
};

// Counts its engine's steps in a class-wide value and remembers a random draw of each step.
struct Counter : Component, HasInstance<Counter> {
    void Awake() override { ClaimInstance(this); }
    void Update() override {
        ++Counters::steps;
        Counters::seen->push_back(Rand().Range(0, 1000));
    }
};

void BuildCounting(Engine& e) {
    ++Counters::loads;
    e.CreateObject("counter").AddComponent<Counter>();
}

// Kept across scene loads; wakes 1 s after it started, whatever the loads in between.
struct Sleeper : Component {
    double wokeAt = -1;
    void Start() override { StartSequence(Sleep()); }
    Sequence Sleep() {
        co_await WaitSeconds{1.0};
        wokeAt = Time().time;
    }
};

}  // namespace

TEST(EngineLocal, TwoEnginesSteppedInTurnOnOneThreadKeepTheirOwnValues) {
    Engine a(1), b(2);
    a.RegisterScene(0, "counting", BuildCounting);
    b.RegisterScene(0, "counting", BuildCounting);
    a.LoadScene(0);
    b.LoadScene(0);
    for (int i = 0; i < 5; ++i) {
        a.Step();
        b.Step();
        b.Step();
    }
    a.MakeCurrent();
    EXPECT_EQ(Counters::steps, 5);
    const std::vector<int> seenA = Counters::seen;
    Counter* counterA = Counter::instance;
    b.MakeCurrent();
    EXPECT_EQ(Counters::steps, 10);
    EXPECT_NE(Counter::instance.get(), counterA);

    // Each alone, from the same seed: the same draws as when stepped in turn with the other.
    Engine alone(1);
    alone.RegisterScene(0, "counting", BuildCounting);
    alone.LoadScene(0);
    for (int i = 0; i < 5; ++i) alone.Step();
    EXPECT_EQ(Counters::seen.get(), seenA);
}

TEST(EngineLocal, ASceneLoadStartsSceneValuesClockAndRandomsAfreshAndKeepsRunValues) {
    Engine e(7);
    e.RegisterScene(0, "counting", BuildCounting);
    e.LoadScene(0);
    for (int i = 0; i < 30; ++i) e.Step();
    const std::vector<int> firstScene = Counters::seen;
    ASSERT_EQ(Counters::steps, 30);

    e.LoadScene(0);
    EXPECT_EQ(Counters::steps, 0);
    EXPECT_TRUE(Counters::seen->empty());
    EXPECT_EQ(Counters::loads, 2);
    EXPECT_EQ(e.Clock().time, 0.0);
    EXPECT_EQ(e.Clock().frameCount, 0);
    for (int i = 0; i < 30; ++i) e.Step();
    EXPECT_EQ(Counters::seen.get(), firstScene) << "the second scene draws what the first drew";
}

TEST(EngineLocal, AWaitOfAnObjectKeptAcrossALoadKeepsItsDistance) {
    Engine e;
    e.RegisterScene(0, "counting", BuildCounting);
    GameObject& kept = e.CreateObject("kept");
    e.DontDestroyOnLoad(kept);
    Sleeper& sleeper = kept.AddComponent<Sleeper>();
    for (int i = 0; i < 30; ++i) e.Step();  // it started in the first step: 29 steps of its second are gone
    e.LoadScene(0);
    for (int i = 0; i < 30; ++i) e.Step();
    EXPECT_LT(sleeper.wokeAt, 0.0);
    e.Step();
    EXPECT_NEAR(sleeper.wokeAt, 31.0 / 60.0, 1e-6) << "60 steps after it started, on the new scene's clock";
}

TEST(EngineLocal, AnEngineGoingGivesBackTheOneBeforeItWhateverTheOrder) {
    auto first = std::make_unique<Engine>(1);
    auto second = std::make_unique<Engine>(2);
    auto third = std::make_unique<Engine>(3);
    EXPECT_EQ(Engine::Current(), third.get());
    second.reset();  // out of order: the newest stays current
    EXPECT_EQ(Engine::Current(), third.get());
    third.reset();
    EXPECT_EQ(Engine::Current(), first.get()) << "the one before, not a dangling pointer";
    first.reset();
    EXPECT_EQ(Engine::Current(), nullptr);
}

// Reads the engine current while it is woken, steps, draws and hears of a pause.
struct CurrentProbe : Component {
    std::vector<Engine*> seen;
    void Awake() override { seen.push_back(Engine::Current()); }
    void Update() override { seen.push_back(Engine::Current()); }
    void OnApplicationPause(bool) override { seen.push_back(Engine::Current()); }
};

TEST(EngineLocal, EveryEntryPointRunsWithItsEngineCurrentAndGivesThePreviousOneBack) {
    Engine other(1);
    Engine e(2);
    CurrentProbe& probe = e.CreateObject("probe").AddComponent<CurrentProbe>();
    other.MakeCurrent();
    e.Step();
    EXPECT_EQ(Engine::Current(), &other);
    e.NotifyApplicationPause(true);
    EXPECT_EQ(Engine::Current(), &other);
    ASSERT_EQ(probe.seen.size(), 3u);  // woken, one update, the pause
    for (Engine* seen : probe.seen) EXPECT_EQ(seen, &e);
    e.RegisterScene(0, "counting", BuildCounting);
    e.LoadScene(0);
    EXPECT_EQ(Engine::Current(), &other);
    EXPECT_NE(Counter::instance.In(e.Locals()), nullptr) << "the scene was built with its engine current";
    EXPECT_EQ(Counter::instance.In(other.Locals()), nullptr);
}

// Two engines on two threads, each stepping its own scene and reading its own values; the one made first is
// destroyed last, after the other thread has finished, and each thread ends with no engine current.
TEST(EngineLocal, TwoEnginesOnTwoThreadsKeepTheirOwnValuesAndGoInAnyOrder) {
    struct Seen {
        int steps = -1;
        int loads = -1;
        Counter* instance = nullptr;
        Engine* currentAfter = reinterpret_cast<Engine*>(1);
    };
    auto run = [](uint64_t seed, int steps, std::latch& bothMade, std::latch& firstGone, bool waitForFirst,
                  Seen& seen) {
        auto e = std::make_unique<Engine>(seed);
        e->RegisterScene(0, "counting", BuildCounting);
        e->LoadScene(0);
        bothMade.arrive_and_wait();
        for (int i = 0; i < steps; ++i) e->Step();
        if (waitForFirst) firstGone.wait();
        seen.steps = Counters::steps;
        seen.loads = Counters::loads;
        seen.instance = Counter::instance;
        e.reset();
        if (!waitForFirst) firstGone.count_down();
        seen.currentAfter = Engine::Current();
    };
    std::latch bothMade(2), firstGone(1);
    Seen a, b;
    {
        std::jthread ta(run, 1, 40, std::ref(bothMade), std::ref(firstGone), true, std::ref(a));
        std::jthread tb(run, 2, 15, std::ref(bothMade), std::ref(firstGone), false, std::ref(b));
    }
    EXPECT_EQ(a.steps, 40);
    EXPECT_EQ(b.steps, 15);
    EXPECT_EQ(a.loads, 1);
    EXPECT_EQ(b.loads, 1);
    EXPECT_NE(a.instance, nullptr);
    EXPECT_NE(b.instance, nullptr);
    EXPECT_NE(a.instance, b.instance);
    EXPECT_EQ(a.currentAfter, nullptr);
    EXPECT_EQ(b.currentAfter, nullptr);
    EXPECT_EQ(Engine::Current(), nullptr) << "nothing leaks onto the test's own thread";
}

TEST(EngineLocalDeathTest, AnEngineUsedOnAnotherThreadStopsWithAClearMessage) {
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    EXPECT_DEATH(
        {
            Engine e;
            std::thread([&] { e.Step(); }).join();
        },
        "engine: used on thread .* but made on thread");
}

TEST(EngineLocalDeathTest, AValueReadWithNoEngineStopsWithAClearMessage) {
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    EXPECT_DEATH(std::thread([] { ++Counters::steps; }).join(), "a class-wide value was read on a thread with no engine");
}

TEST(EngineLocal, ATestStandInHoldsValuesWithNoEngine) {
    std::thread([] {
        {
            const TestStandIn values;
            Counters::steps = 4;
            EXPECT_EQ(Counters::steps, 4);
        }
        const TestStandIn fresh;
        EXPECT_EQ(Counters::steps, 0);
    }).join();
}

TEST(EngineScenes, ABuilderHearsWhatItsLoadWasGivenAtOnceOrAtTheEndOfAStep) {
    Engine e;
    std::vector<int> heard;
    e.RegisterScene(0, "given", [&](Engine&, const std::any& argument) {
        const int* n = std::any_cast<int>(&argument);
        heard.push_back(n ? *n : -1);
    });
    e.LoadScene(0, 7);
    e.LoadScene(0);  // by its index alone: nothing given
    struct Loader : Component {
        void Update() override {
            if (!done) engine().LoadScene(0, 9);
            done = true;
        }
        bool done = false;
    };
    GameObject& kept = e.CreateObject("kept");
    e.DontDestroyOnLoad(kept);
    kept.AddComponent<Loader>();
    e.Step();
    EXPECT_EQ(heard, (std::vector<int>{7, -1, 9}));
}
