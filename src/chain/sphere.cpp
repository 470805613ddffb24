// Ball links, speed changes, the per-frame motion of heads, followers and joining balls, and removal.
#include "chain/sphere.h"

#include <algorithm>
#include <cmath>
#include <glm/geometric.hpp>
#include <glm/gtc/quaternion.hpp>

#include "chain/board.h"
#include "chain/chain_utils.h"
#include "chain/clip_player.h"
#include "chain/board.h"
#include "chain/motion_math.h"
#include "chain/sphere_controller.h"
#include "chain/template_names.h"
#include "engine/contacts.h"
#include "engine/engine.h"
#include "engine/renderers.h"

namespace {

// Sphere::spheres() returns a reference, so a ball without a controller needs an empty list that
// outlives the call.
const std::vector<Sphere::SphereRef> kNoSpheres;
const glm::vec3 kViewAxis{0.0f, 0.0f, 1.0f};
constexpr int kTurnsBetweenNormalizing = 256;  // products of unit turns drift off unit length slowly

// The sign is tested before the cast, because a negative index turned into size_t would become a
// huge number.
bool HasPoint(Waypoints w, int i) { return i >= 0 && static_cast<size_t>(i) < w.size(); }

// Hundreds of balls and overlays are placed every frame under the chain's object, which sits at the root and
// is never turned or scaled: their local place is then the world place less the parent's, the same numbers
// the general way gives without inverting the parent's turn. Any other parent goes the general way.
void SetWorldPosition(engine::GameObject& o, const glm::vec3& world) {
    const engine::GameObject* p = o.parent();
    // GLM takes w first, so this quaternion is the identity. The comparison is exact: a parent
    // turned or scaled even slightly goes the general way.
    if (p && !p->parent() && p->localRotation == glm::quat(1.0f, 0.0f, 0.0f, 0.0f) && p->localScale == glm::vec3(1.0f)) {
        o.localPosition = world - p->localPosition;
        return;
    }
    o.SetPosition(world);
}

}  // namespace

// ---------------------------------------------------------------- links

void Sphere::SetLeader(Sphere* sphere) {
    // Sets both ends of the new link but does not touch the old partners. Whoever parts two balls
    // must clear both sides, as OnCut does; a null argument clears only this ball's side.
    _leader = sphere;
    if (sphere) sphere->_follower = this;
}

void Sphere::SetFollower(Sphere* sphere) {
    _follower = sphere;
    if (sphere) sphere->_leader = this;
}

Sphere* Sphere::newLeader() const {
    Sphere* l = leader();
    return (l && l->type == Type::Hidden) ? nullptr : l;
}

// A neighbour behind that is Hidden or a Pusher counts as no neighbour, while newLeader above
// leaves out only Hidden.
Sphere* Sphere::newFollower() const {
    Sphere* f = follower();
    return (f && (f->type == Type::Hidden || f->type == Type::Pusher)) ? nullptr : f;
}

// The waypoint the ball is rolling towards. With pathIndex 4 that is waypoint 5 going forward and
// waypoint 4 going back; the clamp keeps the answer on the path at both ends. Without a path the
// ball is its own destination.
glm::vec3 Sphere::destination() const {
    const Waypoints w = waypoints();
    if (w.empty()) return position();
    const int i = std::clamp(_direction == 1 ? pathIndex + 1 : pathIndex, 0, static_cast<int>(w.size()) - 1);
    return w[static_cast<size_t>(i)];
}

// Walks the links until a ball has no leader, so a lone ball is its own head and null gives null.
// The links must not form a ring, or this loop and GetTail would not end.
Sphere* Sphere::GetHead(Sphere* from) {
    while (from && from->leader()) from = from->leader();
    return from;
}

Sphere* Sphere::GetTail(Sphere* from) {
    while (from && from->follower()) from = from->follower();
    return from;
}

// Goes by the order of the controller's list, not by links, so it also finds the ball ahead across
// a gap. Index 0 is the front of the list and has nothing ahead.
Sphere* Sphere::GetNext() const {
    if (!controller) return nullptr;
    const int i = controller->IndexOf(this);
    return i > 0 ? controller->At(i - 1) : nullptr;
}

