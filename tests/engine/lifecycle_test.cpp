// Object and component lifecycle: hook order, deferred and delayed destruction, weak refs, instance pointers,
// scene loading with the persistent group.
#include <gtest/gtest.h>

#include <limits>
#include <string>
#include <vector>

#include "engine/engine.h"
#include "engine/instance.h"
#include "engine/renderers.h"

using namespace engine;

namespace {
// Drives an Engine by hand and checks what it did to objects, components, scenes, transforms and
// input. Probe components append their hook calls to a global journal, which the fixture points at
// its own log for the length of one test, so a Probe hook may not run outside one. Several tests
// clear that log part way, to judge the next step alone. Every test holds its Engine as a local,
// so it is gone before TearDown sets the journal back to null.
std::vector<std::string>* journal = nullptr;

struct Probe : Component {
    std::string id;
    explicit Probe(std::string i) : id(std::move(i)) {}
    void Awake() override { journal->push_back(id + ".Awake"); }
    void OnEnable() override { journal->push_back(id + ".OnEnable"); }
    void Start() override { journal->push_back(id + ".Start"); }
    void Update() override { journal->push_back(id + ".Update"); }
    void LateUpdate() override { journal->push_back(id + ".LateUpdate"); }
    void OnDisable() override { journal->push_back(id + ".OnDisable"); }
    void OnDestroy() override { journal->push_back(id + ".OnDestroy"); }
};

// Creates another object from inside its first Update.
struct Spawner : Probe {
    using Probe::Probe;
    void Update() override {
        Probe::Update();
        if (!spawned) engine().CreateObject("late").AddComponent<Probe>("late");
        spawned = true;
    }
    // Limits the spawning to one object; without it the second step would log another late.Awake
    // and the expected list would not match.
    bool spawned = false;
};

struct Single : Component, HasInstance<Single> {
    void Awake() override { ClaimInstance(this); }
};

class LifecycleTest : public ::testing::Test {
protected:
    void SetUp() override { journal = &log; }
    void TearDown() override { journal = nullptr; }
    std::vector<std::string> log;
};
}  // namespace

TEST_F(LifecycleTest, HooksRunInFrameOrderAndLateObjectsWaitForTheNextStep) {
    Engine e;
    e.CreateObject("a").AddComponent<Spawner>("a");
    EXPECT_EQ(log, (std::vector<std::string>{"a.Awake", "a.OnEnable"}));
    log.clear();
    e.Step();
    // "late" was made during the step: Awake at once, Start and Update only in the next step.
    EXPECT_EQ(log, (std::vector<std::string>{"a.Start", "a.Update", "late.Awake", "late.OnEnable", "a.LateUpdate"}));
    log.clear();
    e.Step();
    // Starts still owed run ahead of the step's updates, so late.Start comes before even a.Update.
    EXPECT_EQ(log, (std::vector<std::string>{"late.Start", "a.Update", "late.Update", "a.LateUpdate",
                                             "late.LateUpdate"}));
}

TEST_F(LifecycleTest, InactiveObjectsAwakeOnFirstActivationAndGetNoUpdates) {
    Engine e;
    GameObject& parent = e.CreateObject("parent");
    // Switched off before the child exists, so the Probe's Awake is held back by the parent
    // although the child itself was never switched off.
    parent.SetActive(false);
    GameObject& child = e.CreateObject("child", &parent);
    child.AddComponent<Probe>("c");
    e.Step();
    EXPECT_TRUE(log.empty());
    parent.SetActive(true);
    EXPECT_EQ(log, (std::vector<std::string>{"c.Awake", "c.OnEnable"}));
    parent.SetActive(false);
    EXPECT_EQ(log.back(), "c.OnDisable");
    EXPECT_EQ(e.Find("child"), nullptr);  // searches see active objects only
}

