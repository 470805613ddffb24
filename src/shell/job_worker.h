// The application-wide hooks other subsystems subscribe to: which scene was entered, a store page opened for
// rating, and the points where promotion and banner services could join in. It lives in the object group
// kept across scenes.
#pragma once

#include <string>

#include "engine/instance.h"
#include "engine/object.h"
#include "progress/event.h"

class JobWorker : public engine::Component, public engine::HasInstance<JobWorker> {
public:
    Event<std::string> onEnterScene;
    Event<> onLink2Store;
    Event<> onDailyGiftReceived;
    Event<> onShowBanner;
    Event<> onCloseBanner;
    Event<> onShowFixedBanner;
    Event<> onShowInterstitial;

    void Awake() override { ClaimInstance(this); }
};

// Marks the object group that survives scene changes; a second copy removes itself.
class DonotDestroyOnLoad : public engine::Component, public engine::HasInstance<DonotDestroyOnLoad> {
public:
    void Awake() override;
};
