// The chain controller: per-frame stepping, level set-up, ball making, the wave spawner, colour statistics,
// removal book-keeping and the end-of-path bonus.
#include "chain/sphere_controller.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <glm/geometric.hpp>
#include <string_view>

#include "art/draw_layers.h"
#include "art/pictures.h"
#include "chain/board.h"
#include "chain/chain_utils.h"
#include "chain/board.h"
#include "chain/path_view.h"
#include "chain/paths.h"
#include "chain/template_names.h"
#include "chain/wave_code.h"
#include "engine/draw_list.h"
#include "engine/engine.h"
#include "engine/renderers.h"
#include "engine/screen_fit.h"
#include "chain/mono_utils.h"

namespace {

using Type = Sphere::Type;

constexpr int kFirstWaveExtraMin = 4;  // seconds the first wave of path 1 waits on top
constexpr int kFirstWaveExtraMax = 7;
constexpr float kBonusTolerance = 1e-4f;

int RandomRange(engine::Random& rand, int minInclusive, int maxExclusive) { return rand.Range(minInclusive, maxExclusive); }

// The ball of template `name`; none for "" or a template that makes no ball.
Sphere* MakeFrom(std::string_view name, engine::Engine& e) {
    engine::GameObject* made = templates::Make(name, e);
    if (!made) return nullptr;
    Sphere* sphere = made->GetComponent<Sphere>();
    if (!sphere) e.Destroy(*made);
    return sphere;
}

}  // namespace

// ---------------------------------------------------------------- engine hooks

void SphereController::Awake() {
    JoinBoard(this);
    board_ = &Board::Of(*this);
    board().currentTypes.clear();
    // A pause booster's clear dies with the level it was used in: a new level starts unpaused.
    board().isPausing = false;
    if (!onListSpheresChanged)
        onListSpheresChanged = [this](Sphere& sphere, int minForExploding) {
            OnListSpheresChanged(sphere, minForExploding);
        };
}

BoardEvents& SphereController::Events() const { return Board::Of(*this).events; }

void SphereController::Start() {
    SetUp();
    Events().Raise(ChainStarted{&board().attacks});
    StartSequence(ScheduleSpawn());
    board().ballColor = board().attacks.colorball;
}

void SphereController::Update() {
    // A wave's entry slow-down counts on the chains' clock too.
    if (board().ClockHeld()) endSlowDownTime += Time().deltaTime;
    // The list can shrink under the loop (a ball falling into the hole): re-read its length every step.
    for (size_t i = 0; i < spheres.size(); ++i)
        if (Sphere* s = spheres[i].get()) s->MyUpdate();
    EndReversalWithNothingBehind();
    EndStuckReversal();
    // With every wave in, no wave is left to push a stopped last part on: it rolls on by itself, or it
    // could stand for good where no shot reaches it.
    if (completeSpawning) PushStoppedTail();
}

// A part rolls back to close the gap behind it. With no ball left behind it (the part behind was blown
// away), no seam will ever close: it would roll back to the entrance and pile up there, the board never calm.
// It stops instead, as the chain's last part does at a gap, and its reversal is over.
void SphereController::EndReversalWithNothingBehind() {
    Sphere* last = spheres.empty() ? nullptr : spheres.back().get();
    // A follower rolls the way its head does: only a last ball rolling back needs the walk to its head.
    if (!last || last->status != Sphere::Status::Moving || last->direction() >= 0) return;
    Sphere* head = last->GetHead();
    if (!RollsBack(*head)) return;
    Stop(*last);
    for (Sphere* s = head; s; s = s->follower()) s->SetDirection(1);
    Board::Of(*this).gameState.EndReversing();
}

bool SphereController::RollsBack(const Sphere& head) {
    return head.status == Sphere::Status::Moving && head.direction() < 0 && !head.isBackwarding && head.speed > 0.0f;
}

