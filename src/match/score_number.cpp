/*
 * Keeps the score, its label and the score bar in step, until a freeze makes further points count
 * for nothing.
 */
#include "match/score_number.h"

#include <string>

#include "engine/renderers.h"
#include "match/c_progress.h"

void ScoreNumber::Start() { SetNumber(0); }

void ScoreNumber::AddScore(int value) {
    if (frozen_) return;
    _number += value;
    RefreshLabel();
    // Adds to the bar's own value; SetNumber leaves the bar alone.
    if (progress) progress->SetCurrent(progress->Current() + static_cast<float>(value));
}

void ScoreNumber::SetNumber(int value) {
    _number = value;
    RefreshLabel();
}

void ScoreNumber::RefreshLabel() {
    if (auto* label = GetComponent<engine::TextRenderer>()) label->text = std::to_string(_number);
}