Sphere* Sphere::GetPrevious(int index) const { return controller ? controller->At(index + 1) : nullptr; }

// With both balls given, the two calls overwrite the link that ahead and behind had to each other,
// so nothing needs cutting first.
void Sphere::InsertBetween(Sphere* ahead, Sphere* behind) {
    SetLeader(ahead);
    SetFollower(behind);
}

// The follower's side is cleared first, since resetting _follower loses the way to it. The ball
// behind is then without a leader and heads its own part.
void Sphere::OnCut() {
    if (Sphere* f = follower()) f->_leader.reset();
    _follower.reset();
}

// Up to n balls on each side plus this one. The result is not in path order: for n = 2 it holds
// the leader, the leader's leader, this ball, the follower, then the follower's follower. A Stone
// ends the walk either way, a Pusher only the walk behind.
std::vector<Sphere*> Sphere::GetAroundSpheres(int n) {
    std::vector<Sphere*> ahead;
    for (Sphere* s = leader(); s && static_cast<int>(ahead.size()) < n && s->type != Type::Stone; s = s->leader())
        ahead.push_back(s);
    std::vector<Sphere*> around(ahead.begin(), ahead.end());
    around.push_back(this);
    int behind = 0;
    for (Sphere* s = follower(); s && behind < n && s->type != Type::Pusher && s->type != Type::Stone;
         s = s->follower(), ++behind)
        around.push_back(s);
    return around;
}

// ---------------------------------------------------------------- place on the path

void Sphere::Init(SphereController& owner) {
    // The controller has to be set first, because waypoints() reads the path through it.
    controller = &owner;
    const Waypoints w = waypoints();
    if (!w.empty()) Place(w[0]);
    pathIndex = 0;
}

Waypoints Sphere::waypoints() const { return controller ? controller->waypoints() : Waypoints{}; }

const std::vector<Sphere::SphereRef>& Sphere::spheres() const { return controller ? controller->spheres : kNoSpheres; }

// Measured from the marker's place and path index; this ball only lends its path. The index that
// belongs to the found place comes back through `index`.
std::optional<glm::vec3> Sphere::GetPosition(const Sphere& marker, int side, float distance, int& index) const {
    return PathGeometry::GetPosition(waypoints(), marker.position(), marker.pathIndex, side, distance, index);
}

// Only the path of `a` is used, so both balls must be on the same path.
float Sphere::GetDistance(const Sphere& a, const Sphere& b) {
    return PathGeometry::GetDistance(a.waypoints(), a.position(), a.pathIndex, b.position(), b.pathIndex);
}

float Sphere::DistanceToIndex() const { return PathGeometry::DistanceToIndex(waypoints(), position(), pathIndex); }

float Sphere::GetDistanceToEnd() const { return PathGeometry::GetDistanceToEnd(waypoints(), pathIndex); }

// ---------------------------------------------------------------- speed

void Sphere::StopSpeedChange() {
    // An id of 0 means no change is running. tweeningTo is left as it is, so a later SetSpeed can
    // start again towards the same target.
    if (speedTween_ != 0) engine().Tweens().Stop(speedTween_);
    speedTween_ = 0;
}

// The running change is stopped first, or its next update would overwrite v.
void Sphere::SetSpeedAtOnce(float v) {
    StopSpeedChange();
    speed = v;
}

// Starts from v and eases to tweeningTo in the time the controller's slow-down has left. With v =
// 5, a target of 2 and two seconds left, the speed is 3.5 after one second; with no time left it
// is 2 at once. A pushed or boosted ball, or one without a target, simply keeps v.
void Sphere::SetSpeed(float v) {
    StopSpeedChange();
    if (pushing || replacingPusher || !tweeningTo) {
        speed = v;
        return;
    }
    ChangeSpeedValue(v, *tweeningTo, GetRemainingTime());
}

