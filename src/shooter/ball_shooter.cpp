// Firing, the queue's slides and swaps, and the refill from the colours on the board.
#include "shooter/ball_shooter.h"

#include <algorithm>
#include <cmath>
#include <glm/geometric.hpp>
#include <glm/gtx/quaternion.hpp>

#include "chain/chain_utils.h"
#include "chain/board.h"
#include "chain/sphere_controller.h"
#include "chain/board.h"
#include "chain/mono_utils.h"
#include "engine/engine.h"
#include "engine/finite.h"
#include "engine/tween.h"
#include "shell/sound.h"
#include "shell/timer.h"
#include "shooter/cannon_level.h"
#include "shooter/ui_event.h"

namespace {

const glm::vec3 kUp{0.0f, 1.0f, 0.0f};


bool IsBombRaining() { return MonoUtils::instance && MonoUtils::instance->numDroppingBomb != 0; }

bool OnBoard(const Board& board, SphereKinds::Type type) {
    const std::vector<SphereType>& onBoard = board.currentTypes;
    return std::any_of(onBoard.begin(), onBoard.end(),
                       [type](const SphereType& entry) { return entry.type == type; });
}

}  // namespace

// ---------------------------------------------------------------- engine hooks

void BallShooter::Awake() {
    JoinBoard(this);
    // Waiting balls spin as if rolling along the aim of whichever shooter is current.
    Board::Of(*this).cannonAim = currentDirection;
}

void BallShooter::Start() {
    if (uiEvent) {
        uiEvent->onMouseDown.push_back([self = engine::Ref<BallShooter>(this)] {
            if (self) self->OnCannonPointerDown();
        });
        uiEvent->onMouseUp.push_back([self = engine::Ref<BallShooter>(this)] {
            if (self) self->OnCannonPointerUp();
        });
    }
    Timer::Schedule(*this, FIRST_FILL_DELAY, [this] { SpawnBalls(); });
}

void BallShooter::Update() {
    const glm::vec2 world = Input().world;
    if (MayFire()) {
        Shoot(glm::vec3(world.x, world.y, 0.0f));
        return;
    }
    // A mouse over the field turns the cannon before any press, so the player sees the aim before firing;
    // a touch screen has no such pointer and turns it at the press.
    if (MayFollowMouse()) TurnTowards(glm::vec3(world.x, world.y, 0.0f));
}

bool BallShooter::MayFollowMouse() const {
    const engine::InputState& input = Input();
    if (!input.mouseOver || input.held || input.overUi || isCannonPointerDown) return false;
    if (hooks.IsDialogShowing && hooks.IsDialogShowing()) return false;
    return Board::Of(*this).playing;
}

bool BallShooter::MayFire() const {
    const engine::InputState& input = Input();
    if (!input.held || isCannonPointerDown || input.overUi) return false;
    if (hooks.IsDialogShowing && hooks.IsDialogShowing()) return false;
    return Board::Of(*this).playing && !IsBombRaining();
}

// ---------------------------------------------------------------- set-up and firing

void BallShooter::SetUp(const Attacks& attacks) {
    type = attacks.shooterType;
    CannonBase().SetPosition(attacks.cannonPosition);
}

engine::GameObject& BallShooter::CannonBase() const {
    engine::GameObject* parent = gameObject().parent();
    return parent ? *parent : gameObject();
}

Sphere* BallShooter::BallAt(int slot) const {
    if (slot < 0 || static_cast<size_t>(slot) >= slots.size()) return nullptr;
    return slots[static_cast<size_t>(slot)].sphere.get();
}

