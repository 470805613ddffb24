// The gunners, their patrols, the turret and the obstacle spawners on a bare board: a "Cannon" object is all
// they aim at, and their templates are stand-ins that note when and where each copy was made.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <set>
#include <string>
#include <vector>

#include "chain/board.h"
#include "chain/level_file.h"
#include "chain/sphere.h"
#include "engine/contacts.h"
#include "engine/engine.h"
#include "engine/log.h"
#include "hazards/boss_appearance.h"
#include "hazards/gunner_obstacles.h"
#include "hazards/gunners.h"
#include "hazards/patrols.h"
#include "hazards/projectiles.h"
#include "boss_scene.h"

namespace {

struct Made {
    std::string name;
    double time;
    glm::vec3 at;
};

class Gunners : public ::testing::Test {
protected:
    void SetUp() override {
        previousSink = engine::SetLogSink([](std::string_view) {});
        engine::SetLogToStderr(false);
        cannon = &e.CreateObject("Cannon");
        cannon->tag = "Cannon";
        cannon->SetPosition({0.0f, -4.0f, 0.0f});
    }
    void TearDown() override {
        engine::SetLogSink(previousSink);
        engine::SetLogToStderr(true);
    }

    // A template that makes an empty object named `name`; its place is noted after the gunner has set it.
    Gunner::Maker Stand(const std::string& name) {
        return [this, name](engine::Engine& en) -> engine::GameObject& {
            engine::GameObject& o = en.CreateObject(name);
            made.push_back({name, en.Clock().time, {}});
            placed.emplace_back(o);
            return o;
        };
    }
    // The places of the copies made so far (read after the step that made them).
    void NotePlaces() {
        for (size_t i = 0; i < placed.size(); ++i)
            if (placed[i]) made[i].at = placed[i]->Position();
    }

    template <class G>
    G& Place(glm::vec3 at, bool skeleton = true) {
        engine::GameObject& o = e.CreateObject("Gunner");
        o.SetPosition(at);
        if (skeleton) o.AddComponent<engine::SkeletonAnimation>();
        return o.AddComponent<G>();
    }
    template <class P>
    P& Walker(engine::GameObject& o, glm::vec3 a, glm::vec3 b, float speed) {
        return o.AddComponentWith<P>([&](P& p) {
            p.A = a;
            p.B = b;
            p.speed = speed;
            p.startPoint = a;
        });
    }

    void Run(double seconds) {
        for (int i = 0; i < static_cast<int>(seconds * 60 + 0.5); ++i) {
            e.Step();
            NotePlaces();
        }
    }
    std::vector<double> TimesOf(const std::string& name) const {
        std::vector<double> times;
        for (const Made& m : made)
            if (m.name == name) times.push_back(m.time);
        return times;
    }
    static std::string Track1(const Gunner& g) { return g.boss ? g.boss->Current(Gunner::TRACK) : ""; }