void Sphere::ChangeSpeedValue(float from, float to, float time) {
    if (from == to || time == 0.0f) {
        speed = to;
        return;
    }
    speed = from;
    engine::TweenOptions options;
    options.ease = engine::Ease::Linear;
    options.onUpdate = [this](float value) { OnUpdateSpeed(value); };
    options.onComplete = [this] { OnCompleteUpdateSpeed(); };
    // Overwrites the stored id, so a change already running must be stopped before this call, as
    // SetSpeed does; otherwise it could no longer be stopped.
    speedTween_ = engine().Tweens().Value(gameObject(), from, to, time, std::move(options));
}

// With the target cleared, later calls of SetSpeed hold the value they are given instead of
// easing.
void Sphere::OnCompleteUpdateSpeed() {
    speedTween_ = 0;
    tweeningTo.reset();
}

// A slow-down that is already over gives 0, which ChangeSpeedValue takes as a jump straight to the
// target.
float Sphere::GetRemainingTime() const {
    if (!controller) return 0.0f;
    const double left = static_cast<double>(controller->endSlowDownTime) - Time().time;
    return left < 0.0 ? 0.0f : static_cast<float>(left);
}

// ---------------------------------------------------------------- state changes

void Sphere::Move() { status = Status::Moving; }

void Sphere::Fly() {
    status = Status::Flying;
    Board::Of(*this).gameState.BeginFlying();
    gameObject().SetParent(nullptr, true);
}

void Sphere::BeginJoining() {
    status = Status::Joining;
    Board::Of(*this).gameState.BeginJoining();
}

// The speed is saved before SetSpeedAtOnce replaces it. Direction -1 also changes what
// destination() returns, so the ball heads for the waypoint at its own pathIndex.
void Sphere::BeginBackwarding() {
    isBackwarding = true;
    speedBeforeBackwarding = speed;
    SetSpeedAtOnce(BACKWARD_SPEED);
    _direction = -1;
}

// Goes through SetSpeed, so a slow-down whose target still stands carries on from the saved speed.
void Sphere::EndBackwarding() {
    isBackwarding = false;
    SetSpeed(speedBeforeBackwarding);
    _direction = 1;
}

// Followers call this on their leader each step, so the head's speed, direction and pause pass
// down the part ball by ball. This relies on leaders being stepped before their followers.
void Sphere::CopyArgs(const Sphere& sphere) {
    speed = sphere.speed;
    tweeningTo = sphere.tweeningTo;
    _direction = sphere._direction;
    isPausing = sphere.isPausing;
}

// ---------------------------------------------------------------- per-frame motion

float Sphere::DeltaTime() const { return Time().deltaTime; }

// Moves only Moving and Joining balls; a Flying shot is moved in Update.
void Sphere::MyUpdate() {
    if (status == Status::Moving) {
        if (isHeader())
            StepHead();
        else
            StepFollower();
    } else if (status == Status::Joining) {
        StepJoining();
    }
}

void Sphere::StepHead() {
    const float normal = controller ? controller->defaultSpeed : 0.0f;
    const bool atNormalSpeed = MotionMath::Approximately(speed, normal);
    const Board& board = controller ? controller->board() : Board::Of(*this);
    isPausing = (board.isPausing && atNormalSpeed) || (board.gameState.pauseGame && type != Type::Trace) ||
                (board.ClockHeld() && _direction > 0 && !isBackwarding && !pushing && !replacingPusher);
    needBackwarding = board.gameState.IsBackwarding() && atNormalSpeed;
    if (isPausing) return;
    if (needBackwarding) {
        isBackwarding = true;
        speedBeforeBackwarding = speed;
        SetSpeedAtOnce(BACKWARD_SPEED);
        _direction = -1;
    }
    if (UpdateLeaderPosition(speed)) UpdateRotation(speed);
}