void BallShooter::Shoot(const glm::vec3& touchPoint) {
    Sphere* ball = BallAt(0);
    if (!ball || !Board::Of(*this).gameState.IsNormal() || !canShoot) return;
    if (hooks.HoldsShot && hooks.HoldsShot()) return;
    // A touch on the pivot gives no direction; such a shot would hang in the cannon, so the ball stays.
    if (!Aim(*ball, touchPoint)) return;
    flyingBall = ball;
    PlayShotAnimation();
    engine().Tweens().StopAll(ball->gameObject());  // it may be half-way through a swap
    ball->Fly();
    slots[0].sphere.reset();
    ReplaceBall();
    Board::Of(*this).events.Raise(CannonFired{});
    if (Sound::instance) Sound::instance->Play(Sound::Others::Shoot, SHOOT_VOLUME);
}

bool BallShooter::Aim(Sphere& ball, const glm::vec3& touchPoint) {
    if (!TurnTowards(touchPoint)) return false;
    ball.flyingDirection = type == Type::Rotate ? currentDirection * tocBan : glm::vec3(0.0f, tocBan, 0.0f);
    return true;
}

bool BallShooter::TurnTowards(const glm::vec3& touchPoint) {
    if (!engine::IsFinite(touchPoint)) return false;
    engine::GameObject& base = CannonBase();
    if (type != Type::Rotate) {
        glm::vec3 at = base.Position();
        at.x = touchPoint.x;
        base.SetPosition(at);
        return true;
    }
    glm::vec3 d = touchPoint - base.Position();
    float length = glm::length(d);
    if (!engine::IsFinite(length)) {
        // So far away that the squared length overflows: the direction is the same from a nearer point.
        const float far = std::max({std::fabs(d.x), std::fabs(d.y), std::fabs(d.z)});
        d /= far;
        length = glm::length(d);
    }
    if (!engine::IsFinite(d) || length <= PIVOT_TOLERANCE) return false;
    currentDirection = d / length;
    if (Board& board = Board::Of(*this); board.Find<BallShooter>() == this) board.cannonAim = currentDirection;
    base.SetRotation(glm::rotation(kUp, currentDirection));
    return true;
}

void BallShooter::PlayShotAnimation() {
    if (!skeletonAnimation) return;
    skeletonAnimation->SetAnimation(ANIMATION_TRACK, CannonAnimationName("ban", CannonLevel(*this)), false);
    skeletonAnimation->AddAnimation(ANIMATION_TRACK, CannonAnimationName("idle", CannonLevel(*this)), true, 0.0f);
}

// ---------------------------------------------------------------- the queue

void BallShooter::SlideTo(Sphere& ball, int slot, std::function<void()> onComplete) {
    engine::GameObject& obj = ball.gameObject();
    engine().Tweens().StopAll(obj);
    const engine::GameObject* place = slots[static_cast<size_t>(slot)].transform.get();
    const glm::vec3 target = place ? place->Position() : obj.Position();
    engine::TweenOptions options;
    options.onComplete = std::move(onComplete);
    engine().Tweens().MoveTo(obj, target, SLIDE_TIME, std::move(options));
}

void BallShooter::ReplaceBall() {
    isReplacing = true;
    Sphere* next = BallAt(1);
    if (!next) {
        OnReplaceBallComplete();
        return;
    }
    SlideTo(*next, 0, [self = engine::Ref<BallShooter>(this)] {
        if (self) self->OnReplaceBallComplete();
    });
}

void BallShooter::OnReplaceBallComplete() {
    slots[0].sphere = slots[1].sphere;
    slots[1].sphere.reset();
    SpawnBalls();
    isReplacing = false;
    RunAppliedUpdate();
}

void BallShooter::ExchangeBalls() {
    Sphere* current = BallAt(0);
    Sphere* next = BallAt(1);
    if (!current || !next) return;
    isExchanging = true;
    SlideTo(*next, 0);
    SlideTo(*current, 1);
    std::swap(slots[0].sphere, slots[1].sphere);
    Timer::Schedule(*this, SLIDE_TIME, [this] {
        isExchanging = false;
        RunAppliedUpdate();
    });
}

void BallShooter::OnCannonPointerDown() {
    isCannonPointerDown = true;
    ExchangeBalls();
    Board::Of(*this).events.Raise(BallsSwapped{});
}