TEST_F(LifecycleTest, DestructionIsDeferredToTheEndOfTheStepAndEmptiesRefs) {
    Engine e;
    GameObject& victim = e.CreateObject("victim");
    victim.AddComponent<Probe>("v");
    GameObject& child = e.CreateObject("child", &victim);
    Ref<GameObject> ref(victim), childRef(child);
    Ref<Probe> probeRef(victim.GetComponent<Probe>());

    struct Killer : Component {
        Ref<GameObject> target;
        bool stillReadable = false;
        void Update() override {
            if (!target) return;
            engine().Destroy(*target);
            // Read after the Destroy call but in the same Update: the ref must still hold and the
            // name still be readable.
            stillReadable = static_cast<bool>(target) && target->name == "victim";
        }
    };
    auto& killer = e.CreateObject("killer").AddComponent<Killer>();
    killer.target = ref;
    e.Step();
    EXPECT_TRUE(killer.stillReadable);
    EXPECT_FALSE(ref);
    EXPECT_FALSE(childRef);
    EXPECT_FALSE(probeRef);
    EXPECT_EQ(std::count(log.begin(), log.end(), "v.OnDestroy"), 1);
    // Three objects were made; the child goes with its parent, which leaves the killer.
    EXPECT_EQ(e.ObjectCount(), 1u);
}

TEST_F(LifecycleTest, DelayedDestructionWaitsInGameTime) {
    Engine e;
    Ref<GameObject> ref(e.CreateObject("temp"));
    e.Destroy(*ref, 0.5);
    // Thirty steps make the half second, 1/60 s each: after 29 the clock is at about 0.483, too
    // early.
    for (int i = 0; i < 29; ++i) e.Step();
    EXPECT_TRUE(ref);
    e.Step();  // t = 0.5
    EXPECT_FALSE(ref);
}

TEST_F(LifecycleTest, InstancePointerIsClearedOnlyByItsOwner) {
    Engine e;
    GameObject& first = e.CreateObject("first");
    first.AddComponent<Single>();
    GameObject& second = e.CreateObject("second");
    auto& s2 = second.AddComponent<Single>();
    EXPECT_EQ(Single::instance, &s2);
    e.Destroy(first);
    EXPECT_EQ(Single::instance, &s2);  // the older one leaving does not clear the newer
    // No Step follows, so a Destroy made between steps has to reach the component before the call
    // returns, unlike one made during a step.
    e.Destroy(second);
    EXPECT_EQ(Single::instance, nullptr);
}

TEST_F(LifecycleTest, SceneLoadKeepsThePersistentGroup) {
    Engine e;
    int builds = 0;
    e.RegisterScene(0, "Home", [&](Engine& en) {
        ++builds;
        en.CreateObject("home-root").AddComponent<Probe>("h");
    });
    e.RegisterScene(1, "Map", [&](Engine& en) { en.CreateObject("map-root"); });
    e.LoadScene(0);
    GameObject& keep = e.CreateObject("music");
    e.DontDestroyOnLoad(keep);
    Ref<GameObject> keepRef(keep);
    // Outside a step the load takes effect before it returns; the checks below run with no Step
    // between. It destroys home-root, which the scene being left had built.
    e.LoadScene(1);
    EXPECT_EQ(e.ActiveSceneName(), "Map");
    EXPECT_TRUE(keepRef);
    EXPECT_EQ(e.Find("home-root"), nullptr);
    EXPECT_NE(e.Find("map-root"), nullptr);
    EXPECT_EQ(std::count(log.begin(), log.end(), "h.OnDestroy"), 1);
}

TEST_F(LifecycleTest, SearchesByNameTagAndType) {
    Engine e;
    GameObject& a = e.CreateObject("ball");
    a.tag = "Sphere";
    a.AddComponent<Probe>("a");
    GameObject& b = e.CreateObject("ball");
    b.tag = "Sphere";
    e.CreateObject("cannon").tag = "Cannon";
    EXPECT_EQ(e.Find("ball"), &a);
    EXPECT_EQ(e.FindAllWithTag("Sphere").size(), 2u);
    EXPECT_EQ(e.FindWithTag("Cannon")->name, "cannon");
    EXPECT_EQ(e.FindObjectsOfType<Probe>().size(), 1u);
}

