/*
 * Walks the player through the unseen hints one at a time. Start queues the first of them, Update
 * puts it up through Show once Due allows it, then watches for the action it asks for; Next closes
 * it through Finish and queues another. While a hint is up the board's clock is held, and holding_
 * records that, so a hold is taken once and given back once. The placement half samples centre
 * heights for a panel and measures each against the paths, holes, cannon and other cards.
 */
#include "match/level_tutorial.h"

#include <algorithm>
#include <cmath>
#include <glm/geometric.hpp>

#include "chain/path_view.h"
#include "chain/paths.h"
#include "chain/sphere.h"
#include "chain/sphere_controller.h"
#include "engine/engine.h"
#include "engine/renderers.h"
#include "match/guide.h"
#include "match/score_number.h"
#include "progress/level_controller.h"
#include "progress/player_prefs.h"
#include "progress/pref_keys.h"
#include "shooter/ball_shooter.h"
#include "shooter/booster_hint.h"

namespace {

// True only while a ball is in flight, not for good after a shot, so Show notes the state when a
// hint comes up and Update compares against it.
bool Fired(const Board& board) {
    const BallShooter* shooter = board.Find<BallShooter>();
    return shooter && shooter->flyingBall;
}

int Score(const Board& board) {
    const ScoreNumber* score = board.Find<ScoreNumber>();
    return score ? score->Number() : 0;
}

// The bars at the top and the booster buttons at the bottom of the design canvas, and the cannon's reach.
constexpr float kTopBarBottom = 5.7f;
constexpr float kFooterTop = -5.5f;
constexpr float kCannonKeepOut = 1.0f;
constexpr float kHoleRim = 0.15f;  // the hole's picture reaches beyond its size with its rim
constexpr float kClearEnough = 0.1f;  // a panel this far from every keep-out is in free space
constexpr float kStep = 0.05f;

// How far the point lies outside the rectangle (negative inside).
float OutsideBy(glm::vec2 p, glm::vec2 centre, glm::vec2 half) {
    // Per-axis distance to the nearest edge, negative within it. With half (3.2, 0.8) around the
    // origin, the point (3.5, 1.2) gives d = (0.3, 0.4) and lies 0.5 outside; (0, 0.5) gives
    // (-3.2, -0.3) and returns -0.3.
    const glm::vec2 d = glm::abs(p - centre) - half;
    const glm::vec2 out = glm::max(d, glm::vec2(0.0f));
    const float inside = std::min(std::max(d.x, d.y), 0.0f);
    return glm::length(out) + inside;
}

// The smallest gap between the panel and any keep-out; a negative result means they overlap, and
// with no keep-outs the huge starting value remains.
float Clearance(const LevelTutorial::KeepOut& keepOut, glm::vec2 centre, glm::vec2 half) {
    float clear = 1e9f;
    for (const std::vector<glm::vec2>& line : keepOut.lines)
        for (size_t i = 0; i + 1 < line.size(); ++i) {
            const glm::vec2 a = line[i];
            const glm::vec2 b = line[i + 1];
            // Rounding up keeps neighbouring samples at most kStep apart: a segment of 0.12 gets 3
            // steps of 0.04. The minimum of 1 avoids dividing by zero when two waypoints coincide.
            const int samples = std::max(1, static_cast<int>(std::ceil(glm::distance(a, b) / kStep)));
            for (int k = 0; k <= samples; ++k) {
                const glm::vec2 p = a + (b - a) * (static_cast<float>(k) / static_cast<float>(samples));
                clear = std::min(clear, OutsideBy(p, centre, half) - keepOut.lineWidth * 0.5f);
            }
        }
    for (const auto& [at, radius] : keepOut.circles) clear = std::min(clear, OutsideBy(at, centre, half) - radius);
    for (const auto& [at, size] : keepOut.boxes) {
        // Two boxes are apart as soon as one axis separates them, hence the larger gap counts. Two
        // 6.4 x 1.6 cards whose centres are 2 apart in height have gaps of -6.4 and 0.4, so the
        // clearance is 0.4.
        const glm::vec2 gap = glm::abs(at - centre) - half - size * 0.5f;
        clear = std::min(clear, std::max(gap.x, gap.y));
    }
    return clear;
}

}  // namespace