bool Sphere::UpdateLeaderPosition(float v) {
    const Waypoints w = waypoints();
    const int n = static_cast<int>(w.size());
    if (n == 0) return false;
    // The steps below head for the next waypoint; a speed below zero would take the ball away from it in a
    // straight line, off its path for good. Nothing rolls slower than standing still.
    v = std::max(v, 0.0f);
    const float dt = DeltaTime();
    const glm::vec3 here = position();
    const float step = dt * v;
    float rest = step - glm::distance(here, destination());
    if (rest > 0.0f) {
        int i = pathIndex + _direction;
        pathIndex = i;
        for (;;) {
            if (i < 1 || i >= n - 1) {
                i = pathIndex;
                break;
            }
            rest -= glm::distance(w[static_cast<size_t>(i + _direction)], w[static_cast<size_t>(i)]);
            if (rest <= 0.0f || i == n - 2) {
                pathIndex = i;
                break;
            }
            i += _direction;
        }
        if (i >= n - 1) {
            isFallingHole = true;
            MyDestroy();
            return false;
        }
        if (pathIndex < 0) pathIndex = 0;
        // Rolling back past the entrance: the head stops on it rather than overshoot off the path's end.
        if (_direction < 0 && pathIndex == 0 && glm::distance(here, w[0]) <= step) {
            Place(w[0]);
            return true;
        }
    }
    Place(here + PathGeometry::Unit(destination() - here) * (dt * v));
    return true;
}

void Sphere::StepFollower() {
    // Not checked for null: MyUpdate comes here only for a ball that is not a header.
    Sphere* l = leader();
    CopyArgs(*l);
    // Worked on as a copy, so that when no spot is found the ball keeps both its place and its
    // pathIndex.
    int index = pathIndex;
    const std::optional<glm::vec3> spot = PathGeometry::GetPosition(waypoints(), l->PositionThisStep(), l->pathIndex,
                                                                    PathGeometry::BEHIND, SPACING, index);
    if (!spot) return;
    pathIndex = index;
    Place(*spot);
    if (!isPausing) UpdateRotation(speed);
}

// Moves of a ball go through here so that PositionThisStep stays right; setting the object's
// position directly would leave an old place in placed_ for the rest of the frame.
void Sphere::Place(const glm::vec3& world) {
    SetWorldPosition(gameObject(), world);
    placed_ = world;
    placedStep_ = Time().frameCount;
}

// The controller steps a leader just before its followers, and nothing moves a ball in between, so the
// place it was given this step saves reading the world position back through its parents.
glm::vec3 Sphere::PositionThisStep() const {
    return placedStep_ == Time().frameCount ? placed_ : position();
}

void Sphere::StepJoining() {
    std::optional<glm::vec3> target;
    Sphere* f = jointFollower.get();
    Sphere* l = jointLeader.get();
    if (f)
        target = GetPosition(*f, f->direction(), SPACING, pathIndex);
    else if (l)
        target = GetPosition(*l, -l->direction(), RADIUS, pathIndex);
    if (!target) {
        TakeBackPush();
        MyDestroy();
        Board::Of(*this).gameState.EndJoining();
        return;
    }
    Place(MotionMath::SmoothDamp(position(), *target, velocity, JOIN_TIME, DeltaTime()));
    const bool timedOut = Time().time - static_cast<double>(beginJointTime) > static_cast<double>(JOIN_TIME);
    const bool roomMade = f && l && GetDistance(*f, *l) > JOIN_ROOM;
    if (!((!f && timedOut) || (!l && timedOut) || roomMade || (f && l && Closing(*f, *l)))) return;
    EndJoiningMotion(*target);
}

// The part behind a sliding ball gains on the part ahead of it (a faster wave, or the part ahead rolling
// back): the room would never open, and the two would pass through each other around the ball, so the
// ball takes its slot at once and the parts join.
bool Sphere::Closing(Sphere& follower, Sphere& leader) {
    const Sphere* behind = GetHead(&follower);
    const Sphere* ahead = GetHead(&leader);
    if (behind == ahead) return false;
    // The direction gives the speed its sign. A part behind at 2 going forward gains on a part
    // ahead at 5 rolling back, as 2 > -5, but not on one going forward at 3.
    const float gaining = behind->speed * static_cast<float>(behind->direction());
    return gaining > ahead->speed * static_cast<float>(ahead->direction());
}

