// The first level's hints, drawn over the game one after another: aim and fire, make three of a colour, swap
// by clicking the cannon. Each is shown once: a hint is stored as seen when it goes, whether the player
// dismissed it (its button), did what it says, or skipped the rest, and a seen hint never shows again. While
// the first hint is up the cannon holds its first shot, for FIRST_SHOT_HOLD seconds of the level at most.
#pragma once

#include <array>
#include <optional>

#include "engine/instance.h"
#include "engine/object.h"
#include "progress/run_state.h"

class BallShooter;

class LevelTutorial : public engine::Component, public engine::HasInstance<LevelTutorial> {
public:
    enum class Hint : int { AimAndFire = 0, MakeThree = 1, Swap = 2 };
    static constexpr int HINT_COUNT = 3;
    static constexpr int LEVEL = 1;
    static constexpr float FIRST_SHOT_HOLD = 3.0f;  // seconds of the level
    static constexpr float NEXT_HINT_DELAY = 0.8f;  // between one hint going and the next coming

    std::array<engine::Ref<engine::GameObject>, HINT_COUNT> panels;  // editor: one panel per hint, hidden
    static inline engine::RunLocal<bool>& enabled = RunState::tutorialEnabled;

    void Awake() override { ClaimInstance(this); }
    void Start() override;
    void Update() override;

    // The button on the hint: it goes, and the next unseen one follows.
    void Next();
    // The hint's skip button: this one and every later one go for good.
    void Skip();
    // The cannon may not fire yet.
    bool HoldsShot() const;
    std::optional<Hint> Showing() const { return showing_; }
    // A hint is up, or one is still to come in this level.
    bool HasHintsLeft() const;

    static bool Seen(Hint hint);
    static void MarkSeen(Hint hint);

private:
    void ShowNextAfter(float delay);
    void Show(Hint hint);
    void Finish();  // the hint on screen goes and is stored as seen

    std::optional<Hint> showing_;
    int scoreAtShow_ = 0;
    bool firedAtShow_ = false;
    bool running_ = false;  // this level shows the hints
};
