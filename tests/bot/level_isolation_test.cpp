// A level never sees another level's state: the bot plays a level after another one in the same engine (as
// the map starts one level after another), or in an engine stepped in turn with a second one on the same
// thread, and every reading of the run is the same as when the level is played alone in a fresh engine.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <memory>
#include <sstream>
#include <string>

#include "art/pictures.h"
#include "bot/autoplay.h"
#include "chain/board.h"
#include "chain/sphere.h"
#include "chain/sphere_controller.h"
#include "engine/engine.h"
#include "engine/settings_store.h"
#include "match/main_controller.h"
#include "match/score_number.h"
#include "progress/currency_controller.h"
#include "progress/level_controller.h"
#include "progress/player_prefs.h"
#include "progress/utils.h"
#include "scenes/scenes.h"

namespace {

constexpr double kCapSeconds = 300.0;
constexpr int64_t kBoardAtStep = 900;  // where the board is written down as well as at the end

// What a run leaves to compare: the summary readings and the whole board at two moments.
std::string BoardText(engine::Engine& engine) {
    std::ostringstream out;
    out << "states";
    for (GameState::State s : Board::Of(engine).gameState.states) out << ' ' << static_cast<int>(s);
    const MainController* match = Board::Of(engine).Find<MainController>();
    if (!match) return out.str();
    for (const auto& chain : match->sphereControllers) {
        if (!chain) continue;
        out << " | chain " << chain->index << ':';
        for (const auto& ball : chain->spheres) {
            if (!ball) continue;
            const glm::vec3 p = ball->gameObject().Position();
            out << ' ' << static_cast<int>(ball->type) << '/' << static_cast<int>(ball->status) << '@'
                << std::lround(p.x * 1e4) << ',' << std::lround(p.y * 1e4);
        }
    }
    return out.str();
}

// One engine with its own progress store and the game's scenes; plays levels one after another.
class Player {
public:
    explicit Player(uint64_t seed) : engine_(seed) {
        CPlayerPrefs::Init(&store_, 4242);
        art::RegisterPictures(engine_.Pictures());
        scenes::RegisterScenes(engine_, CHAINPOP_SOURCE_DATA_DIR);
        for (int id = 0; id < kBoosters; ++id) boosters_[id] = Utils::GetBoosterNumber(id);
    }

    // Opens the game scene at `level`, as the map's level button does.
    void Open(int level, uint64_t seed) {
        engine_.MakeCurrent();
        // The booster counts are the player's, kept from level to level like the rubies: the bot spends
        // them, so each level starts from the counts of a new player to compare with a level played alone.
        for (int id = 0; id < kBoosters; ++id) Utils::SetBoosterNumber(id, boosters_[id]);
        engine_.SetSceneSeed(seed);
        LevelController::SetCurrentLevel(level);
        engine_.LoadScene(scenes::kGame);
        bot_ = std::make_unique<bot::Autoplay>();
        log_.clear();
        ended_ = false;
    }
    // One step with the bot at the finger; false once the level has ended or the time is up.
    bool Step() {
        if (ended_) return false;
        engine_.MakeCurrent();
        engine::RawInput raw = bot_->NextInput(engine_);
        raw.pointerCanvas = engine_.WorldToCanvas(raw.pointerWorld);
        engine_.SetRawInput(raw);
        engine_.Step();
        const int64_t step = engine_.Clock().frameCount;
        if (step == kBoardAtStep) log_ += BoardText(engine_) + '\n';
        const MainController* match = Board::Of(engine_).Find<MainController>();
        ended_ = (match && match->status == MainController::Status::Completed) ||
                 step >= static_cast<int64_t>(kCapSeconds * 60);
        if (ended_) log_ += Summary() + '\n' + BoardText(engine_) + '\n';
        return !ended_;
    }
    std::string Play(int level, uint64_t seed) {
        Open(level, seed);
        while (Step()) {
        }
        return log_;
    }
    const std::string& Log() const { return log_; }

private:
    std::string Summary() {
        const MainController* match = Board::Of(engine_).Find<MainController>();
        std::ostringstream out;
        out << "level " << match->level << " outcome " << (match->outcome.isWin ? "win" : "lose") << " score "
            << (Board::Of(engine_).Find<ScoreNumber>() ? Board::Of(engine_).Find<ScoreNumber>()->Number() : -1) << " stars " << match->numStars
            << " frames " << engine_.Clock().frameCount << " fallen " << match->numBallFallHoles << " shots "
            << bot_->shots << " balance " << CurrencyController::GetBalance();
        return out.str();
    }

    static constexpr int kBoosters = 5;
    int boosters_[kBoosters] = {};
    engine::Engine engine_;
    engine::SettingsStore store_ = engine::SettingsStore::InMemory();
    std::unique_ptr<bot::Autoplay> bot_;
    std::string log_;
    bool ended_ = false;
};

struct LevelSeed {
    int level;
    uint64_t seed;
};

struct Pair {
    const char* name;
    LevelSeed first, second;
};

void PrintTo(const Pair& p, std::ostream* os) { *os << p.name; }

std::string Alone(LevelSeed run) { return Player(run.seed).Play(run.level, run.seed); }

class PlayedAfterAnother : public ::testing::TestWithParam<Pair> {};

TEST_P(PlayedAfterAnother, GivesTheSameRunAsAlone) {
    const Pair& p = GetParam();
    Player player(p.first.seed);
    player.Play(p.first.level, p.first.seed);
    const std::string after = player.Play(p.second.level, p.second.seed);
    EXPECT_EQ(after, Alone(p.second));
}

INSTANTIATE_TEST_SUITE_P(Table, PlayedAfterAnother,
                         ::testing::Values(Pair{"Level3AfterLevel5", {5, 1}, {3, 1}},
                                           Pair{"SameLevelTwice", {2, 4}, {2, 4}},
                                           Pair{"OnePathAfterTwoPaths", {7, 2}, {1, 3}},
                                           Pair{"TwoPathsAfterOnePath", {4, 3}, {12, 2}}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(TwoEngines, SteppedInTurnOnOneThreadGiveTheSameRunsAsEachAlone) {
    const LevelSeed a{3, 1}, b{6, 2};
    Player first(a.seed), second(b.seed);
    first.Open(a.level, a.seed);
    second.Open(b.level, b.seed);
    bool more = true;
    while (more) {
        more = first.Step();
        more = second.Step() || more;
    }
    EXPECT_EQ(first.Log(), Alone(a));
    EXPECT_EQ(second.Log(), Alone(b));
}

}  // namespace
