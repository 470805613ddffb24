// What a ball does when it touches another ball: a shot slides into the chain at the slot it flies at, a
// sliding ball picks up the neighbours it meets, and a segment head that reaches the tail ahead joins the
// two segments into one.
#include <algorithm>
#include <cmath>
#include <glm/geometric.hpp>
#include <optional>

#include "chain/board.h"
#include "chain/special_hits.h"
#include "chain/sphere.h"
#include "chain/sphere_controller.h"
#include "engine/clock.h"
#include "engine/contacts.h"

namespace {

constexpr float kDegrees = 57.29578f;
constexpr float kAngleEpsilon = 1e-15f;

Sphere* BallOf(engine::Collider& collider) {
    if (collider.gameObject().tag != "Sphere") return nullptr;
    return collider.GetComponent<Sphere>();
}

// A ball rolling in a chain's list (not a tracer or a ball on its own).
bool InAChain(const Sphere& ball) { return ball.controller && ball.controller->IndexOf(&ball) >= 0; }

}  // namespace

float Sphere::Angle(const glm::vec3& a, const glm::vec3& b) {
    // One square root of the product gives both lengths multiplied. Below kAngleEpsilon there is
    // no usable direction to divide by, so the angle counts as 0.
    const float lengths = std::sqrt(glm::dot(a, a) * glm::dot(b, b));
    if (lengths < kAngleEpsilon) return 0.0f;
    // Rounding can lift the cosine of two parallel vectors just above 1, where acos gives NaN.
    const float cosine = std::clamp(glm::dot(a, b) / lengths, -1.0f, 1.0f);
    return std::acos(cosine) * kDegrees;
}

bool Sphere::PrefersFrontSlot(const glm::vec3& at, const glm::vec3& flyingDirection, const glm::vec3& front,
                              const glm::vec3& back) {
    const glm::vec3 toFront = front - at;
    const glm::vec3 toBack = back - at;
    const float dF = glm::dot(toFront, toFront);
    const float dB = glm::dot(toBack, toBack);
    const float aF = Angle(flyingDirection, toFront);
    const float aB = Angle(flyingDirection, toBack);
    // dF and dB are squared, so SLOT_FACTOR 1.5 allows about 1.22 times the length. With dF 1.2
    // and dB 1.0 the back slot is nearer, but 1.2 / 1.5 = 0.8 is below 1.0, so angles decide:
    // front wins at 20 against 40 degrees (20 < 26.7) and loses at 30 against 40. Equal distances
    // default to back.
    if (dB <= dF) return dF / SLOT_FACTOR < dB && aF < aB / SLOT_FACTOR;
    return !(dB / SLOT_FACTOR < dF && aB < aF / SLOT_FACTOR);
}

// ---------------------------------------------------------------- dispatch

void Sphere::OnTriggerEnter(engine::Collider& collider) {
    Sphere* other = BallOf(collider);
    if (!other) {
        // BallOf also returns null for an object tagged Sphere that has no Sphere component; the
        // second tag test keeps that one out of SpecialHits.
        if (collider.gameObject().tag != "Sphere") SpecialHits::OnObjectTouchesBall(*this, collider);
        return;
    }
    switch (status) {
        case Status::Flying:
            // The tracer is also a Sphere but is not in the controller's list, so InAChain keeps
            // shots from joining it.
            if (other->status == Status::Moving && InAChain(*other)) TouchWhileFlying(*other);
            break;
        case Status::Joining:
            TouchWhileJoining(*other);
            break;
        case Status::Moving:
            if (isHeader() && other->status == Status::Moving && other == GetNext()) TouchSegmentAhead(*other);
            break;
        default:
            break;
    }
}

void Sphere::OnTriggerExit(engine::Collider& collider) {
    // Dropping the pusher when contact ends means InsertNextTo sees touchedPusher only while the
    // shot still overlaps it.
    if (touchedPusher && touchedPusher.get() == BallOf(collider)) touchedPusher.reset();
}

// ---------------------------------------------------------------- a shot touching the chain

