// One whole game frame: two chains of 150 linked balls rolling along long paths with the game's ball
// templates (shadows, shine, triggers), a shot in flight, the contact pass with the chain rules answering
// every contact, the heads' speed eases and explosion bursts coming and going. BM_GameFrame is one
// Engine::Step of that board; BM_GameFrameBalls the same frame with chains of another length, from 100 to
// 10,000 balls in all, its `perBall` the frame's time divided by the balls.
#include <benchmark/benchmark.h>

#include "chain_board.h"
#include "chain/template_names.h"
#include "engine/contacts.h"
#include "engine/json_read.h"
#include "engine/templates.h"
#include "hazards/boss_appearance.h"
#include "hazards/obstacles.h"
#include "shooter/aim_guide.h"
#include "shooter/ball_shooter.h"

namespace {

constexpr int kBurstEvery = 30;            // frames between explosion bursts
constexpr int kBurstsAtOnce = 3;
constexpr float kShotRowY = -6.3f;         // the shot crosses below the chains and comes round again
constexpr float kShotTurnX = 4.0f;

struct BenchBoard : benchboard::ChainBoard {
    Sphere* shot = nullptr;
    float shotRowY = kShotRowY;

    explicit BenchBoard(int ballsPerChain = benchboard::kBallsPerChain) : ChainBoard(ballsPerChain) {
        // Below the last row of path, as on the 150-ball board.
        shotRowY = kShotRowY - static_cast<float>(RowsFor(ballsPerChain) - benchboard::kRows);
        shot = SphereController::Spawn(Board::Of(engine), Sphere::Type::Sphere2);
        shot->gameObject().SetPosition({-kShotTurnX, shotRowY, 0.0f});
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
        const int balls = static_cast<int>(chains[0]->spheres.size());
        for (int i = 0; i < kBurstsAtOnce; ++i) {
            // A long run (tens of thousands of frames) can bring the chain's end into the hole: a burst needs
            // a ball to stand on.
            const Sphere* ball = chains[0]->At(std::min(40 + 10 * i, balls * (i + 1) / (kBurstsAtOnce + 1)));
            if (!ball) continue;
            engine::GameObject* burst =
                &engine::Templates().Get(templates::kExplosions[static_cast<size_t>(i)]).Make(engine);
            burst->SetPosition(ball->position());
        }
    }
};

void BM_GameFrame(benchmark::State& state) {
    BenchBoard board;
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

// The argument is the balls in all, half on each chain; 40,000 is about the most a level can bring (two paths
// of the most waves of the longest waves, docs/levels.md).
void BM_GameFrameBalls(benchmark::State& state) {
    BenchBoard board(static_cast<int>(state.range(0) / 2));
    int64_t frame = 0;
    for (auto _ : state) {
        board.engine.Step();
        board.Tick(++frame);
    }
    const double balls = static_cast<double>(board.chains[0]->spheres.size() + board.chains[1]->spheres.size());
    state.counters["balls"] = balls;
    state.counters["perBall"] =
        benchmark::Counter(balls, benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
    state.counters["contacts"] = static_cast<double>(board.engine.Contacts().ContactCount());
}
BENCHMARK(BM_GameFrameBalls)
    ->Arg(100)->Arg(300)->Arg(1000)->Arg(3000)->Arg(10000)->Arg(40000)
    ->Unit(benchmark::kMicrosecond)->Repetitions(5)->ReportAggregatesOnly(true);


// The same board under a bomb rain with two items floating on it: the rain's falling bombs (a new rain as
// soon as one ends; a bomb that lands goes at once, as one that hits a ball does) and two items kept on the
// field. No shot flies, so the board stays calm and the rain keeps dropping. BM_GameFrameRainAndItems is one
// Engine::Step of that board.
struct RainBoard : benchboard::ChainBoard {
    std::vector<engine::Ref<engine::GameObject>> items;

    RainBoard() {
        engine.Step();
        for (Sphere* head : heads) head->ChangeSpeedValue(0.6f, 0.5f, 1e6f);
        items.resize(2);
    }

    void Tick(int64_t frame) {
        FlipDirectionEvery(frame);
        MonoUtils& m = *MonoUtils::instance;
        if (m.numDroppingBomb == 0) m.RainBomb();
        for (const engine::Ref<engine::GameObject>& bomb : m.Bombs())
            if (const engine::Collider* trigger = bomb->GetComponent<engine::Collider>(); trigger && trigger->enabled())
                engine.Destroy(*bomb);
        static constexpr std::string_view kItems[] = {templates::kItemBomb, templates::kItemLaser};
        for (size_t i = 0; i < items.size(); ++i) {
            if (items[i]) continue;
            engine::GameObject& item = engine::MakerOf(kItems[i])(engine);
            if (const Sphere* ball = chains[i]->At(30)) item.SetPosition(ball->position() - glm::vec3(0.0f, 0.0f, 0.3f));
            items[i] = &item;
        }
    }
};

void BM_GameFrameRainAndItems(benchmark::State& state) {
    RainBoard board;
    int64_t frame = 0;
    for (int i = 0; i < 120; ++i) board.Tick(++frame), board.engine.Step();  // the first bombs in the air
    for (auto _ : state) {
        board.engine.Step();
        board.Tick(++frame);
    }
    state.counters["balls"] = static_cast<double>(board.chains[0]->spheres.size() + board.chains[1]->spheres.size());
    state.counters["rains"] = static_cast<double>(MonoUtils::instance->numDroppingBomb);
    state.counters["tweens"] = static_cast<double>(board.engine.Tweens().Count());
}
BENCHMARK(BM_GameFrameRainAndItems)->Unit(benchmark::kMicrosecond)->Repetitions(9)->ReportAggregatesOnly(true);


// BM_GameFrame's board with the player's cannon below it and the mouse resting over the field, so the aim
// guide flies its shot against both chains every frame, as drawing the frame asks it to. Compared with
// BM_GameFrame, it is what the guide adds to a frame.
struct GuidedBoard : BenchBoard {
    AimGuide* guide = nullptr;

    GuidedBoard() {
        engine::GameObject& base = engine.CreateObject("Cannon");
        base.SetPosition({0.0f, -7.0f, 0.0f});
        engine::GameObject& body = engine.CreateObject("Body", &base);
        BallShooter& shooter = body.AddComponent<BallShooter>();
        Sphere* loaded = SphereController::Spawn(Board::Of(engine), Sphere::Type::Sphere1);
        loaded->gameObject().SetPosition(base.Position());
        loaded->gameObject().SetParent(&base, true);
        loaded->status = Sphere::Status::Preparing;
        shooter.slots[0].sphere = loaded;
        guide = &engine.CreateObject("AimGuide").AddComponentWith<AimGuide>([&](AimGuide& g) {
            g.shooter = &shooter;
            g.hooks.Chains = [this] { return std::vector<const SphereController*>(chains.begin(), chains.end()); };
        });
        engine::RawInput mouse;
        mouse.mouseOver = true;
        mouse.pointerWorld = {0.7f, 0.0f};
        mouse.pointerCanvas = engine.WorldToCanvas(mouse.pointerWorld);
        engine.SetRawInput(mouse);
        engine.Step();
    }
};

void BM_GameFrameWithAimGuide(benchmark::State& state) {
    GuidedBoard board;
    int64_t frame = 0;
    int hits = 0;
    for (auto _ : state) {
        board.engine.Step();
        board.Tick(++frame);
        hits += board.guide->Shown().hit ? 1 : 0;
    }
    state.counters["showing"] = board.guide->IsShowing() ? 1 : 0;
    state.counters["hitShare"] = static_cast<double>(hits) / static_cast<double>(std::max<int64_t>(frame, 1));
}
BENCHMARK(BM_GameFrameWithAimGuide)->Unit(benchmark::kMicrosecond)->Repetitions(9)->ReportAggregatesOnly(true);


// The guide's flight alone on that board, the board standing still: what one frame's guide costs.
void BM_AimGuideFlight(benchmark::State& state) {
    GuidedBoard board;
    AimTracer tracer;
    const std::vector<const SphereController*> chains(board.chains.begin(), board.chains.end());
    const BallShooter& shooter = *board.guide->shooter;
    const engine::WorldRect visible = board.engine.VisibleWorld();
    for (auto _ : state)
        benchmark::DoNotOptimize(tracer.Aim(shooter, chains, {0.7f, 0.0f, 0.0f}, visible, 1.0f / 60.0f).hit);
}
BENCHMARK(BM_AimGuideFlight)->Unit(benchmark::kMicrosecond)->Repetitions(9)->ReportAggregatesOnly(true);


// The 150-ball board with the gunners of a level: a laser drone walking its patrol (volleys of Ball2, then its
// laser), a side gunner throwing curving shots, and four obstacles coming and going (crates crossing, a pillar
// popping up) with a middle gunner keeping time with them, all their projectiles in flight toward a cannon.
// They stand above the chains' rows (the cannon above them), clear of the shot that flies below the chains.
// BM_GameFrameGunners is one Engine::Step of that board once the first lasers have flown.
// A copy of template `name` at `at`, as a level's `objects` entry with `fields` would place it (a plain
// template is only moved there).
void Place(engine::Engine& engine, const char* name, glm::vec3 at, const nlohmann::json& fields = nullptr) {
    const engine::Template& t = engine::Templates().Get(name);
    if (!t.IsLevelObject()) return void(t.Make(engine).SetPosition(at));
    engine::JsonReader reader("bench", fields);
    t.Make(engine, at, t.readFields(reader));
}

struct GunnerBoard : BenchBoard {
    GunnerBoard() {
        engine::GameObject& cannon = engine.CreateObject("Cannon");
        cannon.tag = "Cannon";
        cannon.SetPosition({0.0f, 13.0f, 0.0f});
        engine::GameObject& speed = engine.CreateObject("Speed");
        speed.AddComponentWith<HienBoss2Tay>([](HienBoss2Tay& h) { h.speed = 3.0f; });
        Place(engine, "BanOTren3", {-3.0f, 8.0f, 0.0f}, {{"B", {3.0f, 8.0f}}, {"speed", 1.0f}, {"distance", 0.5f}, {"maxcount", 1}});
        Place(engine, "BanThuong", {3.0f, 8.5f, 0.0f}, {{"distance", 0.5f}});
        Place(engine, "HienThiConChanVornDiNgang", {-3.4f, 10.0f, 0.0f}, {{"ThoiGianHien", 0.5f}, {"speed", 3.0f}});
        Place(engine, "ConChanHienRa", {0.0f, 11.0f, 0.0f},
              {{"vitri", {{-1.0f, 11.0f}, {0.0f, 11.0f}, {1.0f, 11.0f}}}, {"ThoiGianHien", 0.5f}, {"distance", 0.5f}});
        Place(engine, "BanOGIua", {0.0f, 9.0f, 0.0f}, nlohmann::json::object());
    }
};

void BM_GameFrameGunners(benchmark::State& state) {
    GunnerBoard board;
    int64_t frame = 0;
    for (int i = 0; i < 600; ++i) board.engine.Step(), board.Tick(++frame);
    for (auto _ : state) {
        board.engine.Step();
        board.Tick(++frame);
    }
    state.counters["balls"] = static_cast<double>(board.chains[0]->spheres.size() + board.chains[1]->spheres.size());
    state.counters["objects"] = static_cast<double>(board.engine.ObjectCount());
    state.counters["contacts"] = static_cast<double>(board.engine.Contacts().ContactCount());
}
BENCHMARK(BM_GameFrameGunners)->Unit(benchmark::kMicrosecond)->Repetitions(9)->ReportAggregatesOnly(true);

// The gunners' board with a moving boss and four obstacles in all: the laser ogre of the boss levels
// gliding between three points above the rows (side pairs, then its laser), the patrolling laser drone and
// the side gunner, two walls coming and going and two crates crossing. Everything throws at the cannon
// above them. BM_GameFrameBossGunnersObstacles is one Engine::Step of that board once all are under way.
struct HazardBoard : BenchBoard {
    HazardBoard() {
        engine::GameObject& cannon = engine.CreateObject("Cannon");
        cannon.tag = "Cannon";
        cannon.SetPosition({0.0f, 13.0f, 0.0f});
        cannon.AddComponent<engine::CircleCollider>(0.6f);
        engine.CreateObject("Speed").AddComponentWith<HienBoss2Tay>([](HienBoss2Tay& h) { h.speed = 3.0f; });
        Place(engine, "VornAiCapdingang1", {-2.5f, 9.5f, -0.5f},
              {{"B", {2.5f, 9.5f}}, {"C", {0.0f, 10.0f}}, {"lives", 5}, {"luotban", 6}, {"timeBan", 0.3f},
               {"maxcount", 2}, {"speed", 2.0f}, {"ballBossTrai", "Ball"}, {"ballBossPhai", "Ball2"},
               {"ballLaser", "BallLaser"}});
        Place(engine, "BanOTren3", {-3.0f, 8.0f, 0.0f}, {{"B", {3.0f, 8.0f}}, {"speed", 1.0f}, {"distance", 0.5f}, {"maxcount", 1}});
        Place(engine, "BanThuong", {3.0f, 8.5f, 0.0f}, {{"distance", 0.5f}});
        for (float x : {-1.5f, 1.5f}) Place(engine, "TatHienVatChan", {x, 11.0f, 0.0f}, {{"a", 1}, {"b", 1}});
        for (float x : {-3.0f, 0.0f}) Place(engine, "ConChanVornDiNgang", {x, 11.8f, 0.0f});
        Place(engine, "HienThiConChanVornDiNgang", {-3.4f, 11.8f, 0.0f}, {{"ThoiGianHien", 600.0f}, {"speed", 0.005f}});
    }
};

void BM_GameFrameBossGunnersObstacles(benchmark::State& state) {
    HazardBoard board;
    int64_t frame = 0;
    for (int i = 0; i < 600; ++i) board.engine.Step(), board.Tick(++frame);
    for (auto _ : state) {
        board.engine.Step();
        board.Tick(++frame);
    }
    state.counters["balls"] = static_cast<double>(board.chains[0]->spheres.size() + board.chains[1]->spheres.size());
    state.counters["obstacles"] = static_cast<double>(board.engine.FindAllWithTag(Obstacles::TAG).size());
    size_t projectiles = 0;
    for (const char* tag : {"Ball", "Ball2", "BallLaser", "BallThuong"}) projectiles += board.engine.FindAllWithTag(tag).size();
    state.counters["projectiles"] = static_cast<double>(projectiles);
    state.counters["objects"] = static_cast<double>(board.engine.ObjectCount());
}
BENCHMARK(BM_GameFrameBossGunnersObstacles)->Unit(benchmark::kMicrosecond)->Repetitions(9)->ReportAggregatesOnly(true);


// BM_GameFrameWithAimGuide's board with four obstacles in the guide's way: two walls that come and go every
// second and two blocks drifting at the spawner's speed (which sends no more). Compared with that benchmark,
// it is what the obstacles add to a frame: their own steps, the guide's watch of them and its flight against
// them (each hole's danger display is in every board already).
struct ObstacleBoard : GuidedBoard {
    ObstacleBoard() {
        const engine::Template& wall = engine::Templates().Get("TatHienVatChan");
        for (float x : {-0.4f, 0.9f}) wall.Make(engine, {x, -5.4f, 0.0f});
        engine.CreateObject("ConChanBossBan").AddComponentWith<ConChanBossBan>([](ConChanBossBan& s) {
            s.ThoiGianHien = 1e6f;
            s.speed = 0.001f;  // they drift, and stay in the guide's way for the whole run
        });
        for (float x : {0.05f, 0.35f}) engine::MakerOf(Obstacles::MINE)(engine).SetPosition({x, -5.3f, 0.0f});
        engine.Step();
    }
};

void BM_GameFrameWithObstacles(benchmark::State& state) {
    ObstacleBoard board;
    int64_t frame = 0;
    int blocked = 0;
    for (auto _ : state) {
        board.engine.Step();
        board.Tick(++frame);
        blocked += board.guide->Shown().blocked ? 1 : 0;
    }
    state.counters["obstacles"] = static_cast<double>(board.engine.FindAllWithTag(Obstacles::TAG).size());
    state.counters["blockedShare"] = static_cast<double>(blocked) / static_cast<double>(std::max<int64_t>(frame, 1));
}
BENCHMARK(BM_GameFrameWithObstacles)->Unit(benchmark::kMicrosecond)->Repetitions(9)->ReportAggregatesOnly(true);

}  // namespace