void Sphere::EndJoiningMotion(const glm::vec3& target) {
    Sphere* f = jointFollower.get();
    Sphere* l = jointLeader.get();
    SetLeader(l);
    if (!l) {
        TakeBackPush();
        Place(target);
        tweeningTo = f->tweeningTo;
        SetSpeed(f->speed);
        if (pendingReplacingPusher) {
            pendingReplacingPusher = false;
            Sphere* next = GetNext();
            if (next && next->type == Type::Pusher) BeginReplacingPusher(next);
        }
    } else {
        // The part ahead loses the push it was given; a part behind (joined to it now) brings its own pace:
        // the joined segment rolls as the part behind did, plus whatever the part ahead was given meanwhile.
        // With nothing behind, the part ahead goes on as it went before the push.
        float v = l->speed - PUSH_SPEED + (f ? f->speed - speedBeforePushing : 0.0f);
        // A head behind that was rolling in to replace its pusher has met the part ahead: its boost ends.
        if (f && f->isHeader() && f->replacingPusher) {
            v -= REPLACE_SPEED;
            f->EndReplacingPusher();
        }
        // A ball that slid into a part rolling back turns that part forward again: its reversal is over, so
        // the board is not left waiting for a seam that part will never close.
        Sphere* head = GetHead();
        if (head->_direction < 0 && !head->isBackwarding) Board::Of(*this).gameState.EndReversing();
        if (head->pendingEndReplacingPusher) {
            head->pendingEndReplacingPusher = false;
            v -= REPLACE_SPEED;
            Board::Of(*this).gameState.EndReplacingPusher();
        }
        // The push is taken back from the part ahead, which may have lost it already (the gap rules stopped
        // it meanwhile): the joined segment then stands still rather than roll off its path at a negative speed.
        v = std::max(v, 0.0f);
        for (Sphere* s = head; s; s = s->follower()) {
            if (f) s->tweeningTo = f->tweeningTo;
            s->_direction = 1;
            if (s != head) {
                s->SetSpeedAtOnce(v);
                continue;
            }
            s->pushing = false;
            s->SetSpeed(v);
        }
        pushedHead.reset();
    }
    if (controller) controller->lateUpdateSpheres.emplace_back(this);
}

void Sphere::MyLateUpdate() {
    if (status != Status::Joining) return;
    status = Status::Moving;
    if (Sphere* f = jointFollower.get()) f->SetLeader(this);
    Board::Of(*this).gameState.EndJoining();
    if (controller) {
        gameObject().SetParent(&controller->gameObject(), true);
        if (shadow) shadow->SetParent(&controller->gameObject(), true);
    }
    for (Sphere* s = follower(); s; s = s->follower()) s->SetSpeedAtOnce(speed);
    if (controller && controller->onListSpheresChanged)
        controller->onListSpheresChanged(*this, SphereController::MIN_RUN);
}

// ---------------------------------------------------------------- rolling

void Sphere::TurnAboutView(float degrees) {
    // A ball turns by the same small angle frame after frame: keep the last turn instead of a sine and cosine.
    if (degrees != turnDegrees_) {
        turnDegrees_ = degrees;
        turn_ = glm::angleAxis(glm::radians(degrees), kViewAxis);
    }
    engine::GameObject& o = gameObject();
    o.localRotation = turn_ * o.localRotation;
    // Turns about the view axis commute, so undoing this one keeps the shine as it was.
    if (shine_) shine_->localRotation = glm::conjugate(turn_) * shine_->localRotation;
    if (++turnsSinceNormalized_ < kTurnsBetweenNormalizing) return;
    turnsSinceNormalized_ = 0;
    o.localRotation = glm::normalize(o.localRotation);
    if (shine_) shine_->localRotation = glm::normalize(shine_->localRotation);
}

void Sphere::UpdateRotation(float v) {
    if (type == Type::Pusher || type == Type::Bomb || type == Type::BombTime) return;
    const Waypoints w = waypoints();
    const int next = pathIndex + _direction;
    if (!HasPoint(w, pathIndex) || !HasPoint(w, next)) return;
    // The axis depends only on the segment and the direction, so it is worked out again only when
    // one of them changes.
    if (pathIndex != axisIndex_ || _direction != axisDirection_) {
        const glm::vec3 d = w[static_cast<size_t>(next)] - w[static_cast<size_t>(pathIndex)];
        rotateAxis = PathGeometry::Unit({-d.y, d.x, 0.0f});
        axisIndex_ = pathIndex;
        axisDirection_ = _direction;
    }
    // Seen from above only the turn about the view axis shows; backward motion turns the other way.
    TurnAboutView(-ROLL_DEGREES * v * DeltaTime() * static_cast<float>(_direction));
}

