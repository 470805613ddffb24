// The bot's finger: when the cannon can act, look at the board, weigh the current and the next ball, and
// either press the cannon to swap or hold the finger where the chosen shot goes.
#include "bot/autoplay.h"

#include <algorithm>
#include <cmath>
#include <glm/geometric.hpp>

#include "bot/board_view.h"
#include "bot/chain_forecast.h"
#include "chain/chain_utils.h"
#include "engine/engine.h"
#include "shooter/ball_shooter.h"

namespace bot {
namespace {

constexpr float kPressClearance = 0.4f;  // aim points stay this far beyond the cannon's press area
// Other places on the line of fire to hold the finger, as multiples of the planned one's distance.
constexpr float kRayScales[] = {1.0f, 1.5f, 0.75f, 2.0f, 0.5f, 3.0f};
// Other heights for a sliding cannon's finger, world units above the muzzle.
constexpr float kRaises[] = {3.0f, 5.0f, 2.0f, 7.0f, 1.5f, 9.0f};

engine::RawInput Up(glm::vec2 at = glm::vec2(0.0f)) {
    engine::RawInput raw;
    raw.pointerWorld = at;
    return raw;
}

}  // namespace

std::optional<Profile> ParseProfile(std::string_view name) {
    if (name == "expert") return Profile::Expert;
    if (name == "newcomer") return Profile::Newcomer;
    if (name == "skilled") return Profile::Skilled;
    return std::nullopt;
}

std::string_view ProfileName(Profile profile) {
    switch (profile) {
        case Profile::Newcomer: return "newcomer";
        case Profile::Skilled: return "skilled";
        case Profile::Expert: break;
    }
    return "expert";
}

int64_t Autoplay::ReadingSteps() {
    if (!Newcomer()) return 0;
    return static_cast<int64_t>(std::lround(rand_.Range(NEWCOMER_READ_MIN, NEWCOMER_READ_MAX) * 60.0f));
}

bool Autoplay::SeesWhole(const BoardView& view, const ShotOption& shot) const {
    if (shot.target < 0) return true;
    const int segment = view.balls[static_cast<size_t>(shot.target)].segment;
    for (const SeenBall& ball : view.balls)
        if (ball.segment == segment && !ball.onScreen) return false;
    return true;
}

// The hand's error: the line of fire turned about the cannon by a normally drawn miss at the contact.
glm::vec2 Autoplay::Unsteady(const BoardView& view, const ShotOption& shot, glm::vec2 pointer) {
    const double u1 = std::max(rand_.Value(), 1e-12);
    const double u2 = rand_.Value();
    const float error = Newcomer() ? NEWCOMER_AIM_ERROR : SKILLED_AIM_ERROR;
    const float miss = error *
                       static_cast<float>(std::sqrt(-2.0 * std::log(u1)) * std::cos(2.0 * 3.14159265358979 * u2));
    const SeenCannon& cannon = view.cannon;
    if (cannon.type != ShooterType::Rotate) return {pointer.x + miss, pointer.y};
    const glm::vec2 pivot(cannon.pivot.x, cannon.pivot.y);
    const glm::vec2 contact = shot.target >= 0 ? glm::vec2(shot.contact.shotAt.x, shot.contact.shotAt.y) : pointer;
    const float reach = std::max(glm::length(contact - pivot), 0.5f);
    const float angle = miss / reach;
    const glm::vec2 d = pointer - pivot;
    const float c = std::cos(angle);
    const float sn = std::sin(angle);
    return pivot + glm::vec2(d.x * c - d.y * sn, d.x * sn + d.y * c);
}

void Autoplay::Observe(const Board& board) {
    const BallShooter* shooter = board.Find<BallShooter>();
    if (pendingShotPtr_) {
        // Gone from the cannon since the finger was held: it was fired.
        const bool fired = !pendingShot_ || pendingShot_->status != Sphere::Status::Preparing ||
                           (shooter && shooter->flyingBall == pendingShotPtr_);
        if (fired) {
            ++shots;
            swappedSinceShot_ = false;
            awaitingLanding_ = true;
        }
        pendingShot_.reset();
        pendingShotPtr_ = nullptr;
    }
    if (pendingSwap_) {
        if (shooter && (shooter->isExchanging || shooter->BallAt(0) != beforeSwap_)) ++swaps;
        pendingSwap_ = false;
        beforeSwap_ = nullptr;
    }
}

bool Autoplay::SameFlight(const ShotPlanner& planner, const ShotOption& shot, const glm::vec3& touch) const {
    const Contact c = planner.Fly(touch);
    return c.ball == shot.contact.ball && c.front == shot.contact.front;
}

// A place for the finger that fires the planned shot: on the field, clear of the cannon and the interface.
std::optional<glm::vec2> Autoplay::PointerFor(engine::Engine& engine, const BoardView& view,
                                              const ShotPlanner& planner, const ShotOption& shot) const {
    const SeenCannon& cannon = view.cannon;
    auto usable = [&](const glm::vec3& p) {
        const glm::vec2 at{p.x, p.y};
        return glm::length(at - cannon.pressPoint) > cannon.pressRadius + kPressClearance &&
               view.InView(p, -Sphere::RADIUS) && !BoardView::OverInterface(engine, at);
    };
    for (size_t i = 0; i < std::size(kRayScales); ++i) {
        glm::vec3 touch = shot.touch;
        if (cannon.type == ShooterType::Rotate) {
            const glm::vec3 from(cannon.pivot.x, cannon.pivot.y, 0.0f);
            touch = from + (shot.touch - from) * kRayScales[i];
        } else if (i > 0) {
            touch.y = cannon.muzzle.y + kRaises[i];
        }
        if (!usable(touch)) continue;
        // Along the same line of fire (or straight up from the same place) an item shot flies the same.
        if (i > 0 && shot.item < 0 && !SameFlight(planner, shot, touch)) continue;
        return glm::vec2(touch.x, touch.y);
    }
    return std::nullopt;
}

std::optional<glm::vec2> Autoplay::BossPointer(engine::Engine& engine, const BoardView& view,
                                               const ShotPlanner& planner, Sphere::Type colour,
                                               const std::optional<ShotOption>& best) const {
    if (view.bosses.empty() || view.cannon.type != ShooterType::Rotate) return std::nullopt;
    const SeenCannon& cannon = view.cannon;
    auto usable = [&](const glm::vec3& p) {
        const glm::vec2 at{p.x, p.y};
        return glm::length(at - cannon.pressPoint) > cannon.pressRadius + kPressClearance &&
               view.InView(p, -Sphere::RADIUS) && !BoardView::OverInterface(engine, at);
    };
    auto clear = [&](const glm::vec3& p) { return planner.Reaches(p) && usable(p); };
    // A moving boss is led: the shot goes where the boss will be when the shot gets there.
    auto lead = [&](const SeenBoss& boss) {
        glm::vec3 at = boss.position;
        if (cannon.shotSpeed <= 0.0f) return at;
        for (int i = 0; i < 3; ++i) {
            const float flight = glm::length(glm::vec2(at - cannon.muzzle)) / cannon.shotSpeed;
            at = boss.position + boss.velocity * flight;
        }
        return at;
    };
    // A thunder ball goes to the boss only thunder hurts, whatever the chain offers.
    if (colour == Sphere::Type::Thunder)
        for (const SeenBoss& boss : view.bosses)
            if (const glm::vec3 at = lead(boss); boss.hurtBy == SeenBoss::HurtBy::ThunderShots && clear(at))
                return glm::vec2(at.x, at.y);
    // The pick-up that loads a thunder ball comes before any run: it is the only way to hurt that boss.
    for (const SeenBoss& boss : view.bosses)
        if (boss.hurtBy == SeenBoss::HurtBy::ThunderShots && colour != Sphere::Type::Thunder)
            for (const glm::vec3& pickUp : view.thunderPickUps)
                if (clear(pickUp)) return glm::vec2(pickUp.x, pickUp.y);
    if (best && best->outcome.Matches()) return std::nullopt;
    for (const SeenBoss& boss : view.bosses) {
        if (const glm::vec3 at = lead(boss); boss.hurtBy == SeenBoss::HurtBy::Shots && clear(at))
            return glm::vec2(at.x, at.y);
        if (boss.hurtBy == SeenBoss::HurtBy::ThunderShots && colour != Sphere::Type::Thunder) {
            for (const glm::vec3& pickUp : view.thunderPickUps)
                if (clear(pickUp)) return glm::vec2(pickUp.x, pickUp.y);
            continue;
        }
        if (boss.hurtBy != SeenBoss::HurtBy::Chain) continue;
        // A ghost or a timed bomb the flight meets first: the shot destroys it, and the boss loses a life.
        for (size_t i = 0; i < view.balls.size(); ++i) {
            const SeenBall& ball = view.balls[i];
            if (!ball.onScreen || (ball.type != Sphere::Type::Ghost && ball.type != Sphere::Type::BombTime)) continue;
            glm::vec3 at = ball.sphere ? ball.sphere->gameObject().Position() : glm::vec3(0.0f);
            at.z = 0.0f;
            if (planner.Fly(at).ball == static_cast<int>(i) && usable(at)) return glm::vec2(at.x, at.y);
        }
    }
    return std::nullopt;
}

// A full ultimate gauge is pressed as soon as the cannon holds an ordinary ball for it to replace.
std::optional<glm::vec2> Autoplay::UltimatePress(const BoardView& view, int64_t frame) {
    if (frame < boosterUntil_ || !view.fullUltimateGauge || !view.cannon.ready) return std::nullopt;
    if (!view.cannon.current || !ChainUtils::IsNormalBall(*view.cannon.current)) return std::nullopt;
    boosterUntil_ = frame + BOOSTER_GAP_STEPS;
    return view.fullUltimateGauge;
}

// A chain about to reach the hole: the first booster of the order that its badge says is there and that a
// finger can press now. One press, then a while before the next.
std::optional<glm::vec2> Autoplay::BoosterPress(engine::Engine& engine, BoardView& view, int64_t frame) {
    if (frame < boosterUntil_ || view.chains.empty()) return std::nullopt;
    float soonest = 1e9f;
    for (size_t c = 0; c < view.chains.size(); ++c) soonest = std::min(soonest, view.SecondsToHole(static_cast<int>(c)));
    if (soonest > BOOSTER_SECONDS) return std::nullopt;
    view.LookAtBoosters(engine);
    for (int id : BOOSTER_ORDER)
        for (const SeenBooster& booster : view.boosters)
            if (booster.id == id && booster.count > 0 && booster.tappable) {
                // A loaded bomb needs a ball in the cannon to replace.
                if ((id == 1 || id == 2) && (!view.cannon.current || !ChainUtils::IsNormalBall(*view.cannon.current))) continue;
                // The push back waits for the board to settle (no shot in flight): pressed earlier it is refused.
                if (id == 4 && !view.cannon.ready) return std::nullopt;
                boosterUntil_ = frame + BOOSTER_GAP_STEPS;
                return booster.pressPoint;
            }
    return std::nullopt;
}

engine::RawInput Autoplay::NextInput(engine::Engine& engine) {
    Observe(Board::Of(engine));
    const int64_t frame = engine.Clock().frameCount + 1;  // the step this input is for
    obstacles_.Look(engine);
    BoardView view = BoardView::Look(engine);
    view.obstacles = obstacles_.Obstacles(view.time);
    const bool wasDown = lastDown_;
    lastDown_ = false;
    if (!releaseNext_ && !wasDown && view.playing && !Newcomer()) {
        std::optional<glm::vec2> at = UltimatePress(view, frame);
        if (at)
            ++ultimatePresses;
        else if ((at = BoosterPress(engine, view, frame)))
            ++boosterPresses;
        if (at) {
            releaseNext_ = true;
            releaseAt_ = *at;  // a button clicks when the finger lifts on it
            lastDown_ = true;
            engine::RawInput press = Up(*at);
            press.pointerDown = true;
            return press;
        }
    }
    if (releaseNext_ || !view.playing || !view.cannon.ready || !view.cannon.current || frame < idleUntil_) {
        const bool release = releaseNext_;
        releaseNext_ = false;
        const glm::vec2 at = releaseAt_;
        releaseAt_ = glm::vec2(0.0f);
        return release ? Up(at) : Up();
    }
    if (Human()) {
        // A person watches the shot land, then takes a moment before the next (a new player a longer one).
        if (awaitingLanding_) {
            awaitingLanding_ = false;
            const float settle = Newcomer() ? rand_.Range(NEWCOMER_SETTLE_MIN, NEWCOMER_SETTLE_MAX)
                                            : rand_.Range(SKILLED_SETTLE_MIN, SKILLED_SETTLE_MAX);
            const float mostPerSecond = Newcomer() ? NEWCOMER_MOST_SHOTS_PER_SECOND : SKILLED_MOST_SHOTS_PER_SECOND;
            const auto quickest = static_cast<int64_t>(std::ceil(60.0f / mostPerSecond));
            idleUntil_ = std::max(frame + static_cast<int64_t>(std::lround(settle * 60.0f)), lastShotFrame_ + quickest);
            return Up();
        }
    }

    const ChainForecast forecast(view, ShotPlanner::StepsFor(view));
    const ShotPlanner planner(view, forecast);
    const Sphere::Type colour = *view.cannon.current;
    const std::optional<ShotOption> shot = planner.Best(colour, view.cannon.currentPaint);

    const bool mayWeighNext = view.cannon.swappable && view.cannon.next && *view.cannon.next != colour &&
                              !swappedSinceShot_;
    if (mayWeighNext) {
        const std::optional<ShotOption> other = planner.Best(*view.cannon.next, view.cannon.nextPaint);
        const bool better = Newcomer() ? other && other->outcome.Matches() && SeesWhole(view, *other) &&
                                             (!shot || !shot->outcome.Matches())
                                       : other && (!shot || other->outcome.value > shot->outcome.value + SWAP_GAIN);
        if (better) {
            if (wasDown) return Up();  // a swap needs a fresh press
            const BallShooter* shooter = Board::Of(engine).Find<BallShooter>();
            beforeSwap_ = shooter ? shooter->BallAt(0) : nullptr;
            pendingSwap_ = true;
            swappedSinceShot_ = true;
            releaseNext_ = true;
            lastDown_ = true;
            engine::RawInput press = Up(view.cannon.pressPoint);
            press.pointerDown = true;
            return press;
        }
    }

    if (const std::optional<glm::vec2> boss = BossPointer(engine, view, planner, colour, shot)) {
        lastAim_ = Aimed{frame, colour, *boss, {}, {}, false, 0, glm::vec3(0.0f), glm::vec3(0.0f), Outcome{}};
        ++bossShots;
        pendingShot_ = view.cannon.currentBall;
        pendingShotPtr_ = view.cannon.currentBall.get();
        lastDown_ = true;
        engine::RawInput hold = Up(*boss);
        hold.pointerDown = true;
        return hold;
    }
    if (!shot || (Newcomer() && !SeesWhole(view, *shot))) {
        idleUntil_ = frame + IDLE_STEPS;
        return Up();
    }
    std::optional<glm::vec2> pointer = PointerFor(engine, view, planner, *shot);
    if (pointer && Human()) pointer = Unsteady(view, *shot, *pointer);
    if (!pointer) {
        idleUntil_ = frame + IDLE_STEPS;
        return Up();
    }

    if (shot->item >= 0) {
        lastAim_ = Aimed{frame, colour, *pointer, {}, {}, false, 0, glm::vec3(0.0f), glm::vec3(0.0f), shot->outcome};
    } else {
        const SeenBall& touched = view.balls[static_cast<size_t>(shot->contact.ball)];
        lastAim_ = Aimed{frame,
                         colour,
                         *pointer,
                         view.balls[static_cast<size_t>(shot->target)].sphere,
                         touched.sphere,
                         shot->contact.front,
                         shot->contact.step,
                         shot->contact.shotAt,
                         forecast.At(shot->contact.ball, shot->contact.step),
                         shot->outcome};
    }
    pendingShot_ = view.cannon.currentBall;
    pendingShotPtr_ = view.cannon.currentBall.get();
    lastShotFrame_ = frame;
    lastDown_ = true;
    engine::RawInput hold = Up(*pointer);
    hold.pointerDown = true;
    return hold;
}

}  // namespace bot
