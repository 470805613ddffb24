// Builds the player's cannon in the game scene: the cannon base (tag "Cannon", press area, start-up block),
// its turning body with the ball shooter, the two queue slots and the picture parts.
//
//   scenes::ShooterObjects objects = scenes::MakeShooter(engine, attacks);
//
// The base is placed at `attacks.cannonPosition` and the shooter takes the level's cannon kind at once
// (the chain controllers' later SetUp calls give the same result). Call it once per game scene; the queue
// fills itself 1.2 s after the first frame.
#pragma once

struct Attacks;
class BallShooter;
class Cannon;

namespace engine {
class Engine;
class GameObject;
}  // namespace engine

namespace scenes {

struct ShooterObjects {
    engine::GameObject& cannon;  // the cannon base
    BallShooter& shooter;
    Cannon& cannonEffects;
};

ShooterObjects MakeShooter(engine::Engine& engine, const Attacks& attacks);

}  // namespace scenes