float LevelTutorial::FreeHeight(const KeepOut& keepOut, glm::vec2 size, float yLow, float yHigh, float preferredY) {
    const glm::vec2 half = size * 0.5f;
    std::optional<float> best;  // nearest to preferredY among the clear ones
    float leastCovered = preferredY;
    float leastCoveredClearance = -1e9f;
    // The small margin keeps the top height in the scan despite rounding in the repeated
    // additions. If yLow lies above yHigh nothing is scanned and preferredY comes back.
    for (float y = yLow; y <= yHigh + 1e-4f; y += kStep) {
        const float c = Clearance(keepOut, {0.0f, y}, half);
        // The strict comparison keeps the lower height when two are equally near.
        if (c >= kClearEnough && (!best || std::abs(y - preferredY) < std::abs(*best - preferredY))) best = y;
        if (c > leastCoveredClearance) {
            leastCoveredClearance = c;
            leastCovered = y;
        }
    }
    return best.value_or(leastCovered);
}

// The key is built from the hint's number, so renumbering Hint would attach stored marks to the
// wrong hints.
bool LevelTutorial::Seen(Hint hint) { return CPlayerPrefs::GetBool(StoredKeys::TutorialHintSeen(static_cast<int>(hint))); }

void LevelTutorial::MarkSeen(Hint hint) { CPlayerPrefs::SetBool(StoredKeys::TutorialHintSeen(static_cast<int>(hint)), true); }

void LevelTutorial::Start() {
    if (!enabled || LevelController::GetCurrentLevel() != LEVEL) return;
    running_ = true;
    Queue(0.0f);
    // The chains wait from the very start: the first hint comes before anything rolls in.
    if (queued_ && !holding_) {
        Board::Of(*this).HoldClock();
        holding_ = true;
    }
    // The exchange empties queued_ before Show runs, so the same hint cannot come up twice. If it
    // is not due yet, it stays queued and Update tries again.
    if (queued_ && Due(*queued_)) Show(*std::exchange(queued_, std::nullopt));
}

// A level left while a hint is up, or still awaited at the start, must give its hold on the clock
// back.
void LevelTutorial::OnDestroy() {
    if (holding_) Board::Of(*this).ReleaseClock();
    holding_ = false;
}

// The first unseen hint comes after `delay`, once it is due.
void LevelTutorial::Queue(float delay) {
    // With every hint seen, queued_ stays empty and Update has nothing left to do.
    queued_.reset();
    for (int i = 0; i < HINT_COUNT; ++i) {
        const Hint hint = static_cast<Hint>(i);
        if (Seen(hint)) continue;
        queued_ = hint;
        queuedAt_ = Time().time + static_cast<double>(delay);
        return;
    }
}

bool LevelTutorial::Due(Hint hint) const {
    // A hint stands where the board leaves room: it waits for the board to be laid.
    if (Time().time + 1e-9 < queuedAt_ || !Board::Of(*this).Find<Paths>()) return false;
    // queuedAt_ already includes the queue delay: after a delay of 0.8 the fallback comes 8.8
    // seconds after the earlier hint went.
    if (hint != Hint::MakeThree) return true;
    // Something to make three of: the first wave in sight.
    if (Time().time >= queuedAt_ + static_cast<double>(MAKE_THREE_WAIT)) return true;
    // One chain must reach the count alone; balls of several chains are not added up.
    for (SphereController* chain : engine().FindObjectsOfType<SphereController>())
        if (static_cast<int>(chain->spheres.size()) >= MAKE_THREE_BALLS) return true;
    return false;
}

