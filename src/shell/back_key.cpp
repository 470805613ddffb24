/*
 * Keeps handlers in the order they were added, each tied to an owning component, and gives a back
 * press to the last one only. Entries whose owner has gone are dropped first, so the last entry
 * can still answer.
 */
#include "shell/back_key.h"

#include <algorithm>

#include "ads/admob_controller.h"
#include "engine/engine.h"
#include "engine/input.h"

void BackKey::Listen(engine::Component& owner, Handler handler) {
    if (instance) instance->handlers_.push_back({engine::Ref<engine::Component>(owner), std::move(handler)});
}

void BackKey::Forget(engine::Component& owner) {
    if (!instance) return;
    std::erase_if(instance->handlers_, [&owner](const Entry& e) { return !e.owner || e.owner.get() == &owner; });
}

void BackKey::Update() {
    std::erase_if(handlers_, [](const Entry& e) { return !e.owner; });
    if (!Input().backPressed || handlers_.empty()) return;
    if (const AdmobController* ads = AdmobController::instance; ads && ads->IsFullScreenAdShowing()) return;
    // Closing the last dialog can remove this very entry through Forget while it runs; the copy
    // keeps the function alive.
    const Handler handler = handlers_.back().handler;  // it may register handlers while it runs
    if (handler) handler();
}

BackKey& BackKey::Create(engine::Engine& engine) { return engine.CreateObject("BackKey").AddComponent<BackKey>(); }
