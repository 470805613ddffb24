#include "hazards/boss_look.h"

#include <algorithm>
#include <cmath>
#include <glm/gtc/quaternion.hpp>
#include <numbers>

#include "chain/board.h"
#include "engine/clock.h"
#include "engine/engine.h"
#include "match/main_controller.h"

namespace {

constexpr float kPi = std::numbers::pi_v<float>;

struct Length {
    const char* name;
    float seconds;
};
constexpr Length kLengths[] = {{"hello", 1.2f},   {"idle", 2.4f},    {"shoot", 0.5f},  {"trungdan", 0.5f},
                               {"die", 1.6f},     {"bienmat", 0.8f}, {"hienra", 0.8f}, {"caution", 1.0f}};

}  // namespace

void BossLook::AddDurations(engine::SkeletonAnimation& skeleton) {
    for (const Length& l : kLengths) skeleton.durations[l.name] = l.seconds;
}

void BossLook::Appeared(engine::GameObject& object) {
    if (auto* s = object.GetComponentInChildren<engine::SkeletonAnimation>()) s->SetAnimation(APPEAR_TRACK, "hienra", false);
}

bool BossLook::Playing(int track) const {
    const std::string& name = skeleton->Current(track);
    if (name.empty()) return false;
    if (skeleton->IsLooping(track)) return true;
    const auto it = skeleton->durations.find(name);
    return it != skeleton->durations.end() && skeleton->TrackTime(track) < it->second;
}

std::string BossLook::Shown() const {
    if (!skeleton) return "idle";
    for (int track : {APPEAR_TRACK, ATTACK_TRACK, STATE_TRACK})
        if (Playing(track)) return skeleton->Current(track);
    // A death played once stays on its last pose.
    if (skeleton->Current(STATE_TRACK) == "die") return "die";
    return "idle";
}

void BossLook::Start() {
    if (body) restPosition_ = body->localPosition;
}

void BossLook::LateUpdate() {
    if (!skeleton || !body) return;
    const std::string name = Shown();
    int track = STATE_TRACK;
    for (int t : {APPEAR_TRACK, ATTACK_TRACK, STATE_TRACK})
        if (skeleton->Current(t) == name) {
            track = t;
            break;
        }
    const auto found = skeleton->durations.find(name);
    const float length = found != skeleton->durations.end() ? found->second : 1.0f;
    const float t = std::max(0.0f, skeleton->TrackTime(track));
    const float u = std::clamp(t / length, 0.0f, 1.0f);

    glm::vec3 offset{0.0f};
    glm::vec3 scale{1.0f};
    float angle = 0.0f;
    engine::Color tint = engine::kWhite;
    bool caution = false;
    if (name == "hello") {
        // A hop and a wave of the whole body.
        offset.y = 0.35f * std::sin(kPi * u);
        angle = 8.0f * std::sin(u * kPi * 4.0f) * (1.0f - u);
    } else if (name == "shoot") {
        // Squashes, then throws itself forward.
        const float k = std::sin(kPi * u);
        scale = {1.0f + 0.12f * k, 1.0f - 0.14f * k, 1.0f};
        offset.y = -0.12f * k;
    } else if (name == "trungdan") {
        tint = HIT;
        tint.g = tint.b = 0.4f + 0.6f * u;
        offset.x = 0.08f * std::sin(t * 60.0f) * (1.0f - u);
    } else if (name == "die") {
        angle = 360.0f * u * u;
        scale = glm::vec3(1.0f - 0.7f * u);
        tint = {1.0f, 0.6f, 0.6f, 1.0f - 0.6f * u};
    } else if (name == "bienmat") {
        scale = glm::vec3(1.0f - u);
        tint.a = 1.0f - u;
    } else if (name == "hienra") {
        scale = glm::vec3(0.2f + 0.8f * std::sin(0.5f * kPi * u));
        tint.a = u;
    } else if (name == "caution") {
        caution = true;
        tint = {1.0f, 0.75f + 0.25f * std::cos(t * 20.0f), 0.75f + 0.25f * std::cos(t * 20.0f), 1.0f};
        scale = glm::vec3(1.0f + 0.04f * std::sin(t * 30.0f));
    } else {
        // Idle: a slow float and breath.
        const float phase = 2.0f * kPi * t / length;
        offset.y = 0.06f * std::sin(phase);
        scale = {1.0f + 0.02f * std::sin(phase * 2.0f), 1.0f - 0.02f * std::sin(phase * 2.0f), 1.0f};
    }
    body->localPosition = restPosition_ + offset;
    body->localScale = scale;
    body->localRotation = glm::angleAxis(glm::radians(angle), glm::vec3(0.0f, 0.0f, 1.0f));
    if (bodySprite) bodySprite->color = tint;
    if (warning) warning->gameObject().SetActive(caution);
}

// ---------------------------------------------------------------- the attack

void BossAttack::Start() { wait_ = firstDelay; }

void BossAttack::Update() {
    if (!projectile) return;
    if (livesLeft && livesLeft() <= 0) return;
    const MainController* match = Board::Of(*this).Find<MainController>();
    if (match && match->status != MainController::Status::Playing) return;
    // A dialog holding the chains (pause, shop, continue) holds the boss's rhythm too.
    if (Board::Of(*this).gameState.pauseGame) return;
    wait_ -= Time().deltaTime;
    if (warns && !warned_ && wait_ <= CAUTION_TIME) {
        warned_ = true;
        if (skeleton) skeleton->SetAnimation(BossLook::ATTACK_TRACK, "caution", false);
    }
    if (wait_ > 0.0f) return;
    wait_ += std::max(interval, 0.1f);
    warned_ = false;
    Throw();
}

void BossAttack::Throw() {
    if (skeleton) skeleton->SetAnimation(BossLook::ATTACK_TRACK, "shoot", false);
    engine::GameObject& made = projectile(engine());
    made.SetPosition(gameObject().Position() + muzzle);
    engine().Destroy(made, lifetime);
    ++thrown_;
}
