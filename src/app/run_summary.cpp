/*
 * Turns the state of the scene's match controller into a shot count, an outcome word and a JSON
 * line. The controller is looked up on the engine's board at each call, so nothing but the counter
 * keeps state between steps. A scene without a controller reads as "running" and not ended.
 */
#include "app/run_summary.h"

#include <nlohmann/json.hpp>

#include "app/options.h"
#include "match/main_controller.h"
#include "match/score_number.h"
#include "progress/currency_controller.h"

namespace app {

void ShotCounter::Observe(engine::Engine& engine) {
    MainController* match = Board::Of(engine).Find<MainController>();
    // Without a controller the count and the last stamp stay as they were, so shots add up across
    // scenes.
    if (!match) return;
    if (seen_.get() != match) {
        seen_ = match;
        last_ = match->LastShootTime();
        return;
    }
    // With a last stamp of 0, looks that read 0, 1.5, 1.5 and 2 add two shots.
    if (match->LastShootTime() == last_) return;
    last_ = match->LastShootTime();
    ++shots_;
}

const char* Outcome(const MainController* match) {
    if (!match || match->status != MainController::Status::Completed) return "running";
    return match->outcome.isWin ? "win" : "lose";
}

bool LevelEnded(const engine::Engine& engine) {
    const MainController* match = Board::Of(engine).Find<MainController>();
    return match && match->status == MainController::Status::Completed;
}

std::string LevelSummary(const engine::Engine& engine, const Options& options, int64_t steps, int shots) {
    const Board& board = Board::Of(engine);
    const MainController* match = board.Find<MainController>();
    nlohmann::ordered_json j;
    // An ordered_json keeps insertion order, so the order of these assignments is the order of the
    // keys in the line.
    j["level"] = match ? match->level : options.level.value_or(1);
    j["seed"] = options.seed;
    j["outcome"] = Outcome(match);
    // An ended level's score is the one its stars were given for (the level-complete dialog's).
    const bool ended = match && match->status == MainController::Status::Completed;
    j["score"] = ended ? match->outcome.score : board.Find<ScoreNumber>() ? board.Find<ScoreNumber>()->Number() : 0;
    j["stars"] = match ? match->numStars : 0;
    j["frames"] = steps;
    j["shots"] = shots;
    j["fallen"] = match ? match->numBallFallHoles : 0;
    j["balance"] = CurrencyController::GetBalance();
    return j.dump();
}

}  // namespace app
