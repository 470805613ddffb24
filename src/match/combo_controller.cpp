/*
 * Counts the explosions since the last reset and rewards each by its place in that count.
 * OnCannonShoot may zero the count; an exploded run then enters through GiveCompliment, which
 * picks its middle ball and hands over to GiveComboCompliment for the sound, banner, hooks and
 * bonus. The bonus overload sends off sparks and a label at once but adds the points only after a
 * timed flight, and pendingBonuses_ covers that gap.
 */
#include "match/combo_controller.h"

#include <algorithm>
#include <array>
#include <glm/geometric.hpp>
#include <string>

#include "chain/sphere.h"
#include "engine/clock.h"
#include "engine/engine.h"
#include "engine/tween.h"
#include "match/bonus_text.h"
#include "match/compliment.h"
#include "match/score_number.h"
#include "match/spawn_and_move_objects.h"
#include "shell/sound.h"
#include "shell/timer.h"

namespace {

// One row per combo step: the k-th explosion after the first since the counter was reset.
struct ComboRow {
    Compliment::Type compliment;
    Sound::Others sound;
    int bonus;
};
// The row order sets the order of praise, not the enum: Welldone comes second here although its
// value is above Great's.
constexpr std::array<ComboRow, 5> kComboRows = {{
    {Compliment::Type::GoodJob, Sound::Others::c1, 1000},
    {Compliment::Type::Welldone, Sound::Others::c2, 2000},
    {Compliment::Type::Great, Sound::Others::c3, 5000},
    {Compliment::Type::Excellent, Sound::Others::c4, 10000},
    {Compliment::Type::Awesome, Sound::Others::c5, 20000},
}};
constexpr int kFireStep = 3;  // the fourth explosion loads a fire ball
constexpr int kItemStep = 4;  // the fifth drops an item near the cannon
constexpr float kSparkLift = 1.0f;     // the bend comes toward the viewer
constexpr float kTargetShiftX = 0.3f;  // the sparks land a little left of the label's centre

}  // namespace

void ComboController::OnCannonShoot() {
    // The count survives a new shot only if the last success carries exactly the last shot's time.
    // A shot at 10.0 with an explosion at 10.4 sets conut to 10.4, so the next shot finds 10.0 !=
    // 10.4 and starts again from 0. The first test catches a shot that exploded nothing.
    if (lastSuccessShootTime < lastShootTime || lastShootTime != conut) numContinuousExplode = 0;
    lastShootTime = Now();
}

void ComboController::BreakContinuousExplode() { numContinuousExplode = 0; }

void ComboController::GiveCompliment(const std::vector<engine::Ref<Sphere>>& explodedBalls) {
    // Stays empty when the run is empty or its middle ball is gone; the step still counts, but no
    // bonus is paid.
    std::optional<glm::vec3> middle;
    if (!explodedBalls.empty())
        if (const Sphere* ball = explodedBalls[explodedBalls.size() / 2].get())
            middle = ball->gameObject().Position();
    GiveComboCompliment(middle);
}

void ComboController::GiveComboCompliment(std::optional<glm::vec3> middle) {
    lastSuccessShootTime = Now();
    conut = lastSuccessShootTime;
    const int k = numContinuousExplode++;
    if (k == 0) {
        Play(static_cast<int>(Sound::Others::Match));
        return;
    }
    // k = 1 reads row 0 (1000 points); k = 5 and anything above read row 4 (20000). The return for
    // k = 0 keeps the index from going below 0.
    const ComboRow& row = kComboRows[static_cast<size_t>(std::min(k, static_cast<int>(kComboRows.size())) - 1)];
    // Tested for equality, so a longer chain does not load a second fire ball.
    if (k == kFireStep && hooks.CreateFire) hooks.CreateFire();
    if (compliment) compliment->DoTask(row.compliment);
    if (level >= BANNER_AD_FROM_LEVEL) ShowBannerAdBriefly();
    Play(static_cast<int>(row.sound));
    if (k == kItemStep && hooks.DropComboItem) hooks.DropComboItem();
    if (middle) GiveCompliment(*middle, row.bonus);
}

void ComboController::ShowBannerAdBriefly() {
    if (hooks.ShowBannerAd) hooks.ShowBannerAd();
    Timer::Schedule(*this, BANNER_AD_TIME, [this] {
        if (hooks.CloseBannerAd) hooks.CloseBannerAd();
    });
}

// ---------------------------------------------------------------- the flying bonus

glm::vec3 ComboController::GetMiddlePoint(const glm::vec3& from, const glm::vec3& to, float delta) {
    const glm::vec3 mid = (from + to) * 0.5f;
    const glm::vec2 along{to.x - from.x, to.y - from.y};
    const float length = glm::length(along);
    // Two ends at the same spot have no sideways direction, and the division below would be by
    // zero.
    if (length <= 0.00001f) return mid;
    // A quarter turn of the flight direction: from (0,0,0) to (4,0,0) with delta 0.5 the side is
    // (0,1) and the bend (2,0.5,0).
    const glm::vec2 side = glm::vec2{-along.y, along.x} / length;
    return mid + glm::vec3{side * delta, 0.0f};
}

void ComboController::GiveCompliment(const glm::vec3& position, int bonusScore) {
    const glm::vec3 target = scoreMoveTarget ? scoreMoveTarget->Position() : position;
    const glm::vec3 plus = GetMiddlePoint(position, target, BEND_OFFSET);
    const glm::vec3 minus = GetMiddlePoint(position, target, -BEND_OFFSET);
    // The bend nearer the world origin wins: from (2,0,0) to (2,4,0) that is (1.5,2,0), not
    // (2.5,2,0).
    const glm::vec3 bend = glm::length(plus) < glm::length(minus) ? plus : minus;
    if (auto* trail = GetComponent<SpawnAndMoveObjects>()) {
        trail->waypoints = {position, bend - glm::vec3{0.0f, 0.0f, kSparkLift},
                            target - glm::vec3{kTargetShiftX, 0.0f, 0.0f}};
        trail->Run();
    }
    ++pendingBonuses_;
    // A distance of 3.5 units takes 0.5 s. This is scheduled before the label is made, so a
    // missing label cannot cost the player the points.
    Timer::Schedule(*this, glm::distance(position, target) / SPARK_SPEED, [this, bonusScore] {
        --pendingBonuses_;
        if (ScoreNumber* score = Board::Of(*this).Find<ScoreNumber>()) score->AddScore(bonusScore);
    });
    engine::GameObject* made = bonusText ? &bonusText(engine()) : nullptr;
    if (!made) return;
    made->SetPosition(position);
    BonusText* text = made->GetComponent<BonusText>();
    if (!text) return;
    text->text = "+" + std::to_string(bonusScore);
    engine::TweenOptions fade;
    fade.delay = TEXT_FADE_DELAY;
    // The label may go before the tween ends, so the callback tests a Ref instead of keeping a
    // bare pointer.
    const engine::Ref<BonusText> fading(text);
    fade.onUpdate = [fading](float value) {
        if (fading) fading->OnUpdate(value);
    };
    engine().Tweens().Value(*made, 1.0f, 0.0f, TEXT_FADE_TIME, std::move(fade));
}

void ComboController::Play(int sound) const {
    if (Sound::instance) Sound::instance->Play(static_cast<Sound::Others>(sound), SOUND_VOLUME);
}

float ComboController::Now() const { return static_cast<float>(Time().time); }
