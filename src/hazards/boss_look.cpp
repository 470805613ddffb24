/*
 * Turns the names and times of the skeleton's animations into a pose for one picture. LateUpdate,
 * which comes after the frame's Updates, first asks AwayPose whether a vanish or return swirl is
 * due; otherwise it takes the weightiest name on the tracks and hands its time and length to
 * PoseOf. The pose then overwrites the body's transform, with its offset measured from the rest
 * position taken in Start. LateUpdate only reads the skeleton, so the choice of animations stays
 * with the boss classes.
 */
#include "hazards/boss_look.h"

#include <algorithm>
#include <cmath>
#include <glm/gtc/quaternion.hpp>
#include <numbers>

#include "engine/clock.h"
#include "hazards/boss_motion.h"

namespace {

constexpr float kPi = std::numbers::pi_v<float>;

struct Length {
    const char* name;
    float seconds;
};
constexpr Length kLengths[] = {{"hello", 1.2f},   {"idle", 2.4f},    {"shoot", 0.5f},  {"shoott", 0.5f},
                               {"shootp", 0.5f},  {"trungdan", 0.5f}, {"die", 1.6f},    {"bienmat", 0.8f},
                               {"hienra", 0.8f},  {"caution", 1.0f}, {"walk", 0.6f}};

// Most telling first.
constexpr const char* kByWeight[] = {"die",   "bienmat", "trungdan", "caution", "shoot", "shoott",
                                     "shootp", "hienra", "hello",    "walk"};
constexpr int kTracks = 4;

}  // namespace

void BossLook::AddDurations(engine::SkeletonAnimation& skeleton) {
    for (const Length& l : kLengths) skeleton.durations[l.name] = l.seconds;
}

void BossLook::Appeared(engine::GameObject& object) {
    if (auto* s = object.GetComponentInChildren<engine::SkeletonAnimation>()) s->SetAnimation(APPEAR_TRACK, "hienra", false);
}

// A looping animation plays until it is replaced, a one-shot only while its time is below its
// duration, so "shoot" is over at 0.5 s. A name without a duration counts as over.
bool BossLook::Playing(int track) const {
    const std::string& name = skeleton->Current(track);
    if (name.empty()) return false;
    if (skeleton->IsLooping(track)) return true;
    const auto it = skeleton->durations.find(name);
    return it != skeleton->durations.end() && skeleton->TrackTime(track) < it->second;
}

int BossLook::TrackOf(const std::string& name) const {
    for (int track = 0; track < kTracks; ++track)
        if (skeleton->Current(track) == name && Playing(track)) return track;
    return -1;
}

std::string BossLook::ShownOnTracks() const {
    for (const char* name : kByWeight)
        if (TrackOf(name) >= 0) return name;
    // A death played once stays on its last pose.
    for (int track = 0; track < kTracks; ++track)
        if (skeleton->Current(track) == "die") return "die";
    return "idle";
}

std::string BossLook::Shown() const {
    if (!skeleton) return "idle";
    if (motion_ && motion_->Vanished()) return "bienmat";
    return ShownOnTracks();
}

void BossLook::Start() {
    if (body) restPosition_ = body->localPosition;
    // Looked up once, so a moving boss must have its BossMotion on the same object before Start
    // runs.
    motion_ = GetComponent<BossMotion>();
}

