// The one reader of the back key (Escape on the desktop). Whoever answers it registers a handler owned by one
// of its components — the scene's own (the match controller's pause, the home screen's quit dialog) and, on
// top of it while any dialog is open, the dialog manager's — and the newest handler whose owner still lives
// gets each press. While a full-screen ad covers the screen the key is the ad's, and nobody here hears it. It
// lives in the object group kept across scenes.
#pragma once

#include <functional>
#include <vector>

#include "engine/instance.h"
#include "engine/object.h"

class BackKey : public engine::Component, public engine::HasInstance<BackKey> {
public:
    using Handler = std::function<void()>;

    void Awake() override { ClaimInstance(this); }
    void Update() override;

    // `handler` answers the back key for as long as `owner` lives, unless a newer one is registered. Without
    // a BackKey in the engine nothing answers it.
    static void Listen(engine::Component& owner, Handler handler);
    // Drops every handler of `owner`, so the key goes back to the handlers before it.
    static void Forget(engine::Component& owner);

    static BackKey& Create(engine::Engine& engine);

private:
    struct Entry {
        engine::Ref<engine::Component> owner;
        Handler handler;
    };
    std::vector<Entry> handlers_;  // oldest first
};
