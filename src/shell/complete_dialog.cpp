/*
 * Fills in the result of a level when the dialog starts: it picks the panel, runs the star and
 * score animations side by side as timed sequences, and counts level ends to decide when an
 * interstitial is due.
 */
#include "shell/complete_dialog.h"

#include <algorithm>
#include <string>

#include "ads/admob_controller.h"
#include "engine/animation.h"
#include "engine/renderers.h"
#include "engine/settings_store.h"
#include "progress/player_prefs.h"
#include "progress/pref_keys.h"

void CompleteDialog::Start() {
    // The base class sets up its closing subscription here.
    Dialog::Start();
    if (isWin) StartSequence(StarAnimation());
    StartSequence(ScoreAnimation());
    if (complete) complete->SetActive(isWin);
    if (fail) fail->SetActive(!isWin);
    AdmobController* ads = AdmobController::instance;
    if (ads) ads->ShowBannerBig();
    ++adscount;
    const engine::SettingsStore* store = CPlayerPrefs::Store();
    const int noAds = store ? store->GetInt(StoredKeys::NOADS_ACTIVE, 0) : 0;
    if (adscount == 2 && noAds != StoredKeys::NOADS_ON) {
        if (ads) ads->ShowInterstitial();
        adscount = 0;
    }
}

engine::Sequence CompleteDialog::StarAnimation() {
    co_await engine::WaitSeconds{STAR_DELAY};
    if (numStars == 0 || !starsAnim) co_return;
    // Any count other than 0, 1 or 2 plays the three-star animation.
    starsAnim->SetTrigger(numStars == 1 ? ONE_TRIGGER : numStars == 2 ? TWO_TRIGGER : THREE_TRIGGER);
}

engine::Sequence CompleteDialog::ScoreAnimation() {
    co_await engine::WaitSeconds{SCORE_DELAY};
    // A score of 1000 gives a step of 19, so 52 steps reach 988 and the 53rd is capped at 1000. A
    // score below 52 would give a step of 0 and an endless loop, so it is shown in one step
    // instead.
    int step = score / SCORE_STEPS;
    if (step == 0) step = score;
    int shown = 0;
    while (shown < score) {
        shown = std::min(score, shown + step);
        if (scoreText) scoreText->text = std::to_string(shown);
        co_await engine::WaitSeconds{SCORE_STEP_TIME};
    }
    if (scoreAnim) scoreAnim->SetTrigger(ANIMATE_TRIGGER);
}