void SphereController::EndStuckReversal() {
    if (!Board::Of(*this).gameState.IsReversing()) {
        board().reversalIdleSince = -1.0;
        return;
    }
    const std::vector<engine::Ref<SphereController>> self{engine::Ref<SphereController>(this)};
    for (const engine::Ref<SphereController>& chain : MonoUtils::instance ? MonoUtils::instance->Chains() : self) {
        if (!chain) continue;
        if (chain->waitingReversals_ > 0) {
            board().reversalIdleSince = -1.0;
            return;
        }
        // A part that stopped while rolling back keeps its backward direction but closes nothing.
        for (const SphereRef& s : chain->spheres)
            if (s && s->isHeader() && RollsBack(*s)) {
                board().reversalIdleSince = -1.0;
                return;
            }
    }
    const double now = Time().time;
    if (board().reversalIdleSince < 0.0) {
        board().reversalIdleSince = now;
        return;
    }
    if (now - board().reversalIdleSince < STUCK_REVERSAL_TIME) return;
    while (Board::Of(*this).gameState.EndReversing()) {
    }
    board().reversalIdleSince = -1.0;
}

void SphereController::LateUpdate() {
    // Works from the front because MyLateUpdate may change the list: balls queued meanwhile are
    // handled in the same pass. The reference is copied out first, and the second empty test
    // covers a list cleared by the call, where erasing begin() would be undefined.
    while (!lateUpdateSpheres.empty()) {
        SphereRef s = lateUpdateSpheres.front();
        if (s) s->MyLateUpdate();
        if (!lateUpdateSpheres.empty()) lateUpdateSpheres.erase(lateUpdateSpheres.begin());
    }
}

// ---------------------------------------------------------------- set-up

void SphereController::SetUp() {
    defaultSpeed = board().attacks.speed;
    engine::Engine& e = engine();
    if (engine::GameObject* quad = e.FindWithTag("Quad")) e.Destroy(*quad);
    if (engine::GameObject* paths = e.FindWithTag("Paths")) e.Destroy(*paths);

    if (!board().attacks.quad.empty()) {
        engine::GameObject& quad = e.CreateObject("Quad");
        quad.tag = "Quad";
        quad.localPosition = {0.0f, 0.0f, art::layer::kBackdrop};
        quad.AddComponent<engine::SpriteRenderer>(e.Pictures().Find(art::BackdropPictureName(board().attacks.quad)),
                                                  glm::vec2{art::size::kBackdropWorldW, art::size::kBackdropWorldH});
        quad.AddComponent<engine::ScreenFit>();
    }
    engine::GameObject& pathSet = e.CreateObject("Paths");
    pathSet.tag = "Paths";
    Paths::AddTo(pathSet, board().attacks.paths);
    pathSet.AddComponent<PathView>();

    soluongKhien = board().attacks.SoLuongKhien;
    if (board().attacks.IsKhien) StartSequence(ShowShields());
}

// ---------------------------------------------------------------- making balls

Sphere* SphereController::Spawn(bool isLeader, std::optional<Type> type) {
    Sphere* sphere = type ? Spawn(board(), type) : SpawnRandom(board());
    if (!sphere) return nullptr;
    sphere->gameObject().SetParent(&gameObject(), true);
    sphere->Init(*this);
    if (!isLeader && !spheres.empty()) sphere->SetLeader(spheres.back().get());
    sphere->onDestroyed = [this](Sphere& s) { OnSphereDestroyed(s); };
    sphere->status = Sphere::Status::Moving;
    spheres.emplace_back(sphere);
    if (sphere->type == Type::Pusher)
        listPushers.emplace_back(sphere);
    else if (sphere->type == Type::Stone)
        listStones.emplace_back(sphere);
    else if (ChainUtils::IsNormalBall(sphere->type))
        Add2ListTypes(board(), sphere->type);
    else if (sphere->type == Type::Hidden)
        Add2ListTypes(board(), sphere->hiddenType);
    return sphere;
}

Sphere* SphereController::Spawn(Board& board, std::optional<Type> type) {
    engine::Engine& e = board.engine();
    if (!type) {
        const std::vector<SphereType>& types = board.currentTypes;
        const int c = types.empty() ? RandomRange(e.Rand(), 0, board.attacks.colorball)
                                    : static_cast<int>(
                                          types[static_cast<size_t>(RandomRange(e.Rand(), 0, static_cast<int>(types.size())))].type);
        return MakeFrom(templates::Entry(templates::kSpheres, c), e);
    }
    if (*type == Type::Color) {
        const int c = RandomRange(e.Rand(), 0, Sphere::ORDINARY_COLOR_COUNT);
        Sphere* sphere = MakeFrom(templates::Entry(templates::kColorSpheres, c), e);
        if (sphere) sphere->colorIndex = c;
        return sphere;
    }
    Sphere* sphere = MakeFrom(templates::BallOf(*type), e);
    if (sphere && *type == Type::Hidden) sphere->hiddenType = OrdinaryType(GetNormalRandom(board));
    return sphere;
}