void BallShooter::OnCannonPointerUp() { isCannonPointerDown = false; }

void BallShooter::RunAppliedUpdate() {
    if (!applyUpdate) return;
    const ApplyUpdate operation = applyUpdate;  // it clears (or replaces) the field while it runs
    operation();
}

void BallShooter::UpdateBalls() {
    applyUpdate = [this] { UpdateBalls(); };
    if (isReplacing || isExchanging) return;
    for (Slot& slot : slots) {
        const Sphere* ball = slot.sphere.get();
        if (!ball || ChainUtils::IsSpecialBall(ball->type) || OnBoard(Board::Of(*this), ball->type)) continue;
        DropBall(slot);
    }
    SpawnBalls();
    applyUpdate = nullptr;
}

void BallShooter::SpawnBalls(std::optional<SphereType> kind, std::optional<int> count) {
    engine::GameObject& base = CannonBase();
    for (size_t i = 0; i < slots.size(); ++i) {
        Slot& slot = slots[i];
        const bool replace = kind && slot.sphere && slot.sphere->type != *kind;
        if (replace || !slot.sphere) {
            // A kind the scene cannot make leaves the queued ball where it is, so the cannon is never empty.
            if (Sphere* ball = SphereController::Spawn(Board::Of(*this), kind)) {
                if (replace) DropBall(slot);
                engine::GameObject& obj = ball->gameObject();
                obj.SetPosition(slot.transform ? slot.transform->Position() : base.Position());
                obj.SetParent(&base, true);
                ball->status = Sphere::Status::Preparing;
                slot.sphere = ball;
            }
        }
        if (count && static_cast<int>(i) == *count - 1) return;
    }
}

// ---------------------------------------------------------------- special-ball loaders

void BallShooter::CreateArrow() {
    LoadSpecial(SphereType::Arrow, false, [this] { CreateArrow(); });
}
void BallShooter::CreateLaser() {
    LoadSpecial(SphereType::Laser, true, [this] { CreateLaser(); });
}
void BallShooter::CreateMultiColors() {
    LoadSpecial(SphereType::MultiColor, true, [this] { CreateMultiColors(); });
}
void BallShooter::CreateBomb() {
    LoadSpecial(SphereType::Bomb, false, [this] { CreateBomb(); });
}
void BallShooter::CreateThunder() {
    LoadSpecial(SphereType::Thunder, false, [this] { CreateThunder(); });
}
void BallShooter::CreateFire() {
    LoadSpecial(SphereType::Fire, false, [this] { CreateFire(); });
}
void BallShooter::CreateUltimate() {
    LoadSpecial(SphereType::Ultimate, false, [this] { CreateUltimate(); });
}
void BallShooter::CreateColor() {
    LoadSpecial(SphereType::Color, false, [this] { CreateColor(); });
}

// The load itself runs with the next timed tasks; it also ends the flight of a shot that was used up on an
// item, so the board is calm only once the special ball is in place. A booster pressed while the last shot is
// still in the air leaves that flight alone: ending it would let the cannon fire again before it lands.
void BallShooter::LoadSpecial(SphereType kind, bool everySlot, const ApplyUpdate& self) {
    applyUpdate = self;
    if (isReplacing || isExchanging) return;
    Timer::Schedule(*this, 0.0f, [this, kind, everySlot, self] {
        if (isReplacing || isExchanging) {
            // A slide began before the load ran: it would leave the loaded ball behind, so wait for its end.
            applyUpdate = self;
            return;
        }
        SpawnBalls(kind, everySlot ? std::nullopt : std::optional<int>(1));
        applyUpdate = nullptr;
        if (!(flyingBall && flyingBall->status == Sphere::Status::Flying)) Board::Of(*this).gameState.EndFlying();
    });
}

void BallShooter::DropBall(Slot& slot) {
    if (Sphere* ball = slot.sphere.get()) engine().Destroy(ball->gameObject());
    slot.sphere.reset();
}
