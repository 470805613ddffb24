// The cost of a moving boss in a game frame: the 150-ball board of game_frame_bench.cpp (two chains rolling,
// no shot) alone, and with the laser boss of level 60 throwing side pairs and a laser every 0.3 s at a cannon
// below the board, vanishing and showing again, its projectiles flying and its look following its tracks (a
// boss the chain hurts: the board's rows run under it). BM_BoardAlone and BM_BoardWithMovingBoss are one
// Engine::Step each; their difference is the boss's share.
#include <benchmark/benchmark.h>

#include <nlohmann/json.hpp>

#include "chain_board.h"
#include "engine/contacts.h"
#include "engine/json_read.h"
#include "engine/templates.h"
#include "hazards/boss_motion.h"

namespace {

struct Board : benchboard::ChainBoard {
    explicit Board(bool withBoss) {
        if (withBoss) {
            engine::GameObject& cannon = engine.CreateObject("Cannon");
            cannon.tag = "Cannon";
            cannon.SetPosition({0.0f, -9.0f, 0.0f});
            cannon.AddComponent<engine::CircleCollider>(0.6f);
            const nlohmann::json fields = nlohmann::json::parse(R"({"B": [-2, 4], "C": [2, 4], "lives": 5,
                "luotban": 6, "timeBan": 0.3, "maxcount": 2, "ballBossTrai": "Ball",
                "ballBossPhai": "Ball2", "ballLaser": "BallLaser"})");
            engine::JsonReader reader("bench", fields);
            const engine::Template& boss = engine::Templates().Get("VornAiCapBienHinh");
            boss.Make(engine, {0.0f, 3.0f, -0.5f}, boss.readFields(reader));
        }
        engine.Step();  // every ball's start
        for (Sphere* head : heads) head->ChangeSpeedValue(0.6f, 0.5f, 1e6f);
    }
};

void Run(benchmark::State& state, bool withBoss) {
    Board board(withBoss);
    int64_t frame = 0;
    for (int i = 0; i < 240; ++i) board.engine.Step(), board.FlipDirectionEvery(++frame);  // the boss under way
    for (auto _ : state) {
        board.engine.Step();
        board.FlipDirectionEvery(++frame);
    }
    state.counters["projectiles"] = static_cast<double>(board.engine.FindAllWithTag("Ball").size() +
                                                        board.engine.FindAllWithTag("Ball2").size() +
                                                        board.engine.FindAllWithTag("BallLaser").size());
    state.counters["bosses"] = static_cast<double>(board.engine.FindObjectsOfType<BossMotion>().size());
}

void BM_BoardAlone(benchmark::State& state) { Run(state, false); }
void BM_BoardWithMovingBoss(benchmark::State& state) { Run(state, true); }
BENCHMARK(BM_BoardAlone)->Unit(benchmark::kMicrosecond)->Repetitions(9)->ReportAggregatesOnly(true);
BENCHMARK(BM_BoardWithMovingBoss)->Unit(benchmark::kMicrosecond)->Repetitions(9)->ReportAggregatesOnly(true);

}  // namespace
