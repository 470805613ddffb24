// Timed sequences, delayed calls, tweens and the fixed-step clock.
#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "engine/engine.h"
#include "engine/tween.h"

using namespace engine;

namespace {
// Records each stage a sequence reaches together with the frame it ran in, so the tests can check
// timing exactly and not only order.
struct Host : Component {
    std::vector<std::pair<std::string, int64_t>> marks;  // what happened in which step
    void Mark(std::string what) { marks.emplace_back(std::move(what), Time().frameCount); }

    // Passes through the three kinds of wait in turn, with a mark after each. "begin" is marked
    // inside StartSequence itself, before the first wait suspends, so it carries the frame of the
    // call.
    Sequence Waits() {
        Mark("begin");
        co_await WaitSeconds{0.5};
        Mark("half");
        co_await NextFrame{};
        Mark("next");
        co_await WaitUntil{[this] { return flag; }};
        Mark("flag");
    }
    Sequence Child() {
        co_await WaitSeconds{0.1};
        Mark("child");
    }
    // Awaiting another sequence suspends this one until the child has run to its end, so "parent"
    // can only be marked after "child".
    Sequence Parent() {
        co_await Child();
        Mark("parent");
    }
    // Read again through the captured host each time the condition is asked, so a test can release
    // the last wait between two steps.
    bool flag = false;
};
}  // namespace

TEST(Sequences, WaitInGameTimeFramesAndConditions) {
    Engine e;
    auto& h = e.CreateObject("h").AddComponent<Host>();
    e.Step();  // frame 1
    h.StartSequence(h.Waits());
    for (int i = 0; i < 40; ++i) e.Step();
    // The 40 steps went from frame 1 to frame 41 with the condition false, so the next step, frame
    // 42, is the first that can see it true.
    h.flag = true;
    e.Step();
    // Started in frame 1 (time 1/60); 0.5 s later is frame 31.
    ASSERT_EQ(h.marks.size(), 4u);
    EXPECT_EQ(h.marks[0], (std::pair<std::string, int64_t>{"begin", 1}));
    EXPECT_EQ(h.marks[1], (std::pair<std::string, int64_t>{"half", 31}));
    EXPECT_EQ(h.marks[2], (std::pair<std::string, int64_t>{"next", 32}));
    EXPECT_EQ(h.marks[3], (std::pair<std::string, int64_t>{"flag", 42}));
}

TEST(Sequences, TimeScaleStretchesWaits) {
    Engine e;
    auto& h = e.CreateObject("h").AddComponent<Host>();
    // At half speed a step of 1/60 s adds only 1/120 s of game time, so the 0.5 s wait takes 60
    // steps: after 59 only "begin" is marked, and the 60th adds "half".
    e.Clock().timeScale = 0.5f;
    h.StartSequence(h.Waits());
    for (int i = 0; i < 59; ++i) e.Step();
    EXPECT_EQ(h.marks.size(), 1u);
    e.Step();
    EXPECT_EQ(h.marks.size(), 2u);
}

TEST(Sequences, ChildSequenceRunsBeforeTheParentGoesOn) {
    Engine e;
    auto& h = e.CreateObject("h").AddComponent<Host>();
    h.StartSequence(h.Parent());
    for (int i = 0; i < 10; ++i) e.Step();
    ASSERT_EQ(h.marks.size(), 2u);
    EXPECT_EQ(h.marks[0].first, "child");
    EXPECT_EQ(h.marks[1].first, "parent");
}

TEST(Sequences, DestroyedHostNeverResumesAndStopWorks) {
    Engine e;
    GameObject& obj = e.CreateObject("h");
    auto& h = obj.AddComponent<Host>();
    h.StartSequence(h.Waits());
    const SequenceId second = h.StartSequence(h.Waits());
    h.StopSequence(second);
    // The stopped sequence leaves the count at once, without a step in between.
    EXPECT_EQ(e.Sequences().RunningCount(), 1u);
    e.Destroy(obj);
    // 60 steps go well past the 30 at which the wait would have ended. The host may be gone by
    // now, so only the engine's count is read, not the marks.
    for (int i = 0; i < 60; ++i) e.Step();
    EXPECT_EQ(e.Sequences().RunningCount(), 0u);
}

