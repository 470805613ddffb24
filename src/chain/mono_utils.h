// The template registry: one scene object holding the templates balls and their effects are made from.
// The chain, the shooter and the match flow make balls through it; the game scene fills it with the game's
// own templates (scenes::MakeMonoUtils).
#pragma once

#include <functional>
#include <vector>

#include "engine/instance.h"
#include "engine/object.h"
#include "engine/picture.h"

namespace engine {
class Engine;
}

class MonoUtils : public engine::Component, public engine::HasInstance<MonoUtils> {
public:
    // A template makes a fresh copy of its object in the running scene, at the template's own place.
    using Template = std::function<engine::GameObject&(engine::Engine&)>;

    std::vector<Template> spheres;                  // ordinary balls by colour
    std::vector<Template> sphereColors;             // colour-changer balls by colour
    std::vector<engine::PictureId> sphereMaterials;  // ball pictures by colour (6 black, 7 hidden) for a ball
                                                    // that changes colour
    std::vector<Template> sphereExplosionColors;    // explosion effects by colour
    Template pusher, multiColor, bomb, hidden, black, fire, Ultimate, Ghost, Thunder, BombTime, Laser, Arrow,
        Stone;
    std::vector<Template> trace;  // tracers by number of paths - 1
    Template bombExplosion, hiddenExplosion, colorExplosion, GhostExplosion, Bomtime;
    Template fireExplosion;  // a fire shot setting its colour ablaze, and each ball it burns
    Template thunderStrike;  // a bolt striking a ball (the booster effects tagged "thunder" ...)
    Template ballShadow, iceCover;
    std::vector<engine::PictureId> iceCoverSprites;  // ice overlays by layers - 1
    std::vector<Template> breakIceFx;                // ice-breaking effects by layers left
    std::vector<Template> shieldPrefab;              // shields by the colour that breaks them
    Template BrokenShield, effectShield;
    std::vector<Template> time;  // timed-item effects 0 .. 3 (one to four seconds won)
    int numDroppingBomb = 0;     // bomb rains running; not a template, counted while the level plays

    void Awake() override { ClaimInstance(this); }

    // Makes a copy of `t`, or returns null when the registry has no such template.
    static engine::GameObject* Make(const Template& t, engine::Engine& engine) { return t ? &t(engine) : nullptr; }
    static const Template* At(const std::vector<Template>& list, int index) {
        if (index < 0 || static_cast<size_t>(index) >= list.size() || !list[static_cast<size_t>(index)]) return nullptr;
        return &list[static_cast<size_t>(index)];
    }
};
