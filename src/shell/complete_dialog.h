// The dialog that says how a level ended: the won or the failed panel, the stars earned (one trigger of the
// star row's animation, by the count) and the score counted up from 0. The match controller fills it in and
// shows it; it is the one dialog the back key does not close.
#pragma once

#include "progress/run_state.h"
#include "shell/dialog.h"

namespace engine {
class Animator;
class TextRenderer;
}  // namespace engine

class CompleteDialog : public Dialog {
public:
    static constexpr const char* ONE_TRIGGER = "one";
    static constexpr const char* TWO_TRIGGER = "two";
    static constexpr const char* THREE_TRIGGER = "three";
    static constexpr const char* ANIMATE_TRIGGER = "animate";
    static constexpr float STAR_DELAY = 0.7f;
    static constexpr float SCORE_DELAY = 0.4f;
    static constexpr float SCORE_STEP_TIME = 0.03f;
    static constexpr int SCORE_STEPS = 52;

    engine::Ref<engine::Animator> starsAnim;
    engine::Ref<engine::Animator> scoreAnim;
    engine::Ref<engine::TextRenderer> scoreText;
    engine::Ref<engine::GameObject> complete;  // the won panel
    engine::Ref<engine::GameObject> fail;      // the lost panel
    int numStars = 0;
    int score = 0;
    bool isWin = false;
    // Level ends since the last one that showed an interstitial (every second one does).
    static inline engine::RunLocal<int>& adscount = RunState::completeAdscount;

    void Start() override;

private:
    engine::Sequence StarAnimation();
    engine::Sequence ScoreAnimation();
};
