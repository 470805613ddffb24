// The hole's danger display: the hole looks more alarmed as the front ball of its chain nears it (21 looks,
// of which 19 are shown), and once the chain is within 9 units it smokes and plays "Ganchet" once; pushed
// back to 9 or more the smoke goes, and the next approach plays the sound again.
#pragma once

#include <functional>
#include <vector>

#include "engine/object.h"
#include "engine/picture.h"
#include "engine/renderers.h"

class SphereController;

class hangVorn : public engine::Component {
public:
    float Khoangcach = 0.0f;  // the last distance read (infinite while its chain holds no ball)
    engine::Ref<engine::SpriteRenderer> render;
    engine::Ref<engine::GameObject> smokeHole;  // the smoke held, or none
    // editor: the hole's looks (at least 21) and the smoke template
    std::vector<engine::PictureId> HangVorn;
    std::function<engine::GameObject&(engine::Engine&)> smokeHolePrefab;

    static constexpr float SMOKE_FROM = 9.0f;     // closer than this, the hole smokes
    static constexpr float DOUBLE_SMOKE = 2.5f;   // closer than this when it starts, two puffs at once
    static constexpr float SOUND_VOLUME = 0.5f;
    static inline const glm::vec3 SMOKE_OFFSET{-0.05f, -0.05f, -0.5f};

    // The look for a front ball `d` from the hole: 0 at 10 or more, up one a half unit closer, skipping 4
    // and 19: 20 at 1 or less.
    static int EntryFor(float d);

    void Update() override;
    void OnDestroy() override;

    // The look shown now, and the smokes made for this approach (two when it started very close).
    int Entry() const { return entry_; }
    int Smokes() const;

private:
    const SphereController* Chain();
    void PlayWarning();
    void RemoveSmoke();

    int entry_ = 0;
    engine::Ref<SphereController> chain_;
    std::vector<engine::Ref<engine::GameObject>> smokes_;
};
