// The ultimate gauge: it fills as the player explodes runs (10 a ball) and, once full, its button loads an
// ultimate ball into the cannon and empties it.
#pragma once

#include <string>
#include <string_view>

#include "chain/board.h"
#include "engine/object.h"
#include "engine/renderers.h"

class UltiMate : public engine::Component, public BoardPart<UltiMate> {
public:
    float value = 0.0f;
    float max = 1000.0f;
    engine::Ref<engine::SpriteRenderer> ultimate;  // the gauge's fill
    engine::Ref<engine::GameObject> glass;         // the shine that plays while the gauge is full
    std::string playing;                           // the clip playing on the gauge: GLASS_ANIMATION while full

    static constexpr float PER_BALL = 10.0f;
    static constexpr float FULL = 1000.0f;
    static constexpr std::string_view GLASS_ANIMATION = "Glass_animation";
    static constexpr std::string_view TAP_NAME = "ultimate";

    void Awake() override;
    void Start() override;
    void Update() override;
    // The gauge's button: a full gauge gives the cannon an ultimate ball and empties; otherwise nothing.
    void Onclick();
    // `balls` balls of matched runs exploded.
    void OnRunExploded(int balls);
    bool Full() const { return value >= max; }

private:
    float glow_ = 0.0f;
};
