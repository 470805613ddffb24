// What a dump holds is read from the level's board (its values and the parts found there), the kept
// components and the progress store, the same places the game itself reads them.
#include "app/state_dump.h"

#include <algorithm>
#include <cmath>
#include <optional>

#include "app/replay.h"
#include "app/screen.h"
#include "chain/board.h"
#include "chain/sphere.h"
#include "chain/sphere_controller.h"
#include "engine/engine.h"
#include "hazards/boss_manager.h"
#include "hazards/boss_motion.h"
#include "hazards/first_time_cards.h"
#include "hazards/hang_vorn.h"
#include "hazards/obstacles.h"
#include "match/guide.h"
#include "match/item.h"
#include "match/level_tutorial.h"
#include "hazards/timer_countdown.h"
#include "match/main_controller.h"
#include "match/score_number.h"
#include "progress/currency_controller.h"
#include "progress/utils.h"
#include "scenes/scenes.h"
#include "shooter/ball_shooter.h"

namespace app {
namespace {

using json = nlohmann::ordered_json;

constexpr int kBoosterCount = 5;  // the stored counts of booster ids 0 to 4

const char* ShooterTypeName(ShooterType type) {
    switch (type) {
        case ShooterType::Rotate: return "Rotate";
        case ShooterType::Up: return "Up";
        case ShooterType::Down: return "Down";
    }
    return "?";
}

const char* StatusText(MainController::Status status) {
    return status == MainController::Status::Completed ? "Completed" : "Playing";
}

json Point(const glm::vec3& p) { return json::array({Rounded(p.x), Rounded(p.y)}); }

json SpecialName(const Sphere& ball) {
    const std::optional<Sphere::Type> kind = ball.SpecialKind();
    return kind ? json(TypeName(*kind)) : json(nullptr);
}

// The items on the field, in the order they were made.
json ItemsDump(const engine::Engine& engine) {
    json items = json::array();
    for (const Item* item : engine.FindObjectsOfType<Item>())
        items.push_back({{"type", Item::TEMPLATE_NAMES[static_cast<size_t>(item->kind)]},
                         {"pos", Point(item->gameObject().Position())}});
    return items;
}

json BallDump(const Sphere& ball) {
    return {
        {"type", TypeName(ball.type)},
        {"status", StatusName(ball.status)},
        {"pos", Point(ball.position())},
        {"pathIndex", ball.pathIndex},
        {"speed", Rounded(ball.speed)},
        {"direction", ball.direction()},
        {"iceLayer", ball.iceLayer},
        {"isHead", ball.isHeader()},
        {"special", SpecialName(ball)},
    };
}

json ChainDump(const SphereController& chain) {
    json balls = json::array();
    // A list entry that reads empty would be a ball destroyed behind the chain's back: shown, not hidden.
    for (const auto& ball : chain.spheres) balls.push_back(ball ? BallDump(*ball) : json(nullptr));
    return {{"index", chain.index}, {"completeSpawning", chain.completeSpawning}, {"balls", std::move(balls)}};
}

json ShooterDump(const Board& board) {
    const BallShooter* shooter = board.Find<BallShooter>();
    if (!shooter) return nullptr;
    json slots = json::array();
    for (const Slot& slot : shooter->slots)
        slots.push_back(slot.sphere ? json(TypeName(slot.sphere->type)) : json(nullptr));
    return {
        {"slots", std::move(slots)},
        {"canShoot", shooter->canShoot},
        {"tocBan", Rounded(shooter->tocBan)},
        {"type", ShooterTypeName(shooter->type)},
    };
}

// The animation playing on each track of a boss's skeleton, by track number.
json TracksDump(const engine::SkeletonAnimation* skeleton) {
    json tracks = json::object();
    if (!skeleton) return tracks;
    for (int track : skeleton->PlayingTracks()) tracks[std::to_string(track)] = skeleton->Current(track);
    return tracks;
}

// Every boss showing on the board, in the order they were made (one still to appear or finished is not).
json BossesDump(const engine::Engine& engine) {
    json bosses = json::array();
    for (const BossManagerCore* boss : engine.FindObjectsOfType<BossManagerCore>()) {
        const glm::vec3 at = boss->BossPosition();
        json entry = {{"class", boss->ClassName()},
                      {"lives", boss->lives},
                      {"position", {Rounded(at.x), Rounded(at.y), Rounded(at.z)}},
                      {"tracks", TracksDump(boss->skeletonAnimation.get())}};
        const BossMotion* motion = boss->GetComponent<BossMotion>();
        entry["motion"] = motion ? json(motion->ClassName()) : json(nullptr);
        entry["vanished"] = motion && motion->Vanished();
        bosses.push_back(std::move(entry));
    }
    return bosses;
}

// The obstacles on the board: those standing (tagged "vatcan", found by the tag whoever made them) in the order
// they were made, then the walls waiting hidden, then the bubbles any ball pops.
json ObstaclesDump(const engine::Engine& engine) {
    std::vector<std::pair<const engine::GameObject*, std::string>> found;
    for (const engine::GameObject* o : engine.FindAllWithTag(Obstacles::TAG)) {
        std::string kind = o->name;
        if (o->GetComponent<ConChanVornBosss>()) kind = "ConChanVornBosss";
        if (o->parent() && o->parent()->GetComponent<TatHienVatChan>()) kind = "TatHienVatChan";
        found.push_back({o, kind});
    }
    for (const TatHienVatChan* wall : engine.FindObjectsOfType<TatHienVatChan>())
        if (wall->VatChan && !wall->VatChan->activeInHierarchy()) found.push_back({wall->VatChan.get(), "TatHienVatChan"});
    for (const Delete* bubble : engine.FindObjectsOfType<Delete>())
        if (bubble->gameObject().tag != Obstacles::TAG) found.push_back({&bubble->gameObject(), "Delete"});
    json obstacles = json::array();
    for (const auto& [o, kind] : found)
        obstacles.push_back({{"class", kind}, {"pos", Point(o->Position())}, {"shown", o->activeInHierarchy()}});
    return obstacles;
}

// Each hole's danger display, in path order: the look it shows and the smoke over it.
json HolesDump(const engine::Engine& engine) {
    json holes = json::array();
    for (const hangVorn* hole : engine.FindObjectsOfType<hangVorn>())
        holes.push_back({{"entry", hole->Entry()}, {"smoke", hole->Smokes()}});
    return holes;
}

json GameStatesDump(const Board& board) {
    json states = json::array();
    for (GameState::State s : board.gameState.states) states.push_back(StateName(s));
    return states;
}

json BoostersDump() {
    json counts = json::array();
    for (int id = 0; id < kBoosterCount; ++id) counts.push_back(Utils::GetBoosterNumber(id));
    return counts;
}

json PixelRectDump(const PixelRect& r) {
    return json::array({Rounded(r.x), Rounded(r.y), Rounded(r.width), Rounded(r.height)});
}

// Where the tappable buttons and the ads are on the screen, in pixels.
json RectsDump(const engine::Engine& engine) {
    json buttons = json::object();
    for (const auto& [name, rect] : TappableRects(engine)) buttons[name] = PixelRectDump(rect);
    json ads = json::object();
    for (const auto& [name, rect] : AdRects(engine)) ads[name] = PixelRectDump(rect);
    return {{"buttons", std::move(buttons)}, {"ads", std::move(ads)}};
}

// The hints and first-time cards on screen, by name: the first level's hints, then the guides.
json HintsDump(const engine::Engine& engine) {
    json hints = json::array();
    if (const LevelTutorial* tutorial = Board::Of(engine).Find<LevelTutorial>(); tutorial && tutorial->Showing())
        hints.push_back(LevelTutorial::HINT_NAMES[static_cast<size_t>(*tutorial->Showing())]);
    for (const Guide* guide : engine.FindObjectsOfType<Guide>())
        if (guide->content && guide->content->activeInHierarchy()) hints.push_back(Guide::NameOf(guide->type));
    if (const FirstTimeCards* cards = FirstTimeCards::Of(engine); cards && cards->Showing())
        hints.push_back(FirstTimeCards::NameOf(*cards->Showing()));
    return hints;
}

// The match's members, in the game scene only.
void MatchFields(const engine::Engine& engine, json& dump) {
    const Board& board = Board::Of(engine);
    const MainController* match = board.Find<MainController>();
    json chains = json::array();
    if (match)
        for (const auto& chain : match->sphereControllers)
            if (chain) chains.push_back(ChainDump(*chain));
    dump["level"] = match ? match->level : 0;
    dump["status"] = StatusText(match ? match->status : MainController::Status::Playing);
    dump["isWin"] = match && match->isWin;
    dump["score"] = board.Find<ScoreNumber>() ? board.Find<ScoreNumber>()->Number() : 0;
    dump["stars"] = match ? match->numStars : 0;
    dump["numBallFallHoles"] = match ? match->numBallFallHoles : 0;
    dump["numCompletePaths"] = match ? match->numCompletePaths : 0;
    dump["gameStates"] = GameStatesDump(board);
    dump["pauseGame"] = board.gameState.pauseGame;
    dump["shooter"] = ShooterDump(board);
    dump["chains"] = std::move(chains);
    dump["items"] = ItemsDump(engine);
    dump["bosses"] = BossesDump(engine);
    dump["holes"] = HolesDump(engine);
    // Only a level with obstacles lists them.
    if (json obstacles = ObstaclesDump(engine); !obstacles.empty()) dump["obstacles"] = std::move(obstacles);
    // Only a level with a countdown has one, so the dumps of every other level stay as they were.
    if (const TimerCountdown* countdown = board.Find<TimerCountdown>()) dump["timer"] = countdown->timed;
    // The same for hints: listed while one is on screen.
    if (json hints = HintsDump(engine); !hints.empty()) dump["hints"] = std::move(hints);
}

}  // namespace

double Rounded(double value) {
    static const double scale = std::pow(10.0, kDumpDecimals);
    const double r = std::round(value * scale) / scale;
    return r == 0.0 ? 0.0 : r;
}

json StateDump(const engine::Engine& engine, int64_t frame) {
    const int scene = engine.ActiveSceneIndex();
    json dump;
    dump["time"] = Rounded(StepTime(frame));
    dump["frame"] = frame;
    dump["scene"] = scene;
    json dialogs = json::array();
    for (DialogType type : OpenDialogTypes()) dialogs.push_back(std::string(DialogTypeName(type)));
    dump["dialogs"] = std::move(dialogs);
    dump["ads"] = AdsOnScreen();
    dump["buttons"] = TappableNames(engine);
    dump["rects"] = RectsDump(engine);
    if (scene == scenes::kGame) MatchFields(engine, dump);
    dump["balance"] = CurrencyController::GetBalance();
    dump["boosters"] = BoostersDump();
    return dump;
}

namespace {

// Levels of containers inside a value: 0 for a number, 1 for a list of numbers, 2 for a ball.
int Depth(const json& value) {
    if (!value.is_structured()) return 0;
    int deepest = 0;
    for (const auto& child : value) deepest = std::max(deepest, Depth(child));
    return deepest + 1;
}

// Two-space indentation down to the balls and the shooter, which take one line each, so that a changed
// ball shows as one changed line.
void Write(const json& value, int indent, std::string& out) {
    constexpr int kInlineDepth = 2;
    if (Depth(value) <= kInlineDepth) {
        out += value.dump();
        return;
    }
    const bool object = value.is_object();
    const std::string pad(static_cast<size_t>(indent + 2), ' ');
    out += object ? "{\n" : "[\n";
    bool first = true;
    for (auto it = value.begin(); it != value.end(); ++it) {
        if (!first) out += ",\n";
        first = false;
        out += pad;
        if (object) out += json(it.key()).dump() + ": ";
        Write(*it, indent + 2, out);
    }
    out += "\n" + std::string(static_cast<size_t>(indent), ' ') + (object ? "}" : "]");
}

}  // namespace

std::string DumpFileText(const json& dumps) {
    std::string out;
    Write(dumps, 0, out);
    return out + "\n";
}

}  // namespace app