// Here v is in degrees per second. The index -1 matches no waypoint, so the next roll along the
// path works out its axis afresh.
void Sphere::UpdateRotation(const glm::vec3& aim, float v) {
    rotateAxis = PathGeometry::Unit({-aim.y, aim.x, 0.0f});
    axisIndex_ = -1;
    TurnAboutView(-v * DeltaTime());
}

// Turns the pusher to face along the path instead of rolling it. A segment pointing up gives 90 -
// 90 = 0 degrees, one pointing right gives -90.
void Pusher::UpdateRotation(float /*speed*/) {
    const Waypoints w = waypoints();
    const int next = pathIndex + _direction;
    if (!HasPoint(w, pathIndex) || !HasPoint(w, next)) return;
    const glm::vec3 d = w[static_cast<size_t>(next)] - w[static_cast<size_t>(pathIndex)];
    gameObject().SetAngleZ(glm::degrees(std::atan2(d.y, d.x)) - 90.0f);
}

// ---------------------------------------------------------------- pushing and pusher replacement

void Sphere::PushHeadToJoin() {
    Sphere* l = jointLeader.get();
    if (!l) return;
    Sphere* head = l->GetHead();
    speedBeforePushing = head->speed;
    head->SetSpeedAtOnce(head->speed + PUSH_SPEED);
    head->pushing = true;
    pushedHead = head;
    l->OnCut();
}

void Sphere::TakeBackPush() {
    Sphere* pushed = pushedHead.get();
    pushedHead.reset();
    if (!pushed || pushed->status != Status::Moving) return;
    Sphere* head = pushed->GetHead();
    // A part rolling back (the gap rules) or stopped by them has lost its push already: only the flag is left.
    if (!head->pushing) return;
    head->pushing = false;
    if (head->_direction > 0) head->SetSpeedAtOnce(std::max(head->speed - PUSH_SPEED, 0.0f));
}

void Sphere::BeginReplacingPusher(Sphere* pusher) {
    if (pusher) pusher->Explode2(pusher);
    const auto& list = spheres();
    const bool first = !list.empty() && list.front().get() == this;
    if (first || Board::Of(*this).gameState.IsReplacingPusher() || !isHeader()) return;
    SetSpeedAtOnce(speed + REPLACE_SPEED);
    replacingPusher = true;
    Board::Of(*this).gameState.BeginReplacingPusher();
}

void Sphere::EndReplacingPusher() {
    if (replacingPusher) {
        replacingPusher = false;
        Board::Of(*this).gameState.EndReplacingPusher();
    }
    pendingEndReplacingPusher = false;
}

// ---------------------------------------------------------------- removal

void Sphere::OnRemove() {
    if (Sphere* f = follower()) {
        // The part behind goes on as the segment went, pushed back by the booster too: the booster's end
        // turns only the heads it finds pushed back, and a part it missed would roll back for good.
        const Sphere* head = GetHead();
        f->_leader.reset();
        if (status == Status::Moving || (status == Status::Exploding && f->status == Status::Moving)) {
            if (replacingPusher || pendingReplacingPusher) speed = std::max(speed - REPLACE_SPEED, 0.0f);
            f->tweeningTo = tweeningTo;
            f->pushing = pushing;
            f->isBackwarding = head->isBackwarding;
            f->speedBeforeBackwarding = head->speedBeforeBackwarding;
            f->SetSpeed(speed);
            for (Sphere* s = f->follower(); s; s = s->follower()) s->SetSpeedAtOnce(speed);
        }
    }
    if (Sphere* l = leader()) l->_follower.reset();
    if (replacingPusher) {
        replacingPusher = false;
        Board::Of(*this).gameState.EndReplacingPusher();
    }
    pendingEndReplacingPusher = false;
}

