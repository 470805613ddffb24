// One ball: waiting in the cannon, flying, sliding into a chain, rolling in a chain or exploding. A chain is
// made of segments (runs linked leader to follower); a segment's head drives itself along the path and each
// follower sits 0.52 behind its leader. The chain controller calls MyUpdate / MyLateUpdate of its balls.
#pragma once

#include <cstdint>
#include <functional>
#include <glm/gtc/quaternion.hpp>
#include <glm/vec3.hpp>
#include <optional>
#include <vector>

#include "chain/board_events.h"
#include "chain/path_geometry.h"
#include "chain/sphere_types.h"
#include "engine/object.h"
#include "engine/picture.h"
#include "engine/tween.h"

class SphereController;
class ClipPlayer;

namespace engine {
class Collider;
}

class Sphere : public engine::Component, public SphereKinds {
public:
    using SphereRef = engine::Ref<Sphere>;

    glm::vec3 rotateAxis{0.0f};
    glm::vec3 velocity{0.0f};
    float beginJointTime = 0.0f;
    bool pushing = false;
    bool pendingEndReplacingPusher = false;
    bool isPausing = false;
    bool needBackwarding = false;
    bool isFallingHole = false;
    SphereRef touchedPusher;
    float speedBeforeBackwarding = 0.0f;
    float speedBeforePushing = 0.0f;
    int _direction = 1;
    engine::Ref<engine::GameObject> shadow;
    engine::Ref<engine::GameObject> iceCover;
    int x = 0;
    int y = 0;
    bool flag = false;
    Status status = Status::Moving;
    Type type = Type::Sphere1;
    float speed = 0.0f;
    int pathIndex = 0;
    glm::vec3 flyingDirection{0.0f};
    SphereRef jointLeader;
    SphereRef jointFollower;
    // The head this sliding ball pushed on (PushHeadToJoin), until its joining ends and takes the push back.
    SphereRef pushedHead;
    engine::Ref<SphereController> controller;
    bool isBackwarding = false;
    bool replacingPusher = false;
    bool pendingReplacingPusher = false;
    bool willExplode = false;
    int colorIndex = 0;
    Type hiddenType = Type::Sphere1;
    int iceLayer = 0;
    std::optional<float> tweeningTo;
    std::function<void(Sphere&)> onDestroyed;
    SphereRef _leader;
    SphereRef _follower;

    // The level's events (the board's), reachable from any ball (a flying shot too).
    BoardEvents& Events() const;

    static constexpr float SPACING = 0.52f;         // neighbours along the path
    static constexpr float JOIN_ROOM = 1.014f;      // gap an inserted ball has made enough room in
    static constexpr float ENTRY_SPEED = 4.0f;      // a wave's head rolls in this fast
    static constexpr float ROLL_DEGREES = 160.0f;   // per unit of speed and second
    static constexpr float JOIN_SPIN = 200.0f;      // degrees per second while sliding in
    static constexpr float CANNON_SPIN = 500.0f;
    static constexpr float EXPLODE_TIME = 0.4f;
    static constexpr float SLOT_FACTOR = 1.5f;      // how much nearer / straighter one slot must be to win
    static constexpr float BREAK_ICE_LIFT = 0.3f;   // the ice-breaking effect, toward the viewer
    static constexpr float BREAK_ICE_TIME = 1.0f;
    static constexpr int MAX_ICE_LAYERS = 4;
    static inline const glm::vec3 SHADOW_OFFSET{0.07f, -0.07f, 0.0f};
    static constexpr float ICE_LIFT = 0.27f;        // toward the viewer

    // --- Links
    Sphere* leader() const { return _leader.get(); }
    void SetLeader(Sphere* sphere);
    Sphere* follower() const { return _follower.get(); }
    void SetFollower(Sphere* sphere);
    int direction() const { return _direction; }
    void SetDirection(int value) { _direction = value; }
    bool isHeader() const { return !_leader; }
    Sphere* newLeader() const;
    Sphere* newFollower() const;
    glm::vec3 destination() const;
    Sphere* GetHead() { return GetHead(this); }
    static Sphere* GetHead(Sphere* from);
    Sphere* GetTail() { return GetTail(this); }
    static Sphere* GetTail(Sphere* from);
    Sphere* GetNext() const;
    Sphere* GetPrevious(int index) const;
    void InsertBetween(Sphere* ahead, Sphere* behind);
    void OnCut();
    std::vector<Sphere*> GetAroundSpheres(int n);

    // --- Runs of matching balls, front first; a multi-colour ball taking the two balls ahead of it lists
    // itself first (multi-colour ball, leader, leader's leader)
    std::vector<Sphere*> GetTheSames();
    std::vector<Sphere*> GetTheSamesOfMultiColor();

    // --- Place on the path
    void Init(SphereController& controller);
    Waypoints waypoints() const;
    const std::vector<SphereRef>& spheres() const;
    glm::vec3 position() const { return gameObject().Position(); }
    std::optional<glm::vec3> GetPosition(const Sphere& marker, int side, float distance, int& pathIndex) const;
    static float GetDistance(const Sphere& a, const Sphere& b);
    float DistanceToIndex() const;
    float GetDistanceToEnd() const;

