/*
 * Switches the scene's guide panels on and off by type and records finished types. Show and Done
 * rebuild the list first; the two queries read it as it was last built.
 */
#include "match/guide_controller.h"

#include <string>

#include "engine/engine.h"

void GuideController::RefreshGuides() {
    guides.clear();
    for (Guide* g : engine().FindObjectsOfType<Guide>()) guides.emplace_back(g);
}

void GuideController::Show(Guide::Type type) {
    RefreshGuides();
    for (auto& guide : guides) {
        if (!guide || guide->type != type) continue;
        if (guide->content) guide->content->SetActive(true);
        // The marker -1 skips only the timer; the panel is already on.
        if (guide->autoHideAfterTime == -1.0f) continue;
        Invoke("Done", guide->autoHideAfterTime, [this, type] { Done(type); });
    }
}

bool GuideController::IsShowing(Guide::Type type) const {
    for (const auto& guide : guides)
        if (guide && guide->type == type) return guide->content && guide->content->activeSelf();
    return false;
}

bool GuideController::IsAnyShowing() const {
    for (const auto& guide : guides)
        if (guide && guide->content && guide->content->activeSelf()) return true;
    return false;
}

void GuideController::Done(Guide::Type type) {
    RefreshGuides();
    for (auto& guide : guides) {
        if (!guide || guide->type != type) continue;
        if (guide->content) guide->content->SetActive(false);
        // Recorded even when the guide has no panel, but not when the scene holds no guide of this
        // type.
        Guide::SetDone(type, true);
    }
}