TEST(Sequences, InvokeByNameCanBeCancelled) {
    Engine e;
    auto& h = e.CreateObject("h").AddComponent<Host>();
    int calls = 0;
    h.Invoke("Hide", 0.2, [&] { ++calls; });
    // Adds 10 where "Hide" adds 1, so the total tells which of the two ran: a cancelled call that
    // still fired would give 11.
    h.Invoke("Show", 0.2, [&] { calls += 10; });
    EXPECT_TRUE(h.IsInvoking("Hide"));
    h.CancelInvoke("Show");
    // 0.2 s is 12 steps; the thirteenth leaves room for rounding.
    for (int i = 0; i < 13; ++i) e.Step();
    EXPECT_EQ(calls, 1);
    EXPECT_FALSE(h.IsInvoking("Hide"));
}

TEST(Clock, AdvanceRunsFixedStepsWithACap) {
    Engine e;
    EXPECT_EQ(e.Advance(1.0 / 60), 1);
    EXPECT_EQ(e.Advance(0.004), 0);
    // 0.004 left over plus 0.013 makes 0.017, just more than one step of 1/60 s (about 0.0167).
    EXPECT_EQ(e.Advance(0.013), 1);  // the remainder carries over
    // 10 s would be 600 steps; the cap limits how many one call runs.
    EXPECT_EQ(e.Advance(10.0), Engine::kMaxStepsPerCall);
    EXPECT_LE(e.Advance(0.0), 1);    // a stall is not replayed
}

TEST(Tweens, MoveReachesTheTargetOnTimeAndCompletesOnce) {
    Engine e;
    GameObject& o = e.CreateObject("o");
    int done = 0;
    TweenOptions opt;
    opt.onComplete = [&] { ++done; };
    e.Tweens().MoveTo(o, {3, 0, 0}, 0.5f, opt);
    for (int i = 0; i < 15; ++i) e.Step();
    // 15 of the 30 steps in 0.5 s is halfway, so x is half of 3.
    EXPECT_NEAR(o.Position().x, 1.5f, 1e-3);
    for (int i = 0; i < 15; ++i) e.Step();
    EXPECT_FLOAT_EQ(o.Position().x, 3);
    EXPECT_EQ(done, 1);
    // Steps past the end show that the callback does not fire again.
    for (int i = 0; i < 5; ++i) e.Step();
    EXPECT_EQ(done, 1);
    EXPECT_EQ(e.Tweens().Count(), 0u);
}

TEST(Tweens, SpeedPathsValuesAndStoppingOneOfSeveral) {
    Engine e;
    GameObject& o = e.CreateObject("o");
    // 2 units along an L at 4 units/s: 0.5 s.
    e.Tweens().MoveAlongAtSpeed(o, {{1, 0, 0}, {1, 1, 0}}, 4.0f);
    std::vector<float> values;
    TweenOptions opt;
    opt.onUpdate = [&](float v) { values.push_back(v); };
    const TweenId value = e.Tweens().Value(o, 0, 10, 1.0f, opt);
    // Stopped before any step runs, so the scale must still be 1 at the end.
    const TweenId scale = e.Tweens().ScaleTo(o, {2, 2, 2}, 1.0f);
    e.Tweens().Stop(scale);
    for (int i = 0; i < 30; ++i) e.Step();
    EXPECT_NEAR(o.Position().x, 1, 1e-4);
    EXPECT_NEAR(o.Position().y, 1, 1e-4);
    EXPECT_FLOAT_EQ(o.localScale.x, 1);
    EXPECT_TRUE(e.Tweens().IsRunning(value));
    // After 30 steps, half of its 1 s, the value is midway from 0 to 10, while the path move has
    // just ended.
    EXPECT_NEAR(values.back(), 5, 1e-3);
    e.Destroy(o);
    EXPECT_EQ(e.Tweens().Count(), 0u);  // dropped with their host
}

TEST(Random, SameSeedSameSequenceAndInclusiveRanges) {
    Random a(42), b(42);
    bool sawMin = false, sawMax = false;
    for (int i = 0; i < 1000; ++i) {
        const int x = a.RangeInclusive(1, 6);
        // Both generators draw once per round, which keeps them in step; an extra draw from one
        // would break the comparison.
        EXPECT_EQ(x, b.RangeInclusive(1, 6));
        ASSERT_GE(x, 1);
        ASSERT_LE(x, 6);
        sawMin |= x == 1;
        sawMax |= x == 6;
    }
    EXPECT_TRUE(sawMin && sawMax);
    // A range whose ends are equal gives that value.
    EXPECT_EQ(a.Range(5, 5), 5);
}

