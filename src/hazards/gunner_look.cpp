/*
 * Poses a gunner's picture each frame from the name and time of the animation on the skeleton's
 * track. Start stores the rest places of the body and the flash, and LateUpdate writes each pose
 * as an offset from them, so nothing adds up from frame to frame. Shown picks the pose: a one-shot
 * animation counts only until its length in the skeleton's durations has passed, so AddDurations
 * has to fill that table first.
 */
#include "hazards/gunner_look.h"

#include <algorithm>
#include <cmath>
#include <glm/gtc/quaternion.hpp>
#include <numbers>

#include "engine/clock.h"

namespace {

constexpr float kPi = std::numbers::pi_v<float>;

struct Length {
    const char* name;
    float seconds;
};
// The shot lengths match the 0.45 that LateUpdate divides by; a shorter length here would cut the
// kick off midway.
constexpr Length kLengths[] = {{"idle", 2.0f}, {"shoot", 0.45f}, {"shoott", 0.45f}, {"shootp", 0.45f},
                               {"caution", 1.0f}};
constexpr float kFlashTime = 0.18f;

}  // namespace

void GunnerLook::AddDurations(engine::SkeletonAnimation& s) {
    for (const Length& l : kLengths) s.durations[l.name] = l.seconds;
}

std::string GunnerLook::Shown() const {
    if (!skeleton) return "idle";
    const std::string& name = skeleton->Current(track);
    if (name.empty() || skeleton->IsLooping(track)) return name.empty() ? "idle" : name;
    // A one-shot name with no known length counts as ended and falls back to "idle".
    const auto it = skeleton->durations.find(name);
    if (it != skeleton->durations.end() && skeleton->TrackTime(track) < it->second) return name;
    return "idle";
}

void GunnerLook::Start() {
    if (body) restPosition_ = body->localPosition;
    if (flash) {
        flashRest_ = flash->localPosition;
        flash->SetActive(false);
    }
    if (warning) warning->SetActive(false);
}

void GunnerLook::LateUpdate() {
    if (!body) return;
    const std::string name = Shown();
    // Without a skeleton the time comes from the clock, so the picture still breathes.
    const float t = skeleton ? std::max(0.0f, skeleton->TrackTime(track)) : static_cast<float>(Time().time);
    glm::vec3 offset{0.0f};
    glm::vec3 scale{1.0f};
    float angle = 0.0f;
    engine::Color tint = engine::kWhite;
    bool flashing = false;
    float flashSide = 0.0f;
    if (name == "shoot" || name == "shoott" || name == "shootp") {
        // The sine is 0 at both ends, so the kick starts and ends at rest. At t = 0.225, u is 0.5
        // and k is 1: the body is 1.1 wide and 0.88 high.
        const float u = std::clamp(t / 0.45f, 0.0f, 1.0f);
        const float k = std::sin(kPi * u);
        const float side = name == "shoott" ? -1.0f : name == "shootp" ? 1.0f : 0.0f;
        // Crouches, then kicks up and leans toward the side it fires to.
        scale = {1.0f + 0.1f * k, 1.0f - 0.12f * k, 1.0f};
        offset = {0.05f * side * k, -0.08f * k, 0.0f};
        angle = -14.0f * side * k;
        flashing = t < kFlashTime;
        flashSide = side;
    } else if (name == "caution") {
        // A red pulse that quickens toward the laser.
        const float pulse = 0.5f + 0.5f * std::cos(t * (14.0f + 16.0f * t));
        tint = {1.0f, 0.55f + 0.45f * pulse, 0.55f + 0.45f * pulse, 1.0f};
        scale = glm::vec3(1.0f + 0.05f * std::sin(t * 40.0f));
    } else {
        // One breath takes 2 seconds, the length of "idle", so a looping track repeats without a
        // jump.
        const float phase = 2.0f * kPi * t / 2.0f;
        offset.y = 0.05f * std::sin(phase);
        scale = {1.0f + 0.025f * std::sin(phase * 2.0f), 1.0f - 0.025f * std::sin(phase * 2.0f), 1.0f};
    }
    body->localPosition = restPosition_ + offset;
    body->localScale = scale;
    body->localRotation = glm::angleAxis(glm::radians(angle), glm::vec3(0.0f, 0.0f, 1.0f));
    if (bodySprite) bodySprite->color = tint;
    if (flash) {
        flash->SetActive(flashing);
        flash->localPosition = flashRest_ + glm::vec3(0.35f * flashSide, 0.0f, 0.0f);
    }
    if (warning) warning->SetActive(name == "caution");
}
