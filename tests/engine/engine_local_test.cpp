// Class-wide values per engine: two engines on one thread never see each other's values, a scene load starts
// the scene-scoped ones, the clock and the random numbers afresh, and run-scoped values survive it.
#include <gtest/gtest.h>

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

TEST(EngineLocal, WhenTheCurrentEngineGoesAnotherLiveOneIsCurrent) {
    Engine first;
    {
        Engine second;
        EXPECT_EQ(Engine::Current(), &second);
    }
    EXPECT_EQ(Engine::Current(), &first);
}