Sphere* SphereController::SpawnRandom(Board& board) {
    return MakeFrom(templates::Entry(templates::kSpheres, GetNormalRandom(board)), board.engine());
}

int SphereController::GetNormalRandom(Board& board) {
    const std::array<int, 5> weights = {board.attacks.sameBallCoef, SAME_STEP_WEIGHT, SAME_STEP_WEIGHT,
                                        SAME_STEP_WEIGHT, SAME_STEP_WEIGHT};
    float sum = 0.0f;
    for (int w : weights) sum += static_cast<float>(w);
    engine::Random& rand = board.engine().Rand();
    float r = static_cast<float>(rand.Value()) * sum;
    int k = static_cast<int>(weights.size()) - 1;
    for (size_t i = 0; i < weights.size(); ++i) {
        if (static_cast<float>(weights[i]) > r) {
            k = static_cast<int>(i);
            break;
        }
        r -= static_cast<float>(weights[i]);
    }
    board.sameSpheres = (k == 0) ? board.sameSpheres + 1 : 1;
    const int colours = std::max(board.attacks.colorball, 1);
    if (board.sameSpheres > board.attacks.maxSameBalls) {
        board.sameSpheres = 1;
        k = rand.RangeInclusive(1, colours - 1);
    }
    board.lastSphere = ((board.lastSphere + k) % colours + colours) % colours;
    return board.lastSphere;
}

std::vector<int> SphereController::GetRandomValues(engine::Random& rand, std::vector<int>& list, int num) {
    std::vector<int> picked;
    for (int i = 0; i < num && !list.empty(); ++i) {
        const size_t at = static_cast<size_t>(RandomRange(rand, 0, static_cast<int>(list.size())));
        picked.push_back(list[at]);
        list.erase(list.begin() + static_cast<std::ptrdiff_t>(at));
    }
    return picked;
}

// ---------------------------------------------------------------- colour statistics

void SphereController::Add2ListTypes(Board& board, Type type) {
    std::vector<SphereType>& types = board.currentTypes;
    auto it = std::find_if(types.begin(), types.end(), [type](const SphereType& t) { return t.type == type; });
    if (it == types.end()) it = types.insert(types.end(), SphereType{type, 0});
    it->number += 1;
}

void SphereController::RemoveFromListTypes(Board& board, Type type) {
    std::vector<SphereType>& types = board.currentTypes;
    auto it = std::find_if(types.begin(), types.end(), [type](const SphereType& t) { return t.type == type; });
    if (it == types.end()) return;
    it->number -= 1;
    if (it->number == 0) types.erase(it);
}

void SphereController::ChangeSphereType(Sphere& sphere, Type newType) {
    Board& board = Board::Of(sphere);
    RemoveFromListTypes(board, sphere.type == Type::Hidden ? sphere.hiddenType : sphere.type);
    // A multi-colour ball painted over is one no more: the checks of multi-colour balls leave it.
    if (sphere.type == Type::MultiColor && newType != Type::MultiColor && sphere.controller)
        RemoveFrom(sphere.controller->listMultiColors, sphere);
    sphere.type = newType;
    if (ChainUtils::IsNormalBall(newType)) Add2ListTypes(board, newType);
}

// ---------------------------------------------------------------- removal and completion

void SphereController::RemoveFrom(std::vector<SphereRef>& list, const Sphere& sphere) {
    auto it = std::find_if(list.begin(), list.end(), [&sphere](const SphereRef& r) { return r.get() == &sphere; });
    if (it != list.end()) list.erase(it);
}

void SphereController::OnSphereDestroyed(Sphere& sphere) {
    RemoveFrom(spheres, sphere);
    if (ChainUtils::IsNormalBall(sphere.type))
        RemoveFromListTypes(board(), sphere.type);
    else if (sphere.type == Type::Hidden)
        RemoveFromListTypes(board(), sphere.hiddenType);
    else if (sphere.type == Type::Stone)
        RemoveFrom(listStones, sphere);
    else if (sphere.type == Type::Pusher)
        RemoveFrom(listPushers, sphere);
    else if (sphere.type == Type::MultiColor)
        RemoveFrom(listMultiColors, sphere);
    CheckCompletion(&sphere);
}