void Sphere::TouchWhileFlying(Sphere& other) {
    // The shot adopts the touched ball's chain first, because InsertNextTo looks up indices and
    // inserts through this controller.
    controller = other.controller;
    // Ice breaks before the kind is looked at, so a pusher or a special hit costs a layer too.
    if (other.iceLayer > 0) other.BreakIce();
    if (other.type == Type::Pusher) {
        touchedPusher = &other;  // the shot flies on
        return;
    }
    if (SpecialHits::OnShotTouchesChain(*this, other)) return;
    InsertNextTo(other);
}

void Sphere::InsertNextTo(Sphere& other) {
    Events().Raise(ChainSoundPlayed{ChainSounds::HIT});
    Board::Of(*this).gameState.EndFlying();
    BeginJoining();

    int unused = 0;
    std::optional<glm::vec3> front = other.GetPosition(other, PathGeometry::AHEAD, SPACING, unused);
    std::optional<glm::vec3> back = other.GetPosition(other, PathGeometry::BEHIND, SPACING, unused);
    if (!front || !back) {
        // Too near the entrance or the hole for a path query: the slots lie along the way the ball heads.
        const glm::vec3 offset = SPACING * PathGeometry::Unit(other.destination() - other.position());
        front = other.position() + offset;
        back = other.position() - offset;
    }

    const int at = controller->IndexOf(&other);
    if (PrefersFrontSlot(position(), flyingDirection, *front, *back)) {
        jointLeader = other.leader();
        jointFollower = &other;
        controller->Insert(*this, at);
    } else {
        jointLeader = &other;
        jointFollower = other.follower();
        controller->Insert(*this, at + 1);
    }
    PushHeadToJoin();
    beginJointTime = static_cast<float>(Time().time);
    if (!jointLeader && touchedPusher) pendingReplacingPusher = true;
}

// ---------------------------------------------------------------- a sliding ball meeting its neighbours

void Sphere::TouchWhileJoining(Sphere& other) {
    if (jointLeader && jointFollower) return;
    if (!jointLeader && GetNext() == &other) {
        // A pusher ahead never becomes the joint leader; it is only marked for replacement.
        if (other.type == Type::Pusher) {
            pendingReplacingPusher = true;
            return;
        }
        jointLeader = &other;
        PushHeadToJoin();
        return;
    }
    if (!jointFollower && controller && GetPrevious(controller->IndexOf(this)) == &other) jointFollower = &other;
}

// ---------------------------------------------------------------- two segments meeting

void Sphere::TouchSegmentAhead(Sphere& other) {
    const bool reversing = other.direction() != direction();
    if (other.type == Type::Pusher) {
        BeginReplacingPusher(&other);
        return;
    }
    if (replacingPusher && !pushing) {
        replacingPusher = false;
        Board::Of(*this).gameState.EndReplacingPusher();
        pendingEndReplacingPusher = false;
        SetSpeed(std::max(speed - REPLACE_SPEED, 0.0f));
    }
    if (!reversing) KeepPaceOfPartAhead(other);
    for (Sphere* s = &other; s; s = s->leader()) {
        s->tweeningTo = tweeningTo;
        s->_direction = _direction;
        if (!s->isHeader()) {
            s->SetSpeedAtOnce(speed);
            continue;
        }
        if (replacingPusher && pushing) {
            replacingPusher = false;
            s->pendingEndReplacingPusher = true;
        }
        if (pendingEndReplacingPusher) s->pendingEndReplacingPusher = true;
        if (pushing) {
            pushing = false;
            s->pushing = true;
        }
        s->SetSpeed(speed);
    }
    SetLeader(&other);
    controller->OnSegmentsJoined(*this, reversing);
}

// A wave still rolling in at its entry speed that catches up with the part ahead rolls on at that part's
// pace (the normal speed, or more when that part is pushed or rolling in itself) rather than hand its entry
// speed to every ball ahead: a whole chain must not lurch forward because its newest wave came in fast.
void Sphere::KeepPaceOfPartAhead(Sphere& other) {
    if (pushing || replacingPusher || !tweeningTo || speed <= *tweeningTo) return;
    const Sphere* ahead = other.GetHead();
    const bool aheadFaster = ahead->_direction > 0 && ahead->speed > *tweeningTo;
    const float pace = aheadFaster ? ahead->speed : *tweeningTo;
    if (pace >= speed) return;
    const std::optional<float> easing = aheadFaster ? ahead->tweeningTo : std::nullopt;
    SetSpeedAtOnce(pace);
    tweeningTo = easing;
}
