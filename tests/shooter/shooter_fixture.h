// A headless cannon on an empty board: the scene's registry object (the bomb rain; the balls are the game's
// templates, by name), a level that is playing (a stand-in for the match controller: the board's playing flag,
// the cannon-fired events), and the cannon base with its turning body, two queue places and a press area.
#pragma once

#include <gtest/gtest.h>

#include <glm/vec3.hpp>
#include <optional>
#include <string>
#include <vector>

#include "chain/board.h"
#include "chain/sphere.h"
#include "chain/sphere_controller.h"
#include "engine/contacts.h"
#include "engine/engine.h"
#include "hazards/cannon.h"
#include "chain/board.h"
#include "chain/mono_utils.h"
#include "shooter/ball_shooter.h"
#include "shooter/ui_event.h"

class ShooterFixture : public ::testing::Test {
protected:
    using Type = Sphere::Type;

    static inline const glm::vec3 kCannonAt{0.0f, -4.0f, 0.0f};
    static inline const glm::vec3 kNextSlot{0.0f, -0.56f, 0.0f};
    static constexpr float kPressRadius = 0.75f;
    static constexpr float kPressZ = -0.6f;

    engine::Engine e{7};
    engine::GameObject* base = nullptr;
    BallShooter* shooter = nullptr;
    // What the shooter asks of the match controller and tells it.
    struct MatchStandIn {
        int shots = 0;
    } match;

    // `withCannon` adds the start-up block of the real cannon.
    void Build(bool withCannon = false) {
        Board::Of(e).gameState.Init();
        Board::Of(e).attacks = Attacks{};
        Board::Of(e).currentTypes = {{Type::Sphere1, 3}, {Type::Sphere2, 2}};
        MakeRegistry();
        MakePlayingMatch();
        MakeCannon(withCannon);
    }

    // --- Running
    void Step(int steps = 1) {
        for (int i = 0; i < steps; ++i) e.Step();
    }
    void RunFor(double seconds) { Step(static_cast<int>(seconds * 60.0 + 0.5)); }
    void Hold(glm::vec2 at) {
        engine::RawInput raw;
        raw.pointerDown = true;
        raw.pointerWorld = at;
        e.SetRawInput(raw);
    }
    void Release() { e.SetRawInput(engine::RawInput{}); }
    // Past the first fill of the queue.
    void WaitForQueue() {
        for (int i = 0; i < 200 && !(shooter->BallAt(0) && shooter->BallAt(1)); ++i) Step();
        ASSERT_TRUE(shooter->BallAt(0) && shooter->BallAt(1)) << "the queue never filled";
    }
    // A shot ball reaching the chain ends its flight; the board is calm again.
    void LandShot() { Board::Of(e).gameState.EndFlying(); }

    int FlyingBalls() const {
        int n = 0;
        for (Sphere* s : e.FindObjectsOfType<Sphere>())
            if (s->status == Sphere::Status::Flying) ++n;
        return n;
    }

    // Puts a fresh ball of `type` in a queue place, as a loader would.
    Sphere& Load(int slot, Type type) {
        Slot& place = shooter->slots[static_cast<size_t>(slot)];
        if (Sphere* old = place.sphere.get()) e.Destroy(old->gameObject());
        Sphere* ball = SphereController::Spawn(Board::Of(e), type);
        ball->gameObject().SetPosition(place.transform->Position());
        ball->gameObject().SetParent(base, true);
        ball->status = Sphere::Status::Preparing;
        place.sphere = ball;
        return *ball;
    }

private:
    void MakeRegistry() { e.CreateObject("MonoUtils").AddComponent<MonoUtils>(); }

    void MakePlayingMatch() {
        Board& board = Board::Of(e);
        board.playing = true;
        board.events.Listen<CannonFired>([this](const CannonFired&) { ++match.shots; });
    }

    void MakeCannon(bool withCannon) {
        base = &e.CreateObject("Cannon");
        base->tag = "Cannon";
        base->SetPosition(kCannonAt);
        engine::GameObject& body = e.CreateObject("Body", base);
        engine::GameObject& current = e.CreateObject("Slot0", base);
        engine::GameObject& next = e.CreateObject("Slot1", base);
        next.localPosition = kNextSlot;
        engine::GameObject& press = e.CreateObject("PressArea", base);
        press.localPosition = {0.0f, 0.0f, kPressZ};
        press.AddComponent<engine::CircleCollider>(kPressRadius);
        UIEvent& pressArea = press.AddComponent<UIEvent>();
        auto& skeleton = body.AddComponent<engine::SkeletonAnimation>();
        shooter = &body.AddComponentWith<BallShooter>([&](BallShooter& s) {
            s.skeletonAnimation = &skeleton;
            s.uiEvent = &pressArea;
            s.slots[0].transform = &current;
            s.slots[1].transform = &next;
        });
        if (withCannon) base->AddComponent<Cannon>();
    }
};