// `lastSphereGone` is null when the spawner itself finds the path clear after its last wave (the player
// emptied the chain before the closing pusher came): there is then no ball to pay the bonus from.
void SphereController::CheckCompletion(const Sphere* lastSphereGone) {
    if (!completeSpawning || completionReported_) return;
    const size_t balls = spheres.size();
    const size_t stones = listStones.size();
    const bool clear = lastSphereGone ? IsComplete(balls, stones) : balls <= stones + 1;
    if (!clear) return;
    completionReported_ = true;
    if (lastSphereGone) GiveComplimentOnComplete(*lastSphereGone);
    Events().Raise(PathCleared{index});
}

void SphereController::GiveComplimentOnComplete(const Sphere& lastExpodeSphere) {
    std::vector<glm::vec3> positions = CompletionBonusPositions(lastExpodeSphere.position(), lastExpodeSphere.pathIndex);
    Events().Raise(CompletionBonusStarted{
        static_cast<float>(Now() + BONUS_INTERVAL * static_cast<double>(positions.size()) + 1.0)});
    StartSequence(PayCompletionBonus(std::move(positions)));
}

// Walks from the last ball towards the end of the path until no further point is found. The
// starting place is itself in the list, so at least one bonus is paid.
std::vector<glm::vec3> SphereController::CompletionBonusPositions(const glm::vec3& from, int segment) const {
    const Waypoints w = waypoints();
    std::vector<glm::vec3> positions{from};
    glm::vec3 marker = from;
    for (;;) {
        int found = segment;
        const std::optional<glm::vec3> point =
            PathGeometry::GetPosition(w, marker, segment, PathGeometry::AHEAD, BONUS_STEP, found);
        if (!point) break;
        positions.push_back(*point);
        // The next point is measured from the start of this point's segment. On a segment of 2.0 or more
        // that start can lie 2.0 or more behind the point, or be the very marker that found it, and the walk
        // would find the same point again for ever: step on from the point itself then.
        const glm::vec3& start = w[static_cast<size_t>(found)];
        const bool sameStartAgain = found == segment && marker == start;
        const bool farIntoSegment = glm::distance(*point, start) >= BONUS_STEP - kBonusTolerance;
        // On a long straight segment, a point 1.5 past the start sends the marker back to the
        // start, so the next is found at 2.0, from the same start. Now the marker moves to the
        // point itself, and the walk goes on to 4.0.
        marker = (sameStartAgain || farIntoSegment) ? *point : start;
        segment = found;
    }
    return positions;
}

engine::Sequence SphereController::PayCompletionBonus(std::vector<glm::vec3> positions) {
    for (const glm::vec3& p : positions) {
        co_await engine::WaitSeconds{BONUS_INTERVAL};
        Events().Raise(CompletionBonusPaid{p, BONUS_SCORE});
    }
}

// ---------------------------------------------------------------- the spawner

// The spawner's waits stand while the chains' clock is held; the time a wave's delay has already counted
// is kept.
engine::Sequence SphereController::WhileClockHeld() {
    while (board().ClockHeld()) {
        const double before = Now();
        co_await engine::NextFrame{};
        board().beginDelayTime = static_cast<float>(static_cast<double>(board().beginDelayTime) + (Now() - before));
    }
}

