// Taking the bot's view of the game scene: only reads.
#include "bot/board_view.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <string>
#include <glm/geometric.hpp>

#include "chain/chain_utils.h"
#include "chain/board.h"
#include "chain/sphere_controller.h"
#include "engine/contacts.h"
#include "engine/engine.h"
#include "engine/renderers.h"
#include "engine/ui.h"
#include "hazards/boss_manager.h"
#include "hazards/boss_motion.h"
#include "match/main_controller.h"
#include "chain/mono_utils.h"
#include "shooter/ball_shooter.h"
#include "shooter/booster_number.h"
#include "shooter/footer_booster.h"
#include "shooter/ui_event.h"
#include "match/item.h"

namespace bot {

// ---------------------------------------------------------------- the look

namespace {

// Copies what a running level shows into a plain BoardView, which the forecast and the shot choice
// then read. Look sets the clock and the visible rectangle first, because InView measures against
// that rectangle and the chain, item and boss scans all call it; the cannon and the gauge are read
// too, and last comes whether play is on. Balls, segments and chains refer to each other by index
// into the view's vectors, so a look appends to these and does not reorder them. The booster
// footer is filled by a separate call.
constexpr float kEntranceTolerance = 1e-3f;

// Walks the spheres in list order, adding one ball per moving sphere and opening a segment
// wherever the link to the last seen ball is broken. Indexes run across the whole view, so a
// second chain carries on the numbering of the first.
void LookAtChain(const SphereController& controller, BoardView& view) {
    const Waypoints w = controller.waypoints();
    const int chainIndex = static_cast<int>(view.chains.size());
    // This reference survives the loop because nothing else is appended to chains meanwhile.
    SeenChain& chain = view.chains.emplace_back();
    chain.path = PathLine(std::vector<glm::vec3>(w.begin(), w.end()));
    for (const engine::Ref<Sphere>& ref : controller.spheres) {
        const Sphere* s = ref.get();
        // Balls shrinking away or still sliding in are no place a shot can meet.
        if (!s || s->status != Sphere::Status::Moving) continue;
        const int index = static_cast<int>(view.balls.size());
        SeenBall& ball = view.balls.emplace_back();
        const glm::vec3 p = s->position();
        ball.sphere = ref;
        ball.onScreen = view.InView(p, Sphere::RADIUS);  // a ball half in view is seen
        ball.type = s->type;
        ball.iced = s->iceLayer > 0;
        ball.solid = s->type != Sphere::Type::Pusher;
        ball.chain = chainIndex;
        ball.arc = chain.path.ArcOf(p, s->pathIndex);
        ball.depth = p.z;
        // A ball without a leader (or right after one that is not seen here) starts a segment.
        const Sphere* leader = s->leader();
        // For a list A, B, C with B still sliding in, B is skipped; C's leader is B but the last
        // seen ball is A, so C heads a segment of its own.
        const bool startsSegment = s->isHeader() || chain.balls.empty() ||
                                   view.balls[static_cast<size_t>(chain.balls.back())].sphere.get() != leader;
        if (startsSegment) {
            SeenSegment& seg = view.segments.emplace_back();
            // The assignment fills just the base part that the flights use; arriving belongs to
            // the derived struct and is set after it.
            static_cast<FlightBoard::Segment&>(seg) = FlightBoard::Segment::LedBy(*s, chainIndex);
            // Speed and target must both be absent: a head at arc 0 with a target speed is already
            // setting off, and a still one at arc 2 is merely halted, so both remain targets for
            // the planner.
            seg.arriving = ball.arc < kEntranceTolerance && seg.speed == 0.0f && !seg.speedTarget;
        }
        // The first seen ball of a chain always opens a segment, so this index is never -1 and
        // never points into the previous chain's segments.
        ball.segment = static_cast<int>(view.segments.size()) - 1;
        view.segments.back().balls.push_back(index);
        chain.balls.push_back(index);
    }
}

// The bomb-rain counter comes with the boosters; a registry without it has no rain.
template <class Registry>
bool BombsRaining(const Registry& registry) {
    // The check depends on the template parameter, so for a registry without the member the first
    // branch is discarded at compile time instead of failing to build.
    if constexpr (requires { registry.numDroppingBomb; })
        return registry.numDroppingBomb != 0;
    else
        return false;
}

bool DialogShowing(const BallShooter& shooter) {
    // With no hook set, no dialog counts as showing.
    return shooter.hooks.IsDialogShowing && shooter.hooks.IsDialogShowing();
}

void LookAtCannon(const BallShooter& shooter, SeenCannon& cannon) {
    const engine::GameObject& base = shooter.CannonBase();
    cannon.type = shooter.type;
    cannon.pivot = base.Position();
    // The pivot stands in for the muzzle while the slot is empty; a loaded ball replaces it below.
    cannon.muzzle = cannon.pivot;
    cannon.shotSpeed = Sphere::FLYING_SPEED * shooter.tocBan;
    // Without a separate press target the cannon base itself takes the press.
    const engine::GameObject& press = shooter.uiEvent ? shooter.uiEvent->gameObject() : base;
    const glm::vec3 pressAt = press.Position();
    cannon.pressPoint = {pressAt.x, pressAt.y};
    if (const auto* circle = press.GetComponent<engine::CircleCollider>()) cannon.pressRadius = circle->WorldRadius();
    if (const Sphere* current = shooter.BallAt(0)) {
        cannon.current = current->type;
        cannon.currentBall = shooter.slots[0].sphere;
        cannon.muzzle = current->position();
    }
    if (const Sphere* next = shooter.BallAt(1)) cannon.next = next->type;
    // A colour ball is drawn in the colour it paints with.
    auto paint = [](const Sphere* ball) -> std::optional<Sphere::Type> {
        if (!ball || ball->type != Sphere::Type::Color) return std::nullopt;
        // The index is cast straight to a type, so the two numberings must agree.
        return static_cast<Sphere::Type>(ball->colorIndex);
    };
    cannon.currentPaint = paint(shooter.BallAt(0));
    cannon.nextPaint = paint(shooter.BallAt(1));
    const bool settled = !shooter.isReplacing && !shooter.isExchanging && !shooter.isCannonPointerDown;
    const Sphere* current = shooter.BallAt(0);
    // Firing asks more than swapping: the ball must be waiting in the slot, shooting allowed and
    // the game state normal, while a swap needs just two balls and a settled cannon.
    cannon.ready = settled && current && current->status == Sphere::Status::Preparing && shooter.canShoot &&
                   Board::Of(shooter).gameState.IsNormal();
    cannon.swappable = settled && current && shooter.BallAt(1);
}

SeenItem::Kind KindOf(const Item& item) {
    using K = SeenItem::Kind;
    switch (item.kind) {
        case Item::Kind::Arrow: return K::Arrow;
        case Item::Kind::Laser: return K::Laser;
        case Item::Kind::Bomb: return K::Bomb;
        case Item::Kind::Color: return K::Color;
        case Item::Kind::MultiColor: return K::MultiColor;
        case Item::Kind::Backward: return K::Backward;
        case Item::Kind::Pause: return K::Pause;
        case Item::Kind::RainBomb: return K::RainBomb;
        case Item::Kind::Coin: return K::Coin;
    }
    // Reached for a value outside the cases above. Coin is the one kind Worth() turns down, so
    // such an item draws no shot.
    return K::Coin;
}

void LookAtItems(const engine::Engine& engine, BoardView& view) {
    for (const Item* item : engine.FindObjectsOfType<Item>()) {
        if (item->IsUsed()) continue;
        const glm::vec3 p = item->gameObject().Position();
        // With no margin the centre itself must be visible, unlike a chain ball, which counts once
        // its edge is in view.
        if (!view.InView(p, 0.0f)) continue;
        SeenItem& seen = view.items.emplace_back();
        seen.kind = KindOf(*item);
        seen.position = p;
        if (const auto* circle = item->gameObject().GetComponent<engine::CircleCollider>())
            seen.radius = circle->WorldRadius();
    }
    // The hazards by the tag their pictures stand for: a clock ball ("BallTime") and the ice bomb ("Fire").
    struct Pickup {
        const char* tag;
        SeenItem::Kind kind;
    };
    for (const Pickup pickup : {Pickup{"BallTime", SeenItem::Kind::TimedBall}, Pickup{"Fire", SeenItem::Kind::IceBomb}})
        for (const engine::GameObject* o : engine.FindAllWithTag(pickup.tag)) {
            const glm::vec3 p = o->Position();
            if (!view.InView(p, 0.0f)) continue;
            SeenItem& seen = view.items.emplace_back();
            seen.kind = pickup.kind;
            seen.position = p;
            if (const auto* circle = o->GetComponent<engine::CircleCollider>()) seen.radius = circle->WorldRadius();
        }
}

// A bar drawn filled from left to right, anywhere under `o`, showing full.
bool ShowsAFullBar(const engine::GameObject& o) {
    // An inactive object hides everything under it, so its children are not searched.
    if (!o.activeSelf()) return false;
    if (const auto* sprite = o.GetComponent<engine::SpriteRenderer>())
        if (sprite->fillMethod == engine::FillMethod::Horizontal && sprite->fillAmount >= 1.0f) return true;
    for (const engine::GameObject* child : o.children())
        if (ShowsAFullBar(*child)) return true;
    return false;
}

void LookAtUltimateGauge(const engine::Engine& engine, BoardView& view) {
    const engine::Button* gauge = engine::TappableButton(engine, "ultimate");
    // The point stays empty when the button cannot be tapped or its bar is short of full.
    if (gauge && ShowsAFullBar(gauge->gameObject())) view.fullUltimateGauge = engine::TapPoint(*gauge);
}

void LookAtBosses(const engine::Engine& engine, BoardView& view) {
    for (const BossManagerCore* boss : engine.FindObjectsOfType<BossManagerCore>()) {
        if (boss->lives <= 0) continue;
        const glm::vec3 p = boss->BossPosition();
        if (!view.InView(p, 0.0f)) continue;
        // One that has vanished is nowhere to be shot at until it shows again.
        const BossMotion* motion = boss->GetComponent<BossMotion>();
        if (motion && motion->Vanished()) continue;
        SeenBoss& seen = view.bosses.emplace_back();
        // A boss without a motion component keeps the default zero velocity and is treated as
        // standing still.
        if (motion) seen.velocity = motion->Velocity();
        using H = SeenBoss::HurtBy;
        // The first cast that succeeds decides; a boss of neither type is hurt through the chain.
        seen.hurtBy = dynamic_cast<const BossManagerDacBiet*>(boss) ? H::ThunderShots
                      : dynamic_cast<const BossContactManager*>(boss) ? H::Shots
                                                                       : H::Chain;
        seen.position = p;
        seen.lives = boss->lives;
        if (const auto* circle = boss->gameObject().GetComponent<engine::CircleCollider>())
            seen.radius = circle->WorldRadius();
    }
    for (const engine::GameObject* pickUp : engine.FindAllWithTag("ItemBoomb"))
        if (!pickUp->IsDestroying() && view.InView(pickUp->Position(), 0.0f))
            view.thunderPickUps.push_back(pickUp->Position());
}

}  // namespace

// The footer's buttons and the counts their badges show.
void BoardView::LookAtBoosters(const engine::Engine& engine) {
    BoardView& view = *this;
    // Clearing first lets the call be repeated on one view without doubling the buttons.
    view.boosters.clear();
    for (const FooterBooster* button : engine.FindObjectsOfType<FooterBooster>()) {
        SeenBooster& seen = view.boosters.emplace_back();
        seen.id = button->boosterID;
        const std::string name = "booster-" + std::to_string(button->boosterID);
        if (const engine::Button* b = engine::TappableButton(engine, name)) {
            seen.tappable = true;
            seen.pressPoint = engine::TapPoint(*b);
        }
        if (const BoosterNumber* number = button->boosterNumber.get()) {
            const bool empty = number->emptyBadge && number->emptyBadge->activeSelf();
            const auto* label = number->GetComponent<engine::TextRenderer>();
            // The empty badge overrides whatever text the label still holds. atoi reads leading
            // digits, so "12" gives 12 and text that starts with a letter gives 0.
            seen.count = empty || !label ? 0 : std::atoi(label->text.c_str());
        }
    }
    std::sort(view.boosters.begin(), view.boosters.end(),
              [](const SeenBooster& a, const SeenBooster& b) { return a.id < b.id; });
}

float BoardView::SecondsToHole(int chainIndex) const {
    const SeenChain& chain = chains[static_cast<size_t>(chainIndex)];
    if (chain.balls.empty()) return 1e9f;
    const SeenBall& front = balls[static_cast<size_t>(chain.balls.front())];
    const SeenSegment& seg = segments[static_cast<size_t>(front.segment)];
    // The faster of current and target speed is used, so a chain about to speed up is judged by
    // its coming pace. With 6 units left, speed 0.5 and target 2, the answer is 3 seconds; at rest
    // the 0.05 floor avoids dividing by zero and gives 120.
    const float pace = std::max({seg.speed, seg.speedTarget.value_or(0.0f), 0.05f});
    return (chain.path.Length() - front.arc) / pace;
}

BoardView BoardView::Look(engine::Engine& engine) {
    BoardView view;
    view.time = engine.Clock().time;
    // Scaled by the game's time scale, so at half speed a step covers half the time; at zero the
    // planner finds no aims.
    view.stepSeconds = static_cast<float>(engine::kFixedStep) * engine.Clock().timeScale;
    const engine::WorldRect visible = engine.VisibleWorld();
    view.viewCenter = visible.Center();
    view.viewHalfSize = visible.Size() * 0.5f;

    const Board& board = Board::Of(engine);
    const MainController* match = board.Find<MainController>();
    const BallShooter* shooter = board.Find<BallShooter>();
    // The early view still carries time and visible area, with playing and ready left false.
    if (!match || !shooter) return view;
    // Empty references are skipped, so a chain's index in the view can be lower than its
    // controller's place in this list.
    for (const engine::Ref<SphereController>& controller : match->sphereControllers)
        if (controller) LookAtChain(*controller, view);
    LookAtCannon(*shooter, view.cannon);
    LookAtItems(engine, view);
    LookAtBosses(engine, view);
    LookAtUltimateGauge(engine, view);

    const bool raining = MonoUtils::instance && BombsRaining(*MonoUtils::instance);
    view.playing = match->status == MainController::Status::Playing && !board.gameState.pauseGame && !raining &&
                   !DialogShowing(*shooter);
    // Cleared last because LookAtCannon knows nothing of dialogs or bomb rain.
    if (!view.playing) view.cannon.ready = view.cannon.swappable = false;
    return view;
}

// Compares x and y alone, edges included. With centre 0, half width 5 and margin 0.3, x = 5.2 is
// in view and 5.4 is not.
bool BoardView::InView(const glm::vec3& p, float margin) const {
    return std::fabs(p.x - viewCenter.x) <= viewHalfSize.x + margin &&
           std::fabs(p.y - viewCenter.y) <= viewHalfSize.y + margin;
}

bool BoardView::OverInterface(engine::Engine& engine, glm::vec2 world) {
    for (const engine::UiElement* element : engine.FindObjectsOfType<engine::UiElement>())
        if (element->blocksPointer && element->IsActiveAndEnabled() && element->Contains(world)) return true;
    return false;
}

}  // namespace bot
