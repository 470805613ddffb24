// One chain on one path: the ordered list of its balls, the level set-up, the wave spawner and the colour
// statistics the cannon draws from. Each frame it steps its balls front to back, then finishes the balls
// whose joining ended.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "chain/board.h"
#include "chain/level_data.h"
#include "chain/path_geometry.h"
#include "chain/sphere.h"
#include "engine/object.h"
#include "engine/sequence.h"

class SphereController : public engine::Component, public BoardPart<SphereController> {
public:
    using SphereRef = engine::Ref<Sphere>;
    using Type = Sphere::Type;

    std::vector<SphereRef> spheres;  // position 0 is the front, nearest the hole
    int index = 0;                   // path number
    float endSlowDownTime = 0.0f;
    SphereRef sphereTester;
    int x = 0;
    engine::Ref<engine::GameObject> smokeHole;
    std::vector<SphereType> cTypes;
    std::vector<SphereRef> listPushers;
    std::vector<SphereRef> listStones;
    std::vector<SphereRef> listMultiColors;
    float defaultSpeed = 0.0f;
    bool completeSpawning = false;
    std::vector<SphereRef> lateUpdateSpheres;
    int soluongKhien = 0;

    // SphereController.OnListSpheresChanged(sphere, minForExploding): the match check after a ball joined.
    // The controller subscribes its own check when nobody else did (a test may watch the calls instead).
    std::function<void(Sphere& sphere, int minForExploding)> onListSpheresChanged;

    // The level's events (the board's): what the match controller, score, shooter and sound answer.
    BoardEvents& Events() const;

    // The values every chain of the level shares (the level's attacks, the colour statistics, the boosters'
    // clocks, the chains' clock) are members of the level's board.
    Board& board() const { return board_ ? *board_ : Board::Of(*this); }

    static constexpr float FREE_ROOM = 1.04f;          // room at the entrance a new segment needs
    static constexpr float TRACER_DELAY = 0.5f;
    static constexpr float FIRST_WAVE_DELAY = 3.0f;
    static constexpr float DELAY_POLL = 0.2f;
    static constexpr float EMPTY_CHAIN_WAIT = 1.0f;
    static constexpr float BLOCKED_POLL = 1.0f;
    static constexpr float BONUS_STEP = 2.0f;          // path distance between end-of-path bonus points
    static constexpr float BONUS_INTERVAL = 0.2f;
    static constexpr int BONUS_SCORE = 1000;
    static constexpr int SAME_STEP_WEIGHT = 100;
    static constexpr int MIN_RUN = 3;                   // balls of one colour that explode
    static constexpr float REVERSE_DELAY = 0.3f;       // a matching gap waits this long before rolling back
    // A reversal the board still counts when no part of any chain rolls back, and none waits to, is over
    // (the part was blown up or turned by other means): after this long it is ended, so the board comes calm.
    static constexpr float STUCK_REVERSAL_TIME = 1.0f;
    static constexpr int PUSHER_AT_FRONT_SCORE = 10000;

    // --- Set-up and spawning
    void SetUp();
    Sphere* Spawn(bool isLeader, std::optional<Type> type = std::nullopt);
    static Sphere* Spawn(Board& board, std::optional<Type> type);
    static Sphere* SpawnRandom(Board& board);
    static int GetNormalRandom(Board& board);
    static std::vector<int> GetRandomValues(engine::Random& rand, std::vector<int>& list, int num);
    engine::Sequence ScheduleSpawn();

    // --- Colour statistics
    static void Add2ListTypes(Board& board, Type type);
    static void RemoveFromListTypes(Board& board, Type type);
    static void ChangeSphereType(Sphere& sphere, Type newType);

    // --- Insertion, matching and the gaps
    void Insert(Sphere& sphere, int index);
    void OnListSpheresChanged(Sphere& sphere, int minForExploding);
    void ArrangeSpheres(bool isExploding);
    void Reverse(Sphere& sphere, bool isExploding);
    void DoReverse(Sphere& sphere);
    void Stop(Sphere& sphere);
    // Neighbour effects of an explosion; a missing ball is ignored.
    void RevealHiddenSphere(Sphere* sphere);
    void BreakIceSphere(Sphere* sphere);
    // Two segments became one at `seam` (the head that touched the tail ahead): when the front one was
    // rolling back, the reversing ends and the seam is checked for a run on the next frame.
    void OnSegmentsJoined(Sphere& seam, bool reversing);

