// Trigger contacts: begin and end once each, both sides told, tags visible, the grid agreeing with brute force.
#include <gtest/gtest.h>

#include <algorithm>
#include <set>

#include "engine/contacts.h"
#include "engine/engine.h"
#include "engine/random.h"

using namespace engine;

namespace {
// Places circle and box colliders in an engine, steps it, and checks the contacts that result.
// Listener turns its callbacks into strings made of "enter:" or "exit:" and the other object's
// tag, so order and number can be compared in one go. Positions changed between steps show up in
// the contacts of the next Step. The last test leaves the callbacks aside and compares the
// engine's contact count with a count over all pairs.
struct Listener : Component {
    std::vector<std::string> events;
    void OnTriggerEnter(Collider& other) override { events.push_back("enter:" + other.gameObject().tag); }
    void OnTriggerExit(Collider& other) override { events.push_back("exit:" + other.gameObject().tag); }
};

GameObject& Ball(Engine& e, const char* tag, glm::vec3 at, float r) {
    GameObject& o = e.CreateObject(tag);
    o.tag = tag;
    o.localPosition = at;
    o.AddComponent<CircleCollider>(r);
    return o;
}
}  // namespace

TEST(Contacts, BeginAndEndOnceEachOnBothSides) {
    Engine e;
    GameObject& a = Ball(e, "Sphere", {0, 0, 0}, 0.26f);
    GameObject& b = Ball(e, "Cannon", {2, 0, 0}, 0.26f);
    auto& la = a.AddComponent<Listener>();
    auto& lb = b.AddComponent<Listener>();
    e.Step();
    EXPECT_TRUE(la.events.empty());
    b.localPosition.x = 0.52f;  // exactly touching counts
    e.Step();
    e.Step();
    // The radii add up to 0.52, so 0.6 parts the circles. The second step after each move proves
    // that a lasting contact or a lasting gap reports nothing more.
    b.localPosition.x = 0.6f;
    e.Step();
    e.Step();
    EXPECT_EQ(la.events, (std::vector<std::string>{"enter:Cannon", "exit:Cannon"}));
    EXPECT_EQ(lb.events, (std::vector<std::string>{"enter:Sphere", "exit:Sphere"}));
}

TEST(Contacts, BodiesMoveAndBoxesTouchCircles) {
    Engine e;
    GameObject& shot = Ball(e, "Ball", {0, -3, 0}, 0.2f);
    shot.AddComponent<PhysicsBody>().velocity = {0, 6, 0};
    GameObject& wall = e.CreateObject("wall");
    wall.tag = "vatcan";
    wall.AddComponent<BoxCollider>(glm::vec2{2, 0.4f});
    auto& l = wall.AddComponent<Listener>();
    for (int i = 0; i < 60 && l.events.empty(); ++i) e.Step();
    ASSERT_EQ(l.events.size(), 1u);
    EXPECT_EQ(l.events[0], "enter:Ball");
    // Contact is due at y = -0.4: half the box height, 0.2, plus the radius, 0.2. At speed 6 the
    // ball moves 0.1 per step of 1/60 s, so it may overshoot by up to one step, hence the 0.11.
    EXPECT_NEAR(shot.Position().y, -0.4f, 0.11f);
}

TEST(Contacts, DestroyedOrInactiveSidesEndSilently) {
    Engine e;
    GameObject& a = Ball(e, "A", {0, 0, 0}, 0.3f);
    GameObject& b = Ball(e, "B", {0.1f, 0, 0}, 0.3f);
    auto& la = a.AddComponent<Listener>();
    e.Step();
    ASSERT_EQ(la.events.size(), 1u);
    // The centres stay 0.1 apart, so only the deactivation can end this contact, and it must do so
    // without an exit event.
    b.SetActive(false);
    e.Step();
    b.SetActive(true);
    e.Step();  // overlapping again: a new contact
    e.Destroy(b);
    e.Step();
    EXPECT_EQ(la.events, (std::vector<std::string>{"enter:B", "enter:B"}));
}