    // --- Speed
    void SetSpeedAtOnce(float v);
    void SetSpeed(float v);
    void ChangeSpeedValue(float from, float to, float time);
    void OnUpdateSpeed(float value) { speed = value; }
    void OnCompleteUpdateSpeed();
    float GetRemainingTime() const;

    // --- State changes
    void Move();
    void Fly();
    void BeginJoining();
    void BeginBackwarding();
    void EndBackwarding();
    void CopyArgs(const Sphere& sphere);

    // --- Ice (a pusher counts its layers but never shows an overlay)
    // Removes one layer of ice.
    void BreakIce();
    // The first layer on a ball without ice.
    void Freeze();
    // One more layer on an iced ball; false (and no change) when it already has MAX_ICE_LAYERS.
    bool AddIceLayer();
    // Every layer gone at once, the overlay with them.
    void ClearIce();

    // --- Looks
    // Shows `picture` as the ball's body (a ball changing colour).
    void SetMaterial(engine::PictureId picture);
    // The ball pictures by material: 0 .. 5 the colours, 6 black, 7 hidden; none for another number.
    static constexpr int MATERIAL_COUNT = 8;
    static std::optional<engine::PictureId> Material(engine::Engine& engine, int material);
    void RemoveShadow();
    // What the ball is beyond a plain colour, for dumps and tools: its kind for a pusher, a special shot or a
    // special chain ball (hidden, black, ghost, timed bomb, stone ...), none for an ordinary colour.
    std::optional<Type> SpecialKind() const;

    // --- Contacts with other balls
    // Whether a shot at `at` flying along `flyingDirection` takes the slot ahead of the touched ball
    // (`front`) rather than the one behind it (`back`): the nearer slot, unless the two are nearly as near
    // and the flight points clearly more at the other.
    static bool PrefersFrontSlot(const glm::vec3& at, const glm::vec3& flyingDirection, const glm::vec3& front,
                                 const glm::vec3& back);
    // Angle in degrees between two vectors; 0 when either is (nearly) zero.
    static float Angle(const glm::vec3& a, const glm::vec3& b);

    // --- Steps run by the chain controller
    void MyUpdate();
    void MyLateUpdate();
    bool UpdateLeaderPosition(float speed);
    virtual void UpdateRotation(float speed);
    void UpdateRotation(const glm::vec3& velocity, float speed);
    void PushHeadToJoin();
    void BeginReplacingPusher(Sphere* pusher);
    void EndReplacingPusher();
    // The end of a joining whose part ahead is gone from beside it: the push it gave is taken back from the
    // head that carries it now.
    void TakeBackPush();

    // --- Removal
    void OnRemove();
    void MyDestroy();
    void Explode2(const Sphere* sphere);
    void Explode(const Sphere* sphere) { Explode2(sphere); }

    // --- Engine hooks
    void Start() override;
    void Update() override;
    void OnTriggerEnter(engine::Collider& other) override;
    void OnTriggerExit(engine::Collider& other) override;

protected:
    // Turns the ball's picture about the view axis, keeping its shine unturned.
    void TurnAboutView(float degrees);
    void FollowOverlays();
    float DeltaTime() const;
    // Moves the ball and remembers where, for its followers stepped after it in the same step.
    void Place(const glm::vec3& world);
    glm::vec3 PositionThisStep() const;

private:
    void StepHead();
    void StepFollower();
    void StepJoining();
    void EndJoiningMotion(const glm::vec3& target);
    static bool Closing(Sphere& follower, Sphere& leader);
    void StopSpeedChange();
    void MakeOverlays();
    void MakeIceCover();
    void ShowIceLayer();
    void RemoveObjects();
    void TouchWhileFlying(Sphere& other);
    void InsertNextTo(Sphere& other);
    void TouchWhileJoining(Sphere& other);
    void TouchSegmentAhead(Sphere& other);
    void KeepPaceOfPartAhead(Sphere& other);

    engine::TweenId speedTween_ = 0;
    engine::Ref<engine::GameObject> shine_;
    float turnDegrees_ = 0.0f;
    glm::quat turn_{1.0f, 0.0f, 0.0f, 0.0f};
    int axisIndex_ = -1;  // the segment and direction rotateAxis was taken from
    int axisDirection_ = 0;
    int turnsSinceNormalized_ = 0;
    glm::vec3 placed_{0.0f};
    int64_t placedStep_ = -1;
};

// The ball that closes every wave; its wheel turns with the chain's speed.
class Pusher : public Sphere {
public:
    engine::Ref<ClipPlayer> anim1;
    engine::Ref<ClipPlayer> anim2;

    void UpdateRotation(float speed) override;
    void Update() override;
};

// The light that runs the path once at level start, stepping itself.
class Trace : public Sphere {
public:
    void Update() override { MyUpdate(); }
};