float LevelTutorial::FreeBoardHeight(const Board& board, glm::vec2 size, float preferredY,
                                     const std::vector<std::pair<glm::vec2, float>>& alsoClear) {
    KeepOut keepOut;
    keepOut.circles = alsoClear;
    keepOut.lineWidth = 2.0f * Sphere::RADIUS + 0.1f;
    if (const Paths* paths = board.Find<Paths>())
        for (const std::vector<glm::vec3>& path : paths->waypoints()) {
            if (path.empty()) continue;
            std::vector<glm::vec2> line;
            for (const glm::vec3& p : path) line.emplace_back(p.x, p.y);
            // The hole sits at the path's last waypoint. Its circle is taken before the move
            // below, which leaves `line` unusable.
            keepOut.circles.push_back({line.back(), PathView::HOLE_SIZE * 0.5f + kHoleRim});
            keepOut.lines.push_back(std::move(line));
        }
    // Other cards on screen: the booster buttons' hint, a guide.
    auto avoid = [&keepOut](const engine::GameObject* card) {
        // A hidden card takes up no room.
        if (!card || !card->activeInHierarchy()) return;
        if (const auto* look = card->GetComponent<engine::PanelRenderer>()) {
            const glm::vec3 at = card->Position();
            keepOut.boxes.push_back({{at.x, at.y}, look->size});
        }
    };
    engine::Engine& e = board.engine();
    for (const BoosterHint* hint : e.FindObjectsOfType<BoosterHint>()) avoid(hint->content.get());
    for (const Guide* guide : e.FindObjectsOfType<Guide>()) avoid(guide->content.get());
    if (const BallShooter* shooter = board.Find<BallShooter>()) {
        const glm::vec3 at = shooter->gameObject().Position();
        keepOut.circles.push_back({{at.x, at.y}, kCannonKeepOut});
    }
    // The limits are for the panel's centre, so half its height comes off both ends: a height of
    // 1.6 allows -4.7 to 4.9.
    const float yLow = kFooterTop + size.y * 0.5f;
    const float yHigh = kTopBarBottom - size.y * 0.5f;
    return FreeHeight(keepOut, size, yLow, yHigh, preferredY);
}

void LevelTutorial::Place(engine::GameObject& panel) const {
    const float y = FreeBoardHeight(Board::Of(*this), PANEL_SIZE, PANEL_Y);
    // The height found is in board coordinates while localPosition counts from the parent: with a
    // parent at 1, a height of -2 becomes -3.
    panel.localPosition.y = y - (panel.parent() ? panel.parent()->Position().y : 0.0f);
}

void LevelTutorial::Show(Hint hint) {
    showing_ = hint;
    shownAt_ = Time().time;
    scoreAtShow_ = Score(Board::Of(*this));
    firedAtShow_ = Fired(Board::Of(*this));
    if (!holding_) Board::Of(*this).HoldClock();
    holding_ = true;
    // A hint without a panel still counts as showing and holds the clock until it is done.
    if (auto& panel = panels[static_cast<size_t>(hint)]) {
        Place(*panel);
        panel->SetActive(true);
    }
}

void LevelTutorial::Update() {
    if (!showing_) {
        if (queued_ && Due(*queued_)) Show(*std::exchange(queued_, std::nullopt));
        return;
    }
    // A hint also goes once the player has done what it says.
    const BallShooter* shooter = Board::Of(*this).Find<BallShooter>();
    switch (*showing_) {
        case Hint::AimAndFire:
            if (Fired(Board::Of(*this)) && !firedAtShow_) Next();
            break;
        case Hint::MakeThree:
            if (Score(Board::Of(*this)) > scoreAtShow_) Next();
            break;
        case Hint::Swap:
            if ((shooter && shooter->isExchanging) || Time().time - shownAt_ >= static_cast<double>(SWAP_HINT_SECONDS))
                Next();
            break;
    }
}

// The clock is released before the check for a hint on screen, because Start may hold it while the
// first hint is only queued.
void LevelTutorial::Finish() {
    if (holding_) Board::Of(*this).ReleaseClock();
    holding_ = false;
    if (!showing_) return;
    MarkSeen(*showing_);
    if (auto& panel = panels[static_cast<size_t>(*showing_)]) panel->SetActive(false);
    showing_.reset();
}

void LevelTutorial::Next() {
    if (!showing_) return;
    Finish();
    // Queue picks the first unseen hint, so Finish must have stored the mark by now or the same
    // hint would return. The chains roll again during the delay.
    Queue(NEXT_HINT_DELAY);
}

void LevelTutorial::Skip() {
    Finish();
    queued_.reset();
    for (int i = 0; i < HINT_COUNT; ++i) MarkSeen(static_cast<Hint>(i));
}

bool LevelTutorial::HasHintsLeft() const {
    if (!running_) return false;
    if (showing_) return true;
    for (int i = 0; i < HINT_COUNT; ++i)
        if (!Seen(static_cast<Hint>(i))) return true;
    return false;
}

bool LevelTutorial::HoldsShot() const {
    // With no hint up the empty optional equals no hint, so the cannon is free.
    return showing_ == Hint::AimAndFire && Time().time < FIRST_SHOT_HOLD;
}