engine::Sequence SphereController::ScheduleSpawn() {
    co_await engine::WaitSeconds{TRACER_DELAY};
    if (board().ClockHeld()) co_await WhileClockHeld();
    if (const std::string_view tracerName = templates::Tracer(board().attacks.numPaths); !tracerName.empty()) {
        if (Sphere* tracer = MakeFrom(tracerName, engine())) {
            tracer->gameObject().SetParent(&gameObject(), true);
            tracer->Init(*this);
        }
    }
    co_await engine::WaitSeconds{FIRST_WAVE_DELAY};
    if (board().ClockHeld()) co_await WhileClockHeld();

    const std::vector<Attack> waves = board().attacks.attacks;
    for (size_t wave = 0; wave < waves.size(); ++wave) {
        const Attack& attack = waves[wave];
        board().beginDelayTime = static_cast<float>(Now());
        // In float, as the time is kept: a wave without delay must not wait a poll for a rounding.
        while (static_cast<float>(Now()) - board().beginDelayTime < attack.delay) {
            co_await engine::WaitSeconds{DELAY_POLL};
            if (board().ClockHeld()) co_await WhileClockHeld();
            if (spheres.empty()) {
                co_await engine::WaitSeconds{EMPTY_CHAIN_WAIT};
                break;
            }
        }
        if (wave == 0 && index == 1) {
            co_await engine::WaitSeconds{
                static_cast<double>(engine().Rand().RangeInclusive(kFirstWaveExtraMin, kFirstWaveExtraMax))};
        }
        while (board().isPausing && Now() < static_cast<double>(board().endPausedTime))
            co_await engine::WaitSeconds{static_cast<double>(board().endPausedTime) - Now()};
        // The room is measured along the path: on an entrance that curls back the last ball can stand
        // far along the path yet near the entrance in a straight line, and no wave would ever come.
        while (Board::Of(*this).gameState.IsBackwarding() || (!spheres.empty() && ArcToLast() < FREE_ROOM)) {
            PushStoppedTail();
            co_await engine::WaitSeconds{BLOCKED_POLL};
        }
        if (board().ClockHeld()) co_await WhileClockHeld();
        if (attack.IsRandom())
            co_await SpawnRandomWave(attack);
        else
            co_await SpawnListedWave(attack);
    }
    completeSpawning = true;
    CheckCompletion(nullptr);
}

engine::Sequence SphereController::SpawnRandomWave(Attack attack) {
    engine::Random& rand = engine().Rand();
    board().lastSphere = RandomRange(rand, 0, Sphere::ORDINARY_COLOR_COUNT);
    int numBalls = rand.RangeInclusive(attack.ballFrom, attack.ballTo);

    std::vector<int> positions;
    for (int k = 2; k <= numBalls; ++k) positions.push_back(k);
    const std::vector<int> hidden = GetRandomValues(rand, positions, attack.numHidden);
    const std::vector<int> black = GetRandomValues(rand, positions, attack.numBlack);
    const std::vector<int> ghost = GetRandomValues(rand, positions, attack.numGhost);
    const std::vector<int> stone = GetRandomValues(rand, positions, attack.numStone);
    auto kindAt = [&](int k) -> std::optional<Type> {
        auto has = [k](const std::vector<int>& list) { return std::find(list.begin(), list.end(), k) != list.end(); };
        if (has(hidden)) return Type::Hidden;
        if (has(black)) return Type::Black;
        if (has(ghost)) return Type::Ghost;
        if (has(stone)) return Type::Stone;
        return std::nullopt;
    };

    Spawn(true);
    endSlowDownTime = static_cast<float>(Now() + static_cast<double>(GetSlowDownTime()));
    co_await engine::NextFrame{};

    while (numBalls > 0) {
        if (spheres.empty()) {
            if (numBalls != 1) {
                Spawn(true);
                numBalls -= 1;
            } else {
                numBalls = 0;
            }
        } else {
            const float d = DistanceToLast();
            if (d >= FREE_ROOM && numBalls != 1) {
                Spawn(true);
                numBalls -= 1;
            } else if (d >= Sphere::SPACING && !LastBallSliding()) {
                Spawn(false, numBalls != 1 ? kindAt(numBalls) : std::optional<Type>(Type::Pusher));
                numBalls -= 1;
            }
        }
        co_await engine::NextFrame{};
    }
}

engine::Sequence SphereController::SpawnListedWave(Attack attack) {
    const std::vector<std::string> codes = WaveCode::Split(attack.listBalls);
    for (size_t i = 0; i < codes.size(); ++i) {
        const WaveCode code = WaveCode::Parse(codes[i]);
        std::optional<Type> kind = code.kind;
        if (code.anyOrdinaryColor) kind = OrdinaryType(RandomRange(engine().Rand(), 0, Sphere::ORDINARY_COLOR_COUNT));
        Sphere* made = nullptr;
        if (i == 0) {
            made = Spawn(true, kind);
            endSlowDownTime = static_cast<float>(Now() + static_cast<double>(GetSlowDownTime()));
        } else {
            for (;;) {
                if (spheres.empty() || DistanceToLast() >= FREE_ROOM) {
                    made = Spawn(true, kind);
                    break;
                }
                if (DistanceToLast() < Sphere::SPACING || LastBallSliding()) {
                    co_await engine::NextFrame{};
                    continue;
                }
                made = Spawn(false, kind);
                break;
            }
        }
        if (made) made->iceLayer = code.iceLayers;
    }
    while (LastBallSliding()) co_await engine::NextFrame{};
    if (!spheres.empty()) Spawn(false, Type::Pusher);
}

