// The home screen's controller: on creation it switches stored-value encryption on and records the build's
// version strings; the back key, when no dialog has it, asks whether to quit (a promotion quit dialog would
// take its place when another game is to be promoted; nothing offers one).
#pragma once

#include "engine/instance.h"
#include "engine/object.h"

class FirstSceneController : public engine::Component, public engine::HasInstance<FirstSceneController> {
public:
    static constexpr int TARGET_FRAME_RATE = 60;  // the engine's fixed step already runs at this rate
    static constexpr const char* ANDROID_VERSION = "1.0.0";
    static constexpr const char* IOS_VERSION = "1.0";
    static constexpr const char* WP_VERSION = "1.0.0.0";

    void Awake() override;
    void OnBackKey();
};