TEST_F(LifecycleTest, ChildTransformsComposeWithTheParent) {
    Engine e;
    GameObject& p = e.CreateObject("p");
    p.localPosition = {1, 2, 0};
    p.localScale = {2, 2, 1};
    p.SetAngleZ(90);
    GameObject& c = e.CreateObject("c", &p);
    c.localPosition = {1, 0, 0};
    // The local point (1, 0) is scaled to (2, 0), turned by 90 degrees to (0, 2), then moved by
    // (1, 2) to (1, 4).
    const glm::vec3 w = c.Position();
    EXPECT_NEAR(w.x, 1, 1e-5);
    EXPECT_NEAR(w.y, 4, 1e-5);
    // Takes a world position, so the parent's transform has to be undone: (-1, -2) from the
    // parent, turned back to (-2, 1), halved to a local (-1, 0.5).
    c.SetPosition({0, 0, 0});
    EXPECT_NEAR(c.Position().x, 0, 1e-5);
    EXPECT_NEAR(c.Position().y, 0, 1e-5);
    EXPECT_NEAR(c.AngleZ(), 90, 1e-3);
}

TEST_F(LifecycleTest, ATapBetweenTwoStepsIsStillPressedAndReleased) {
    Engine e;
    RawInput tap;
    tap.pointerPresses = 1;  // went down and up again before any step ran
    e.SetRawInput(tap);
    e.SetRawInput(RawInput{});  // a frame with no step: the press must not be lost
    e.Step();
    EXPECT_TRUE(e.Input().pressed);
    e.Step();
    // Press and release are reported in separate steps, though both happened before the first.
    EXPECT_TRUE(e.Input().released);
    EXPECT_FALSE(e.Input().held);
}

TEST_F(LifecycleTest, WheelNotchesHandedOverBetweenStepsAddUpForTheNextStepOnly) {
    Engine e;
    RawInput turn;
    turn.wheelNotches = 2;
    e.SetRawInput(turn);
    turn.wheelNotches = -0.5f;
    e.SetRawInput(turn);
    turn.wheelNotches = std::numeric_limits<float>::infinity();  // a broken device report counts for nothing
    e.SetRawInput(turn);
    e.Step();
    // 2 - 0.5 = 1.5; the infinity has to be left out of the sum, or the total would stay infinite.
    EXPECT_FLOAT_EQ(e.Input().wheel, 1.5f);
    e.Step();
    EXPECT_FLOAT_EQ(e.Input().wheel, 0);
}

// Components and renderers leave their lists without disturbing the others: after many go, the rest still
// update in creation order and draw in registration order (equal depth).
TEST_F(LifecycleTest, WhatIsLeftAfterManyGoKeepsItsOrder) {
    Engine e;
    std::vector<GameObject*> objects;
    for (int i = 0; i < 200; ++i) {
        GameObject& o = e.CreateObject("o" + std::to_string(i));
        // The index goes into x so that a draw command can be traced to its object; z is 0 for
        // all, so depth cannot decide the order.
        o.localPosition = {static_cast<float>(i), 0, 0};
        o.AddComponent<PanelRenderer>(glm::vec2{1, 1}, kWhite);
        o.AddComponent<Probe>(std::to_string(i));
        objects.push_back(&o);
    }
    e.Step();
    // Removes 160 of the 200, leaving 3, 8, 13 and so on up to 198. Pointers to destroyed objects
    // stay in the vector and must not be followed from here on.
    for (int i = 0; i < 200; ++i)
        if (i % 5 != 3) e.Destroy(*objects[static_cast<size_t>(i)]);
    log.clear();
    e.Step();
    std::vector<std::string> updates, expected;
    // The dot in the suffix matters: 3.LateUpdate ends in Update but not in .Update, so it is left
    // out.
    for (const std::string& entry : log)
        if (entry.ends_with(".Update")) updates.push_back(entry);
    for (int i = 3; i < 200; i += 5) expected.push_back(std::to_string(i) + ".Update");
    EXPECT_EQ(updates, expected);
    DrawList list;
    e.BuildDrawList(list);
    ASSERT_EQ(list.cmds.size(), 40u);
    // Command k must come from object 3 + 5k, so the last, k = 39, has x 198.
    for (size_t k = 0; k < list.cmds.size(); ++k) EXPECT_EQ(list.cmds[k].center.x, static_cast<float>(3 + 5 * k));
}