BossLook::Pose BossLook::PoseOf(const std::string& name, float t, float length) const {
    // The share of the animation done, held at 1 past the end; length must be above 0. The walk
    // and idle poses use t itself, so they keep cycling.
    const float u = std::clamp(t / length, 0.0f, 1.0f);
    Pose p;
    if (name == "hello") {
        // A hop and a wave of the whole body.
        p.offset.y = 0.35f * std::sin(kPi * u);
        p.angle = 8.0f * std::sin(u * kPi * 4.0f) * (1.0f - u);
    } else if (name == "shoot") {
        // Squashes, then throws itself forward.
        const float k = std::sin(kPi * u);
        p.scale = {1.0f + 0.12f * k, 1.0f - 0.14f * k, 1.0f};
        p.offset.y = -0.12f * k;
    } else if (name == "shoott" || name == "shootp") {
        // Leans into a throw to one side: left for "shoott", right for "shootp".
        const float side = name == "shoott" ? -1.0f : 1.0f;
        // At u = 0.5 "shoott" is turned 14 degrees and shifted 0.16 to the left. The sine is 0 at
        // both ends, so the body starts and ends upright.
        const float k = std::sin(kPi * u);
        p.angle = -side * 14.0f * k;
        p.offset = {side * 0.16f * k, -0.06f * k, 0.0f};
        p.scale = {1.0f + 0.08f * k, 1.0f - 0.08f * k, 1.0f};
    } else if (name == "trungdan") {
        p.tint = HIT;
        // Only the red and alpha of HIT survive: green and blue climb from 0.4 to 1, so the flash
        // fades back to white as the shaking dies down.
        p.tint.g = p.tint.b = 0.4f + 0.6f * u;
        p.offset.x = 0.08f * std::sin(t * 60.0f) * (1.0f - u);
    } else if (name == "die") {
        p.angle = 360.0f * u * u;
        p.scale = glm::vec3(1.0f - 0.7f * u);
        p.tint = {1.0f, 0.6f, 0.6f, 1.0f - 0.6f * u};
    } else if (name == "bienmat") {
        p.scale = glm::vec3(1.0f - u);
        p.angle = 540.0f * u * u;
        p.tint.a = 1.0f - u;
    } else if (name == "hienra") {
        p.scale = glm::vec3(0.2f + 0.8f * std::sin(0.5f * kPi * u));
        p.angle = -360.0f * (1.0f - u) * (1.0f - u);
        p.tint.a = u;
    } else if (name == "caution") {
        p.caution = true;
        p.tint = {1.0f, 0.75f + 0.25f * std::cos(t * 20.0f), 0.75f + 0.25f * std::cos(t * 20.0f), 1.0f};
        p.scale = glm::vec3(1.0f + 0.04f * std::sin(t * 30.0f));
    } else if (name == "walk") {
        // Two steps a cycle: a bounce on each, the body rocking from foot to foot.
        const float phase = 2.0f * kPi * t / length;
        const float bounce = std::abs(std::sin(phase));
        p.offset.y = 0.1f * bounce;
        p.angle = 7.0f * std::sin(phase);
        p.scale = {1.0f + 0.05f * (1.0f - bounce), 1.0f - 0.05f * (1.0f - bounce), 1.0f};
    } else {
        // Idle: a slow float and breath.
        const float phase = 2.0f * kPi * t / length;
        p.offset.y = 0.06f * std::sin(phase);
        p.scale = {1.0f + 0.02f * std::sin(phase * 2.0f), 1.0f - 0.02f * std::sin(phase * 2.0f), 1.0f};
    }
    return p;
}

bool BossLook::AwayPose(Pose& pose) const {
    if (!motion_) return false;
    if (motion_->Vanished()) {
        // The time runs on past VANISH_TIME, and PoseOf then holds scale 0 and alpha 0, so the
        // picture stays unseen for as long as the boss is away.
        pose = PoseOf("bienmat", sinceAway_, VANISH_TIME);
        return true;
    }
    // sinceAway_ starts at 1e9, so a boss that has never vanished skips the return swirl.
    if (sinceAway_ >= VANISH_TIME) return false;
    pose = PoseOf("hienra", sinceAway_, VANISH_TIME);
    return true;
}

void BossLook::LateUpdate() {
    if (!skeleton || !body) return;
    const bool vanished = motion_ && motion_->Vanished();
    // Restarts the clock on both edges, going and coming back, since the two swirls share it.
    if (vanished != wasVanished_) {
        wasVanished_ = vanished;
        sinceAway_ = 0.0f;
    } else {
        sinceAway_ += Time().deltaTime;
    }

    Pose pose;
    if (!AwayPose(pose)) {
        const std::string name = ShownOnTracks();
        const int track = std::max(0, TrackOf(name));
        const auto found = skeleton->durations.find(name);
        const float length = found != skeleton->durations.end() ? found->second : 1.0f;
        pose = PoseOf(name, std::max(0.0f, skeleton->TrackTime(track)), length);
    }
    // Set from the rest position rather than added to the current one, so offsets never pile up.
    body->localPosition = restPosition_ + pose.offset;
    body->localScale = pose.scale;
    body->localRotation = glm::angleAxis(glm::radians(pose.angle), glm::vec3(0.0f, 0.0f, 1.0f));
    if (bodySprite) bodySprite->color = pose.tint;
    if (warning) warning->gameObject().SetActive(pose.caution && !vanished);
}