// ---------------------------------------------------------------- path queries

Waypoints SphereController::waypoints() const {
    const Paths* paths = board().Find<Paths>();  // one look-up: every ball asks every step
    if (!paths) return {};
    return paths->PathWaypoints(index);
}

std::optional<glm::vec3> SphereController::GetPosition(const glm::vec3& marker, int pathMarker, int side,
                                                       float distance, int& pathIndex) const {
    return PathGeometry::GetPosition(waypoints(), marker, pathMarker, side, distance, pathIndex);
}

// A shot sliding in behind the tail has no settled place yet: a ball linked behind it touches it, becomes
// the ball it slides in front of, and the two chase each other along the path.
bool SphereController::LastBallSliding() const {
    const Sphere* last = spheres.empty() ? nullptr : spheres.back().get();
    return last && last->status == Sphere::Status::Joining;
}

float SphereController::DistanceToLast() const {
    const Sphere* last = spheres.empty() ? nullptr : spheres.back().get();
    // The 0 for an empty chain looks like a blocked entrance, so the spawner tests spheres.empty()
    // before trusting this value.
    return last ? PathGeometry::DistanceToLast(waypoints(), last->position()) : 0.0f;
}

float SphereController::ArcToLast() const {
    const Sphere* last = spheres.empty() ? nullptr : spheres.back().get();
    if (!last) return 0.0f;
    const Waypoints w = waypoints();
    return w.empty() ? 0.0f : PathGeometry::GetDistance(w, w[0], 0, last->position(), last->pathIndex);
}

// A wave waits for room at the entrance, and it is the next wave that pushes a stopped chain on. A last
// segment that stopped before it left that room (the gap rules stopped it as its closing pusher was still
// coming in, or a reversal with nothing behind it ended there) is moved by nothing else: it rolls on at
// the level's speed, as the wave it waits for would push it. Once every wave is in, so does any stopped
// last segment.
void SphereController::PushStoppedTail() {
    if (spheres.empty() || waitingReversals_ > 0 || Board::Of(*this).gameState.IsBackwarding()) return;
    Sphere* last = spheres.back().get();
    if (!last || last->status != Sphere::Status::Moving) return;
    Sphere* head = last->GetHead();
    if (head->status != Sphere::Status::Moving || head->speed > 0.0f) return;
    for (Sphere* s = head; s; s = s->follower()) {
        s->tweeningTo.reset();
        s->SetDirection(1);
    }
    head->SetSpeedAtOnce(defaultSpeed);
}

// An empty chain is as far from the hole as the whole path.
float SphereController::KhoangCachLo() const {
    const Sphere* first = spheres.empty() ? nullptr : spheres.front().get();
    return PathGeometry::KhoangCachLo(waypoints(), first ? first->pathIndex : 0);
}

float SphereController::GetSlowDownTime() const {
    const float paths = board().attacks.numPaths == 1 ? 1.0f : 0.5f;
    const float length = spheres.size() > 9 ? Sphere::SLOWDOWN_TIME_SHORT : Sphere::SLOWDOWN_TIME_LONG;
    return paths * length;
}

// A linear search giving -1 for a ball that is not in the list, which InAChain uses as its
// membership test.
int SphereController::IndexOf(const Sphere* sphere) const {
    for (size_t i = 0; i < spheres.size(); ++i)
        if (spheres[i].get() == sphere) return static_cast<int>(i);
    return -1;
}

Sphere* SphereController::At(int position) const {
    // The sign is tested first, because a negative position cast to size_t would become a huge
    // index.
    if (position < 0 || static_cast<size_t>(position) >= spheres.size()) return nullptr;
    return spheres[static_cast<size_t>(position)].get();
}

// Time stays in double here, while fields such as beginDelayTime hold it as float; casts at the
// comparisons settle which precision counts.
double SphereController::Now() const { return Time().time; }
