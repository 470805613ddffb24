// Overwrites progress for testing: from a scene object before its first frame, or from the command line
// (--dev-ruby N, --dev-unlock N, --dev-clear) through ApplyDevelopmentOptions.
#pragma once

#include "engine/object.h"

struct DevelopmentOptions {
    bool setRuby = false;
    int ruby = 0;
    bool setUnlockLevel = false;
    int unlockLevel = 0;
    bool clearAllPrefs = false;
};

// In this order: the balance, the unlocked level, then (when asked) every stored key deleted and the store
// flushed, which also undoes the first two.
void ApplyDevelopmentOptions(const DevelopmentOptions& options);

class DevelopmentOnly : public engine::Component {
public:
    bool setRuby = false;
    int ruby = 0;
    bool setUnlockLevel = false;
    int unlockLevel = 0;
    bool clearAllPrefs = false;

    void Start() override;
};