    // --- Special shots on the chain
    // A bomb hit `sphere`: it and up to two balls on each side (not ghosts or stones) are marked to explode
    // together as one run on the next frame, a hidden or black one taking a random colour first.
    void OnBombTouchSphere(Sphere& sphere);
    // A fire ball hit `sphere`: every ball of its colour in its segment burns away (or loses a layer of ice).
    void OnFireTouchSphere(Sphere& sphere);
    // Removes `sphere` from the chain on the spot: no explosion, no score (the special hits' removal).
    static void RemoveAtOnce(Sphere& sphere);
    // The shield display sequence: `soluongKhien` shields, each after a random wait, at a random waypoint.
    engine::Sequence ShowShields();
    static constexpr float SHIELD_LIFT = 0.3f;  // toward the viewer

    // --- Speed boosters (every chain at once)
    // They act through the newest chain controller of `board` (none: nothing happens).
    static void Pause(Board& board);
    static void Backward(Board& board);
    static void BackwardAds(Board& board);
    void EndBackwarding();

    // --- Removal and completion
    void OnSphereDestroyed(Sphere& sphere);
    void GiveComplimentOnComplete(const Sphere& lastExpodeSphere);
    // The end-of-path bonus points after a ball at `from` on segment `segment`.
    std::vector<glm::vec3> CompletionBonusPositions(const glm::vec3& from, int segment) const;
    bool HasReportedCompletion() const { return completionReported_; }

    // --- Path queries
    Waypoints waypoints() const;
    std::optional<glm::vec3> GetPosition(const glm::vec3& marker, int pathMarker, int side, float distance,
                                         int& pathIndex) const;
    float DistanceToLast() const;
    // Arc length from the entrance to the last ball (0 for an empty chain).
    float ArcToLast() const;
    bool LastBallSliding() const;
    float KhoangCachLo() const;
    float GetSlowDownTime() const;
    // List position of a ball, or -1.
    int IndexOf(const Sphere* sphere) const;
    Sphere* At(int position) const;

    // --- Engine hooks
    void Awake() override;
    void Start() override;
    void Update() override;
    void LateUpdate() override;

private:
    engine::Sequence WhileClockHeld();
    engine::Sequence SpawnRandomWave(Attack attack);
    engine::Sequence SpawnListedWave(Attack attack);
    engine::Sequence PayCompletionBonus(std::vector<glm::vec3> positions);
    static bool Explodes(const std::vector<Sphere*>& run, int minForExploding);
    void ExplodeRun(const std::vector<Sphere*>& run);
    void RecheckMultiColors();
    void ExplodePushersAtTheFront();
    engine::Sequence ReverseAfterWait(SphereRef tail);
    void EndStuckReversal();
    void EndReversalWithNothingBehind();
    // A segment head rolling back on its own (not pushed back by the booster).
    static bool RollsBack(const Sphere& head);
    int waitingReversals_ = 0;  // ReverseAfterWait sequences still waiting
    engine::Sequence CheckSeamNextFrame(SphereRef seam);
    engine::Sequence ExplodeMarkedNextFrame(SphereRef touched, std::vector<SphereRef> marked);
    engine::Sequence CloseBurntGapsNextFrame();
    static void StartBackwarding(Board& board, float time);
    void PushStoppedTail();
    engine::Sequence EndPausingLater(float delay);
    engine::Sequence EndBackwardingLater(float delay);
    void CheckCompletion(const Sphere* lastSphereGone);
    static bool IsComplete(size_t balls, size_t stones) { return balls == 0 || balls - 1 == stones; }
    static void RemoveFrom(std::vector<SphereRef>& list, const Sphere& sphere);
    double Now() const;

    bool completionReported_ = false;
    Board* board_ = nullptr;  // this level's, from Awake on (the board outlives the scene's objects)
};