void Sphere::MyDestroy() {
    OnRemove();
    engine::Engine& e = engine();
    const bool exploding = status == Status::Exploding;
    if (exploding) {
        if (auto* collider = GetComponent<engine::Collider>()) collider->SetEnabled(false);
        e.Tweens().ScaleTo(gameObject(), glm::vec3(0.0f), EXPLODE_TIME);
    } else if (isFallingHole && type != Type::Pusher && type != Type::Trace && type != Type::Stone && controller) {
        Events().Raise(BallFell{});
    }
    // The handler and the last state change come before the objects go: outside a running step the engine
    // removes them at once.
    if (onDestroyed) onDestroyed(*this);
    status = Status::Destroyed;
    if (exploding) {
        e.Destroy(gameObject(), EXPLODE_TIME);
        if (shadow) e.Destroy(*shadow, EXPLODE_TIME);
        if (iceCover) e.Destroy(*iceCover, EXPLODE_TIME);
        return;
    }
    RemoveObjects();
}

// The shadow made in MakeOverlays hangs beside the ball, not under it, so destroying the ball's
// object would not take it along.
void Sphere::RemoveObjects() {
    engine::Engine& e = engine();
    if (shadow) e.Destroy(*shadow);
    if (iceCover) e.Destroy(*iceCover);
    e.Destroy(gameObject());
}

void Sphere::Explode2(const Sphere* sphere) {
    status = Status::Exploding;
    const glm::vec3 at = position();
    const bool ordinary = sphere && ChainUtils::IsNormalBall(sphere->type);
    const int colour = ordinary ? static_cast<int>(sphere->type) : -1;
    engine::Engine& e = engine();
    MyDestroy();
    if (!ordinary) return;
    if (engine::GameObject* effect = templates::Make(templates::Entry(templates::kExplosions, colour), e))
        effect->SetPosition(at);
}

// ---------------------------------------------------------------- engine hooks

void Sphere::Start() {
    if (engine::GameObject* child = gameObject().FindChild("Shine")) shine_ = child;
    if (status == Status::Moving && isHeader() && type != Type::Trace && controller) {
        tweeningTo = controller->defaultSpeed;
        SetSpeed(ENTRY_SPEED);
        Events().Raise(ChainSoundPlayed{ChainSounds::BANHRA});
    }
    MakeOverlays();
}

void Sphere::MakeOverlays() {
    engine::GameObject* parent = controller ? &controller->gameObject() : gameObject().parent();
    engine::Engine& e = engine();
    if (ChainUtils::IsNormalBall(type) || type == Type::MultiColor) {
        engine::GameObject& made = engine::Templates().Get(templates::kBallShadow).Make(e);
        made.SetParent(parent, false);
        shadow = &made;
    }
    if (iceLayer > 0) MakeIceCover();
    FollowOverlays();
}

BoardEvents& Sphere::Events() const { return Board::Of(*this).events; }

void Sphere::Update() {
    switch (status) {
        case Status::Preparing:
            if (const std::optional<glm::vec3>& aim = Board::Of(*this).cannonAim) UpdateRotation(*aim, CANNON_SPIN);
            break;
        case Status::Joining:
            TurnAboutView(-JOIN_SPIN * DeltaTime());
            break;
        case Status::Flying:
            Place(position() + flyingDirection * DeltaTime() * FLYING_SPEED);
            break;
        default:
            break;
    }
    FollowOverlays();
}

void Sphere::FollowOverlays() {
    // Without a shadow or ice there is nothing to place, which saves looking up the position.
    if (!shadow && iceLayer <= 0) return;
    const glm::vec3 at = PositionThisStep();
    if (shadow) SetWorldPosition(*shadow, at + SHADOW_OFFSET);
    if (iceLayer > 0 && iceCover) SetWorldPosition(*iceCover, at - glm::vec3(0.0f, 0.0f, ICE_LIFT));
}

void Pusher::Update() {
    if (!anim1) return;
    const float normal = controller ? controller->defaultSpeed : 0.0f;
    // The animation runs in proportion to the rolling: at twice the default speed it plays twice
    // as fast, and it stands still in a pause. A default speed of 0 gives 0 instead of a division
    // by zero.
    anim1->speed = normal != 0.0f ? (isPausing ? 0.0f : speed) / normal : 0.0f;
}
