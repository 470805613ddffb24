/*
 * Marks the hint as shown before revealing its panel, so leaving the scene early still uses up the
 * showing.
 */
#include "shooter/booster_hint.h"

#include "progress/utils.h"

void BoosterHint::Start() {
    if (!content) return;
    content->SetActive(false);
    if (Utils::IsBoosterHintShown()) return;
    Utils::ShowBoosterHint();
    content->SetActive(true);
    Invoke("Hide", showTime, [this] { Hide(); });
}

void BoosterHint::Hide() {
    if (content) content->SetActive(false);
}
