// The obstacles that stand or drift between the cannon and the chains. Each carries the tag "vatcan": a shot
// ball that touches one bursts on it, and the obstacle goes with a blast (the ball's side of it), so each one
// stops one shot. TatHienVatChan shows and hides its wall on a timer; ConChanBossBan sends blocks across the
// field (ConChanVornBosss, at the spawner's speed); Delete takes its object away when any ball touches it.
#pragma once

#include <functional>
#include <glm/vec3.hpp>
#include <string_view>

#include "engine/object.h"
#include "engine/sequence.h"

// A wall that comes and goes: hidden at first, then for ever `a` seconds hidden, `b` seconds shown.
class TatHienVatChan : public engine::Component {
public:
    int a = 2;  // seconds hidden
    int b = 3;  // seconds shown
    engine::Ref<engine::GameObject> VatChan;

    void Start() override;
    // Seconds until the wall next shows or hides (for its look: it glows faintly where it will come back).
    float UntilChange() const;

private:
    engine::Sequence Blink();
    double changesAt_ = 0.0;
};

// Sends obstacles across the field from `vitri`: the first after ThoiGianHien seconds, then one every twice
// that; one in three is the other kind (VatChanBoomp). Its `speed` drives every block it sent, while it lives.
class ConChanBossBan : public engine::Component {
public:
    std::function<engine::GameObject&(engine::Engine&)> VatChan;
    std::function<engine::GameObject&(engine::Engine&)> VatChanBoomp;
    glm::vec3 vitri{0.0f};
    float ThoiGianHien = 4.0f;
    float speed = 1.0f;  // world units per second

    // The level's spawner (the one the blocks read), if it has one.
    static ConChanBossBan* Of(const engine::Component& part);

    void Awake() override;
    void Start() override;
    void OnDestroy() override;

private:
    engine::Sequence Spawn();
};

// A block that drifts along its own right axis at the level spawner's speed and goes once past x = 3.5.
// Without a spawner it stands where it is.
class ConChanVornBosss : public engine::Component {
public:
    float speed = 0.0f;  // the spawner's, read every frame
    static constexpr float GONE_X = 3.5f;

    void Update() override;
};

// Takes its own object away when a ball ("Sphere") touches it.
class Delete : public engine::Component {
public:
    void OnTriggerEnter(engine::Collider& other) override;
};

struct Obstacles {
    static constexpr std::string_view TAG = "vatcan";
    // The templates a spawner may send, by name.
    static constexpr std::string_view CRATE = "DriftingCrate";
    static constexpr std::string_view MINE = "DriftingMine";
};
