/*
 * Turns the score into a fill width and lit stars. Start takes the fill's initial width as the
 * full width and sets the score to zero; each SetCurrent then goes through Refresh, which resizes
 * the fill and lights newly reached stars. A star stays lit if the score drops.
 */
#include "match/c_progress.h"

#include <algorithm>

void CProgress::Start() {
    if (!rectransform) rectransform = GetComponent<engine::SpriteRenderer>();
    if (rectransform) {
        maxWidth = rectransform->size.x;
        leftEdge_ = rectransform->gameObject().localPosition.x - maxWidth / 2;
    }
    reachTargets.assign(targetsPercent.size(), false);
    current = 0.0f;
    started_ = true;
    Refresh();
}

void CProgress::SetCurrent(float value) {
    current = value;
    Refresh();
}

int CProgress::GetReachedTarget() const {
    return static_cast<int>(std::count(reachTargets.begin(), reachTargets.end(), true));
}

float CProgress::BarTarget() const {
    const float last = targetsPercent.empty() ? 1.0f : *std::max_element(targetsPercent.begin(), targetsPercent.end());
    return maxProgress * (last > 0.0f ? last : 1.0f);
}

void CProgress::Refresh() {
    // The bar is measured at its first frame; until then there is nothing to draw.
    if (!started_ || maxProgress == 0.0f) return;
    const float ratio = std::clamp(current / maxProgress, 0.0f, 1.0f);
    // Fill and stars use different scales: with targets 0.3, 0.6 and 0.9 and maxProgress 1000, a
    // score of 450 fills 450 / 900, half the bar, while the ratio 0.45 lights just the first star.
    ApplyWidth(std::clamp(current / BarTarget(), 0.0f, 1.0f) * maxWidth);
    for (size_t i = 0; i < targetsPercent.size() && i < reachTargets.size(); ++i) {
        if (reachTargets[i] || targetsPercent[i] > ratio) continue;
        OnReachTarget(static_cast<int>(i));
        reachTargets[i] = true;
    }
}

void CProgress::OnReachTarget(int index) {
    if (index < static_cast<int>(stars.size()) && stars[static_cast<size_t>(index)])
        stars[static_cast<size_t>(index)]->SetActive(true);
}

void CProgress::ApplyWidth(float width) {
    if (!rectransform) return;
    rectransform->size.x = width;
    // The position is the sprite's centre, so half the width is added to hold the left end still.
    rectransform->gameObject().localPosition.x = leftEdge_ + width / 2;
    rectransform->SetEnabled(width > 0.0f);
}