    engine::Engine e;
    engine::GameObject* cannon = nullptr;
    std::vector<Made> made;
    std::vector<engine::Ref<engine::GameObject>> placed;
    engine::LogSink previousSink;
};

constexpr double kFrame = 1.0 / 60.0;

// Left of the cannon a side shooter throws its left projectile with "shoott"; from exactly above the cannon, or
// right of it, its right one with "shootp". Each class at its own delay and offsets, every delay + distance.
TEST_F(Gunners, SideShootersChooseTheirSideAgainstTheCannonsXAndKeepTheirRhythm) {
    const struct {
        const char* name;
        float x;
        const char* animation;
        const char* projectile;
        double firstShot;
        glm::vec3 offset;
    } cases[] = {
        {"BanThuong at the cannon", 0.0f, "shootp", "right", 0.5, {0.5f, -0.5f, -2.0f}},
        {"BanThuong left", -2.0f, "shoott", "left", 0.5, {-0.6f, -0.5f, -2.0f}},
        {"BanSkull right", 2.0f, "shootp", "right", 0.3, {1.0f, 1.1f, -2.0f}},
        {"Ban1 left", -2.0f, "shoott", "one", 0.5, {-0.6f, -0.3f, -5.0f}},
        {"Ban1 at the cannon", 0.0f, "shootp", "one", 0.5, {0.5f, -0.3f, -5.0f}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        made.clear();
        placed.clear();
        const std::string name = c.name;
        const glm::vec3 at{c.x, 3.0f, 0.0f};
        Gunner* g = nullptr;
        if (name.rfind("BanThuong", 0) == 0) {
            auto& s = Place<BanThuong>(at);
            s.ballBossTrai = Stand("left");
            s.ballBossPhai = Stand("right");
            s.distance = 2.0f;
            g = &s;
        } else if (name.rfind("BanSkull", 0) == 0) {
            auto& s = Place<BanSkull>(at);
            s.ballBossTrai = Stand("left");
            s.ballBossPhai = Stand("right");
            s.distance = 2.0f;
            g = &s;
        } else {
            auto& s = Place<Ban1>(at);
            s.ballBoss = Stand("one");
            s.distance = 2.0f;
            g = &s;
        }
        const engine::Ref<engine::GameObject> object(g->gameObject());
        const double start = e.Clock().time + kFrame;  // it starts in the next step
        e.Step();
        EXPECT_EQ(Track1(*g), c.animation);
        Run(c.firstShot + 2 * (c.firstShot + 2.0) + 0.02);
        const std::vector<double> times = TimesOf(c.projectile);
        ASSERT_EQ(times.size(), 3u) << ::testing::PrintToString(times);
        const double period = c.firstShot + 2.0;
        for (size_t i = 0; i < times.size(); ++i)
            EXPECT_NEAR(times[i] - start, c.firstShot + period * i, 0.5 * kFrame);
        EXPECT_TRUE(TimesOf(std::string(c.projectile) == "left" ? "right" : "left").empty());
        const glm::vec3 offset = made.front().at - at;
        EXPECT_NEAR(offset.x, c.offset.x, 1e-4f);
        EXPECT_NEAR(offset.y, c.offset.y, 1e-4f);
        EXPECT_NEAR(offset.z, c.offset.z, 1e-4f);
        // Each removes its copy 5 s after making it.
        Run(made[0].time + 5.0 + kFrame - e.Clock().time);
        EXPECT_FALSE(placed[0]);
        EXPECT_TRUE(placed.back());
        e.Destroy(*object);
        e.Step();
    }
}

// The laser of BanOTren3 with maxcount 0: "caution" for 1 s, the laser 0.3 s later, the patrol at speed 4 from
// the caution's start until 0.5 s after the laser (1.8 s in all), then its own speed; the next caution comes
// 6 s + distance after the laser. BanOTren2 stops its patrol instead, which then stands still.
TEST_F(Gunners, LaserGunnersDriveTheirPatrolsSpeedForOnePointEightSecondsAroundTheLaser) {
    const struct {
        const char* name;
        float laserSpeed;
    } cases[] = {{"BanOTren3", 4.0f}, {"BanOTren2", 0.0f}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        made.clear();
        placed.clear();
        engine::GameObject& o = e.CreateObject("Drone");
        o.AddComponent<engine::SkeletonAnimation>();
        MoveLaser& walk = Walker<MoveLaser>(o, {-2.0f, 3.0f, 0.0f}, {2.0f, 3.0f, 0.0f}, 1.0f);
        LaserGunner* g = nullptr;
        if (std::string(c.name) == "BanOTren3") {
            auto& d = o.AddComponent<BanOTren3>();
            d.maxcount = 0;
            d.distance = 2.0f;
            g = &d;
        } else {
            auto& d = o.AddComponent<BanOTren2>();
            d.Thoigianchodenbandanvip = 0;
            d.Thoigianchodebanluot2 = 2.0f;
            g = &d;
        }
        g->ballLaser = Stand("laser");
        g->BanBallLaser = Stand("muzzle");
        std::vector<float> speeds;
        std::vector<float> xs;
        for (int i = 0; i < static_cast<int>(11.0 * 60); ++i) {
            e.Step();
            speeds.push_back(walk.speed);
            xs.push_back(o.Position().x);
        }
        // Step 0 is the first one: the caution starts in it.
        int driven = 0;
        for (size_t i = 0; i < 5 * 60; ++i) driven += speeds[i] == c.laserSpeed ? 1 : 0;

        EXPECT_NEAR(driven, 1.8 * 60, 0.5);
        EXPECT_EQ(speeds[0], c.laserSpeed);
        EXPECT_EQ(speeds[static_cast<size_t>(1.8 * 60) + 1], 1.0f);
        EXPECT_EQ(speeds[9 * 60], 1.0f);
        const std::vector<double> lasers = TimesOf("laser");
        ASSERT_EQ(lasers.size(), 2u) << ::testing::PrintToString(lasers) << " driven " << driven;
        EXPECT_NEAR(lasers[1] - lasers[0], 1.3 + 6.0 + 2.0, 0.5 * kFrame);
        EXPECT_EQ(TimesOf("muzzle").size(), 2u);
        if (c.laserSpeed == 0.0f) {
            // A patrol at speed 0 stands still.
            EXPECT_EQ(xs[0], xs[100]);
            EXPECT_GT(xs[200], xs[100]);
        }
        e.Destroy(o);
        e.Step();
    }
}

// Volleys come while count < maxcount, each two shots 1.2 s apart and then a pause of 2 x distance; then the
// laser, and the count starts again. A shot that goes by itself before its volley ends (it reached the cannon)
// is not removed a second time.
TEST_F(Gunners, AVolleyGunnerFiresItsVolleysThenALaser) {
    engine::GameObject& o = e.CreateObject("Drone");
    o.AddComponent<engine::SkeletonAnimation>();
    Walker<MoveLaser>(o, {0.0f, 3.0f, 0.0f}, {0.0f, 3.0f, 0.0f}, 1.0f);
    auto& d = o.AddComponent<BanOTren4>();
    d.maxcount = 2;
    d.distance = 1.0f;
    d.ballBossTrai = Stand("left");
    d.ballBossPhai = Stand("right");
    d.ballLaser = Stand("laser");
    Run(0.3 + 0.1);
    ASSERT_EQ(placed.size(), 1u);
    const glm::vec3 firstAt = placed[0]->Position();
    e.Destroy(*placed[0]);
    Run(1.2 + 2.0 + 0.3 + 1.2 + 2.0 + 1.3);
    EXPECT_EQ(TimesOf("left").size(), 2u);
    EXPECT_EQ(TimesOf("right").size(), 2u);
    ASSERT_EQ(TimesOf("laser").size(), 1u);
    EXPECT_NEAR(TimesOf("right")[0] - TimesOf("left")[0], 1.2, 1.5 * kFrame);
    EXPECT_NEAR(TimesOf("laser")[0] - kFrame, 0.3 + 1.2 + 2.0 + 0.3 + 1.2 + 2.0 + 1.3, 0.5 * kFrame);
    EXPECT_NEAR(firstAt.x, 0.5f, 1e-4f);  // BanOTren4's left shot leaves from its right hand
    EXPECT_EQ(d.count, 0);
}

// A patrol goes A -> B -> C -> A; without C it goes back and forth between A and B.
TEST_F(Gunners, PatrolsWalkTheirWaypointsInOrder) {
    for (const bool withC : {true, false}) {
        SCOPED_TRACE(withC ? "with C" : "without C");
        engine::GameObject& o = e.CreateObject("Walker");
        BossMoi& walk = Walker<BossMoi>(o, {0.0f, 0.0f, 0.0f}, {1.0f, 0.0f, 0.0f}, 2.0f);
        if (withC) walk.C = glm::vec3(1.0f, 1.0f, 0.0f);
        std::vector<glm::vec3> visited;
        for (int i = 0; i < 60 * 4; ++i) {
            e.Step();
            if (visited.empty() || visited.back() != walk.curPos) visited.push_back(walk.curPos);
        }
        const std::vector<glm::vec3> expected =
            withC ? std::vector<glm::vec3>{{0, 0, 0}, {1, 0, 0}, {1, 1, 0}, {0, 0, 0}, {1, 0, 0}}
                  : std::vector<glm::vec3>{{0, 0, 0}, {1, 0, 0}, {0, 0, 0}, {1, 0, 0}, {0, 0, 0}};
        ASSERT_GE(visited.size(), expected.size());
        for (size_t i = 0; i < expected.size(); ++i) EXPECT_EQ(visited[i], expected[i]) << i;
        e.Destroy(o);
        e.Step();
    }
}

// The pop-up spawner with T = 4: a copy from 4 s to 8 s and from 12 s to 16 s, each at one of the first three
// points only; a middle gunner takes its distance and fires at distance + 0.4 s, then every 2 x distance + 0.4 s.
TEST_F(Gunners, PopUpObstaclesComeForTAtOneOfThreePointsAndTheMiddleGunnerKeepsTime) {
    engine::GameObject& s = e.CreateObject("Spawner");
    auto& spawner = s.AddComponentWith<ConChanHienRa>([&](ConChanHienRa& c) {
        c.ThoiGianHien = 4.0f;
        c.distance = 1.5f;
        c.vitri = {{-1, 0, 0}, {0, 0, 0}, {1, 0, 0}, {9, 9, 0}};
    });
    spawner.boss = Stand("block");
    auto& middle = Place<BanOGIua>({0.0f, 2.0f, 0.0f});
    middle.ballBoss = Stand("shot");
    std::vector<bool> shown;
    for (int i = 0; i < 60 * 17; ++i) {
        e.Step();
        NotePlaces();
        shown.push_back(static_cast<bool>(spawner.hove));
    }
    const auto present = [&](double t) { return shown[static_cast<size_t>(t * 60)]; };
    for (double t : {1.0, 3.9, 8.1, 11.9, 16.1}) EXPECT_FALSE(present(t)) << t;
    for (double t : {4.1, 7.9, 12.1, 15.9}) EXPECT_TRUE(present(t)) << t;
    for (const Made& m : made) {
        if (m.name != "block") continue;
        EXPECT_LE(std::abs(m.at.x), 1.0f) << "only the first three points";
    }
    EXPECT_EQ(middle.distance, 1.5f);
    const std::vector<double> shots = TimesOf("shot");
    ASSERT_GE(shots.size(), 2u);
    EXPECT_NEAR(shots[0], 1.5 + 0.4, 1.5 * kFrame);
    EXPECT_NEAR(shots[1] - shots[0], 2 * 1.5 + 0.4, 1.5 * kFrame);
}

// BanOGIua1 waits a random time of at most distance before each shot and distance after it; without its
// spawner a middle gunner does not start.
TEST_F(Gunners, TheRandomMiddleGunnerWaitsUpToDistanceAndNeedsItsSpawner) {
    auto& orphan = Place<BanOGIua1>({1.0f, 2.0f, 0.0f});
    orphan.ballBoss = Stand("orphan");
    Run(8.0);
    EXPECT_TRUE(TimesOf("orphan").empty());

    engine::GameObject& s = e.CreateObject("Spawner");
    s.AddComponentWith<HienThiConChanVornDiNgang>([](HienThiConChanVornDiNgang& h) { h.distance = 3.0f; });
    auto& g = Place<BanOGIua1>({0.0f, 2.0f, 0.0f});
    g.ballBoss = Stand("shot");
    const double start = e.Clock().time;
    Run(60.0);
    const std::vector<double> shots = TimesOf("shot");
    ASSERT_GE(shots.size(), 12u);
    double previous = start;
    for (size_t i = 0; i < shots.size(); ++i) {
        const double gap = shots[i] - previous - (i == 0 ? 0.0 : 3.0) - 0.4;
        EXPECT_GE(gap, -1.5 * kFrame) << i;
        EXPECT_LE(gap, 3.0 + 1.5 * kFrame) << i;
        previous = shots[i];
    }
}

// A dialog holding the chains holds the gunners and the patrols too.
TEST_F(Gunners, PlayHeldByADialogHoldsTheRhythmAndTheWalk) {
    auto& g = Place<BanThuong>({1.0f, 2.0f, 0.0f});
    g.ballBossPhai = Stand("shot");
    g.ballBossTrai = Stand("shot");
    BossMoi& walk = Walker<BossMoi>(g.gameObject(), {1.0f, 2.0f, 0.0f}, {2.0f, 2.0f, 0.0f}, 0.5f);
    e.Step();
    Board::Of(e).gameState.pauseGame = true;
    const glm::vec3 held = walk.gameObject().Position();
    Run(5.0);
    EXPECT_TRUE(TimesOf("shot").empty());
    EXPECT_EQ(walk.gameObject().Position(), held);
    Board::Of(e).gameState.pauseGame = false;
    Run(0.55);
    EXPECT_EQ(TimesOf("shot").size(), 1u);
}

// The sensor fires the turret for each rolling ball that enters it, but not for the pusher, a hidden or a black
// ball, nor for a ball flying or still joining; the bullet flies to the touch point and goes there.
TEST_F(Gunners, TheTurretFiresForEachRollingBallThatEntersItsSensor) {
    engine::GameObject& turretObject = e.CreateObject("QuaySung");
    turretObject.SetPosition({2.0f, 2.0f, 0.0f});
    auto& turret = turretObject.AddComponentWith<QuaySung>([&](QuaySung& q) {
        q.touchPoint = {2.0f, -1.0f, 0.0f};
        q.speed = 6.0f;
    });
    turret.bullet = Stand("bullet");
    engine::GameObject& sensorObject = e.CreateObject("VaChamBong");
    sensorObject.SetPosition({-2.0f, 0.0f, 0.0f});
    sensorObject.AddComponent<engine::CircleCollider>(0.3f);
    auto& sensor = sensorObject.AddComponentWith<VaChamBong>([&](VaChamBong& v) { v.sung = &turretObject; });

    using T = Sphere::Type;
    using S = Sphere::Status;
    const struct {
        T type;
        S status;
        bool fires;
    } cases[] = {
        {T::Sphere1, S::Moving, true},   {T::Pusher, S::Moving, false}, {T::Hidden, S::Moving, false},
        {T::Black, S::Moving, false},    {T::Sphere2, S::Flying, false}, {T::Sphere3, S::Joining, false},
        {T::Ghost, S::Moving, true},
    };
    int expected = 0;
    for (const auto& c : cases) {
        engine::GameObject& ball = e.CreateObject("Ball");
        ball.tag = "Sphere";
        ball.SetPosition({-2.0f, 0.0f, 0.0f});
        ball.AddComponent<engine::CircleCollider>(Sphere::RADIUS);
        ball.AddComponentWith<Sphere>([&](Sphere& s) {
            s.type = c.type;
            s.status = c.status;
        });
        e.Step();
        e.Step();
        expected += c.fires ? 1 : 0;
        EXPECT_EQ(sensor.Fired(), expected) << static_cast<int>(c.type) << " " << static_cast<int>(c.status);
        e.Destroy(ball);
        e.Step();
    }
    // The bullets leave the muzzle and go once at the touch point, 3 units away at 6 units/s.
    ASSERT_FALSE(placed.empty());
    const engine::Ref<engine::GameObject> bullet = placed.front();
    EXPECT_TRUE(bullet);
    EXPECT_EQ(turret.currentDirection, glm::vec3(0.0f, 1.0f, 0.0f));
    Run(0.6);
    EXPECT_FALSE(bullet);
}

// The sideways obstacles move at their spawner's speed, read every frame, and go beyond x = +-3.5; with the
// spawner gone they stand.
TEST_F(Gunners, SidewaysObstaclesMoveAtTheirSpawnersSpeedAndGoPastTheEdge) {
    engine::GameObject& s = e.CreateObject("Spawner");
    auto& spawner = s.AddComponentWith<HienThiConChanVornDiNgang>([](HienThiConChanVornDiNgang& h) { h.speed = 1.0f; });
    engine::GameObject& right = e.CreateObject("Right");
    right.SetPosition({2.0f, 0.0f, 0.0f});
    right.AddComponent<ConChanVornDiNgang>();
    engine::GameObject& left = e.CreateObject("Left");
    left.SetPosition({-2.0f, 1.0f, 0.0f});
    left.AddComponent<ConChanVornDiNgangphaiquatrai>();
    const engine::Ref<engine::GameObject> r(right), l(left);
    Run(0.25);
    spawner.speed = 2.0f;
    Run(0.25);
    EXPECT_NEAR(right.Position().x, 2.0f + 0.25f + 0.5f, 0.02f);
    EXPECT_NEAR(left.Position().x, -2.75f, 0.02f);
    Run(0.35);
    EXPECT_TRUE(r);
    Run(0.1);
    EXPECT_FALSE(r);
    EXPECT_FALSE(l);

    engine::GameObject& stray = e.CreateObject("Stray");
    stray.AddComponent<ConChanVornDiNgang>();
    e.Destroy(s);
    Run(0.5);
    EXPECT_EQ(stray.Position().x, 0.0f);
}

// The curving shot turns half-way between the side gunner's height and the cannon's, wherever it starts.
TEST_F(Gunners, TheCurvingShotTurnsHalfWayBetweenTheSideGunnerAndTheCannon) {
    engine::GameObject& holder = e.CreateObject("Speed");
    holder.AddComponentWith<HienBoss2Tay>([](HienBoss2Tay& h) { h.speed = 3.0f; });
    Place<BanThuong>({-2.0f, 4.0f, 0.0f});
    e.Step();
    engine::GameObject& shot = e.CreateObject("Shot");
    shot.SetPosition({0.0f, 1.0f, 0.0f});
    auto& p = shot.AddComponent<BallParabolPhai>();
    e.Step();
    EXPECT_FLOAT_EQ(p.k, (4.0f + -4.0f) / 2.0f);
}

TEST(GunnerTemplate, ABadFieldIsRefusedWithOneLineNamingFileMemberAndValue) {
    const struct {
        const char* object;
        const char* message;
    } cases[] = {
        {R"({"template": "BanThuong", "at": [0, 3], "ballBossTrai": "Rock"})",
         "Level_40.json: member 'objects[0].ballBossTrai' has value \"Rock\""},
        {R"({"template": "BanOTren3", "at": [0, 3], "maxcount": -1})", "Level_40.json: member 'objects[0].maxcount' has value -1"},
        {R"({"template": "Ban", "at": [0, 3], "C": [1, 3]})", "Level_40.json: member 'objects[0].C'"},
        {R"({"template": "Ban1", "at": [0, 3], "distance": 0})", "Level_40.json: member 'objects[0].distance' has value 0"},
        {R"({"template": "ConChanHienRa", "at": [0, 0], "vitri": [[0, 0], [1, 0]]})", "Level_40.json: member 'objects[0].vitri'"},
        {R"({"template": "QuaySung", "at": [2, 2]})", "Level_40.json: member 'objects[0].sensor' is missing"},
        {R"({"template": "HienThiConChanVornDiNgang", "at": [3, 0], "VatChan": "Ball"})",
         "Level_40.json: member 'objects[0].VatChan' has value \"Ball\""},
        {R"({"template": "BanOGIua", "at": [0, 3], "distance": 2})", "Level_40.json: member 'objects[0].distance' is not known"},
    };
    for (const auto& c : cases) {
        const LevelLoad load = LevelFile::Parse(boss_test::LevelWith(c.object), "Level_40.json");
        ASSERT_FALSE(load) << c.object;
        EXPECT_EQ(load.error.find('\n'), std::string::npos) << load.error;
        EXPECT_EQ(load.error.rfind(c.message, 0), 0u) << load.error;
    }
}

}  // namespace

namespace {

// Everything the gunners brought into the game is played somewhere: each gunner, spawner and the turret is
// placed by a shipped level, and so are the projectiles no boss throws and the sliding cannons.
TEST(GunnerLevels, EveryGunnerSpawnerProjectileAndCannonKindIsInAShippedLevel) {
    std::set<std::string> used;
    for (const auto& entry : std::filesystem::directory_iterator(std::filesystem::path(CHAINPOP_SOURCE_DATA_DIR) / "levels")) {
        if (entry.path().extension() != ".json") continue;
        const nlohmann::json level = nlohmann::json::parse(std::ifstream(entry.path()));
        if (level.contains("shooterType")) used.insert(level["shooterType"].get<std::string>());
        for (const auto& object : level.value("objects", nlohmann::json::array()))
            for (const auto& [member, value] : object.items())
                if (value.is_string()) used.insert(value.get<std::string>());
    }
    for (const char* name :
         {"Ban", "Ban1", "BanThuong", "BanSkull", "SpriteBan", "BanOTren2", "BanOTren3", "BanOTren4", "bannhieuphat",
          "BanOGIua", "BanOGIua1", "ConBossBanOGiua", "ConBossBanOGiuanhieuphat", "QuaySung", "HienThiConChanVornDiNgang",
          "ConChanHienRa", "ConChanVornDiNgangphaiquatrai", "MoveCannon", "BallSprite", "Ball2", "BallBossKunai",
          "MoveDown", "Fireer", "Up", "Down"})
        EXPECT_TRUE(used.count(name)) << name;
}

}  // namespace