TEST(Contacts, GridFindsTheSamePairsAsBruteForce) {
    Engine e;
    Random r(7);
    std::vector<GameObject*> objs;
    for (int i = 0; i < 300; ++i) {
        GameObject& o = Ball(e, "S", {r.Range(-3.6f, 3.6f), r.Range(-6.4f, 6.4f), 0}, r.Range(0.05f, 0.4f));
        // Pointers are kept while more objects are created, so this relies on objects staying at
        // their address.
        objs.push_back(&o);
    }
    e.Step();
    size_t expected = 0;
    for (size_t i = 0; i < objs.size(); ++i)
        for (size_t j = i + 1; j < objs.size(); ++j) {
            const float ri = objs[i]->GetComponent<CircleCollider>()->radius;
            const float rj = objs[j]->GetComponent<CircleCollider>()->radius;
            const glm::vec3 d = objs[i]->Position() - objs[j]->Position();
            if (d.x * d.x + d.y * d.y <= (ri + rj) * (ri + rj)) ++expected;
        }
    EXPECT_EQ(e.Contacts().ContactCount(), expected);
    // Guards against an empty layout, where 0 == 0 would pass without testing the grid.
    EXPECT_GT(expected, 10u);
}

namespace {
// Every begin and end of a board, in the order told, as "name>name".
struct OrderLog : Component {
    std::vector<std::string>* log = nullptr;
    void OnTriggerEnter(Collider& other) override { log->push_back(gameObject().name + ">" + other.gameObject().name); }
    void OnTriggerExit(Collider& other) override { log->push_back(gameObject().name + "<" + other.gameObject().name); }
};

// A cluster of touching balls stepped a few times while it drifts apart, optionally with one more ball so
// far off that the grid is laid out by its occupied cells; every other `removeEvery`-th ball goes midway.
std::vector<std::string> ClusterEvents(bool farBall, int removeEvery) {
    Engine e;
    Random r(11);
    std::vector<std::string> log;
    std::vector<GameObject*> balls;
    for (int i = 0; i < 200; ++i) {
        GameObject& o = Ball(e, "S", {r.Range(-2.0f, 2.0f), r.Range(-3.0f, 3.0f), 0}, r.Range(0.1f, 0.3f));
        o.name = "b" + std::to_string(i);
        o.AddComponentWith<OrderLog>([&](OrderLog& l) { l.log = &log; });
        balls.push_back(&o);
    }
    if (farBall) Ball(e, "far", {900, 900, 0}, 0.2f).name = "far";  // up and right: the cells start where they did
    for (int step = 0; step < 6; ++step) {
        e.Step();
        for (size_t i = 0; i < balls.size(); ++i)
            if (balls[i]) balls[i]->localPosition *= 1.05f;
        if (step == 2 && removeEvery > 0) {
            for (size_t i = 0; i < balls.size(); i += static_cast<size_t>(removeEvery)) {
                e.Destroy(*balls[i]);
                balls[i] = nullptr;
            }
            log.push_back("removed");
        }
    }
    return log;
}
}  // namespace

// However far apart the colliders are, the pairs are the ones the cluster alone gives, told in the same
// order; and colliders removed mid-run end their contacts silently while the rest go on as before.
TEST(Contacts, AWideBoardTellsTheSameContactsInTheSameOrder) {
    const std::vector<std::string> narrow = ClusterEvents(false, 0);
    EXPECT_GT(narrow.size(), 200u);
    EXPECT_EQ(ClusterEvents(true, 0), narrow);

    const std::vector<std::string> thinned = ClusterEvents(true, 2);
    EXPECT_EQ(ClusterEvents(false, 2), thinned);
    const auto removed = std::find(thinned.begin(), thinned.end(), "removed");
    ASSERT_NE(removed, thinned.end());
    EXPECT_NE(removed + 1, thinned.end());  // the others' contacts go on
    for (auto it = removed + 1; it != thinned.end(); ++it) {
        const size_t mark = it->find_first_of("<>");
        for (const std::string& name : {it->substr(0, mark), it->substr(mark + 1)})
            EXPECT_NE(std::stoi(name.substr(1)) % 2, 0) << *it << ": a removed ball is told nothing and tells nothing";
    }
}
