#include "match/level_tutorial.h"

#include "engine/engine.h"
#include "match/score_number.h"
#include "progress/level_controller.h"
#include "progress/player_prefs.h"
#include "progress/pref_keys.h"
#include "shell/timer.h"
#include "shooter/ball_shooter.h"

namespace {

bool Fired() {
    const BallShooter* shooter = BallShooter::instance;
    return shooter && shooter->flyingBall;
}

int Score() { return ScoreNumber::instance ? ScoreNumber::instance->Number() : 0; }

}  // namespace

bool LevelTutorial::Seen(Hint hint) { return CPlayerPrefs::GetBool(StoredKeys::TutorialHintSeen(static_cast<int>(hint))); }

void LevelTutorial::MarkSeen(Hint hint) { CPlayerPrefs::SetBool(StoredKeys::TutorialHintSeen(static_cast<int>(hint)), true); }

void LevelTutorial::Start() {
    if (!enabled || LevelController::GetCurrentLevel() != LEVEL) return;
    running_ = true;
    ShowNextAfter(0.0f);
}

void LevelTutorial::ShowNextAfter(float delay) {
    for (int i = 0; i < HINT_COUNT; ++i) {
        const Hint hint = static_cast<Hint>(i);
        if (Seen(hint)) continue;
        if (delay <= 0.0f) {
            Show(hint);
        } else {
            Timer::Schedule(*this, delay, [this, hint] {
                if (!showing_) Show(hint);
            });
        }
        return;
    }
}

void LevelTutorial::Show(Hint hint) {
    showing_ = hint;
    scoreAtShow_ = Score();
    firedAtShow_ = Fired();
    if (auto& panel = panels[static_cast<size_t>(hint)]) panel->SetActive(true);
}

void LevelTutorial::Update() {
    if (!showing_) return;
    // A hint also goes once the player has done what it says.
    const BallShooter* shooter = BallShooter::instance;
    switch (*showing_) {
        case Hint::AimAndFire:
            if (Fired() && !firedAtShow_) Next();
            break;
        case Hint::MakeThree:
            if (Score() > scoreAtShow_) Next();
            break;
        case Hint::Swap:
            if (shooter && shooter->isExchanging) Next();
            break;
    }
}

void LevelTutorial::Finish() {
    if (!showing_) return;
    MarkSeen(*showing_);
    if (auto& panel = panels[static_cast<size_t>(*showing_)]) panel->SetActive(false);
    showing_.reset();
}

void LevelTutorial::Next() {
    if (!showing_) return;
    Finish();
    ShowNextAfter(NEXT_HINT_DELAY);
}

void LevelTutorial::Skip() {
    Finish();
    for (int i = 0; i < HINT_COUNT; ++i) MarkSeen(static_cast<Hint>(i));
}

bool LevelTutorial::HasHintsLeft() const {
    if (!running_) return false;
    if (showing_) return true;
    for (int i = 0; i < HINT_COUNT; ++i)
        if (!Seen(static_cast<Hint>(i))) return true;
    return false;
}

bool LevelTutorial::HoldsShot() const {
    return showing_ == Hint::AimAndFire && Time().time < FIRST_SHOT_HOLD;
}