namespace {
struct Asker : Component {
    int asked = 0;
    // The count only goes up from 0, so the condition never holds: the sequence waits until
    // stopped, and each time it is asked shows in the count, which all sequences of one host
    // share.
    Sequence WaitForever() { co_await WaitUntil{[this] { return ++asked < 0; }}; }
};
}  // namespace

// A stopped sequence's condition is never asked again (it may name what has gone), and stopping every
// sequence of one host leaves the other hosts' running.
TEST(Sequences, StoppedSequencesAreNeverAskedAgainAndHostsStopAlone) {
    Engine e;
    std::vector<Asker*> hosts;
    for (int i = 0; i < 50; ++i) hosts.push_back(&e.CreateObject("h").AddComponent<Asker>());
    std::vector<SequenceId> ids;
    // Three ids per host in order, so host n owns ids 3n to 3n + 2: ids[0] and ids[1] are host
    // 0's, 21 to 23 are host 7's, and ids[24] is host 8's first.
    for (Asker* h : hosts)
        for (int k = 0; k < 3; ++k) ids.push_back(h->StartSequence(h->WaitForever()));
    e.Step();
    const int askedBefore = hosts[7]->asked;
    EXPECT_GT(askedBefore, 0);
    e.Sequences().StopAll(*hosts[7]);
    e.Sequences().Stop(ids[0]);
    for (int i = 0; i < 5; ++i) e.Step();
    EXPECT_EQ(hosts[7]->asked, askedBefore);
    EXPECT_EQ(e.Sequences().RunningCount(), 150u - 3u - 1u);
    EXPECT_FALSE(e.Sequences().IsRunning(ids[0]));
    EXPECT_TRUE(e.Sequences().IsRunning(ids[1]));
    EXPECT_TRUE(e.Sequences().IsRunning(ids[24]));
    // Hosts beside the stopped one were asked equally often, so removing its sequences made the
    // pass neither skip nor repeat a neighbour.
    EXPECT_EQ(hosts[8]->asked, hosts[9]->asked);
}

// Many tweens started and stopped, some from their own callbacks: the running ones step in the order they
// were made, a tween made during a step waits for the next, and one stopping itself never completes.
TEST(Tweens, ManyStartAndStopInCreationOrder) {
    Engine e;
    std::vector<int> order;
    std::vector<TweenId> ids;
    std::vector<GameObject*> objects;
    int completions = 0;
    bool lateMade = false;
    for (int i = 0; i < 100; ++i) {
        GameObject& o = e.CreateObject("o");
        objects.push_back(&o);
        TweenOptions opt;
        // The index is captured by value because the loop variable changes, but the ids by
        // reference, because a tween's own id is stored only after Value has returned.
        opt.onUpdate = [&, i](float) {
            order.push_back(i);
            if (i == 51) e.Tweens().Stop(ids[51]);  // itself
            // This update runs in every step, so the flag keeps it from making a new tween each
            // time.
            if (i == 61 && !lateMade) {
                lateMade = true;
                TweenOptions late;
                late.onUpdate = [&](float) { order.push_back(1000); };
                e.Tweens().Value(*objects[0], 0, 1, 1.0f, late);
            }
        };
        opt.onComplete = [&] { ++completions; };
        // With a duration of 0, tween 51 would finish in its first step, so stopping itself during
        // that update is what keeps its completion from being called.
        ids.push_back(e.Tweens().Value(o, 0, 1, i == 51 ? 0.0f : 1.0f, opt));
    }
    for (int i = 0; i < 100; i += 2) e.Tweens().Stop(ids[i]);  // half: the list compacts
    e.Tweens().StopAll(*objects[99]);
    e.Step();
    std::vector<int> expected;
    // The odd numbers from 1 to 97 remain. 51 is still among them, since it stops itself only
    // after recording its update, and the late tween's 1000 is not there yet.
    for (int i = 1; i < 99; i += 2) expected.push_back(i);
    EXPECT_EQ(order, expected);
    order.clear();
    e.Step();
    // In the second step 51 is gone and 1000 comes last as the newest, which leaves 49 entries,
    // the same number as the tweens still running.
    expected.erase(std::find(expected.begin(), expected.end(), 51));
    expected.push_back(1000);
    EXPECT_EQ(order, expected);
    EXPECT_EQ(completions, 0);
    EXPECT_EQ(e.Tweens().Count(), expected.size());
    EXPECT_FALSE(e.Tweens().IsRunning(ids[51]));
    EXPECT_TRUE(e.Tweens().IsRunning(ids[53]));
}
