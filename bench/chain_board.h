// The board both chain benchmarks roll: two chains of 150 linked balls on long zig-zag paths, made with the
// game's ball templates and placed 0.52 apart from the entrance on.
#pragma once

#include <vector>

#include "chain/game_state.h"
#include "chain/paths.h"
#include "chain/sphere.h"
#include "chain/sphere_controller.h"
#include "engine/engine.h"
#include "scenes/mono_utils.h"

namespace benchboard {

inline constexpr int kBallsPerChain = 150;
inline constexpr int kFramesPerDirection = 3000;  // the chains roll back and forth so a long run never ends

// A zig-zag of long rows: about 120 units of path.
inline PathNodes ZigZag(float x0) {
    PathNodes nodes;
    for (int row = 0; row < 12; ++row) {
        const float y = 6.0f - static_cast<float>(row);
        nodes.push_back({row % 2 == 0 ? x0 : x0 + 10.0f, y, 0.0f});
        nodes.push_back({row % 2 == 0 ? x0 + 10.0f : x0, y, 0.0f});
    }
    return nodes;
}

struct ChainBoard {
    engine::Engine engine{5};
    std::vector<SphereController*> chains;
    std::vector<Sphere*> heads;

    // Leaves the balls placed but not yet started: the caller adds what it needs, then steps once.
    ChainBoard() {
        GameState::Init();
        Attacks level;
        level.numPaths = 2;
        level.paths = {ZigZag(-5.0f), ZigZag(-4.5f)};
        SphereController::attacks = level;
        scenes::MakeMonoUtils(engine);
        engine::GameObject& holder = engine.CreateObject("SphereControllers");
        for (int i = 0; i < 2; ++i)
            chains.push_back(&holder.AddComponentWith<SphereController>([i](SphereController& c) { c.index = i; }));
        engine.Step();  // set-up: path set made, spawner waiting
        for (SphereController* chain : chains) {
            for (int k = 0; k < kBallsPerChain; ++k) chain->Spawn(k == 0);
            const Waypoints w = chain->waypoints();
            for (int k = 0; k < kBallsPerChain; ++k) {
                Sphere* s = chain->At(k);
                int index = 0;
                const float arc = 1.0f + Sphere::SPACING * static_cast<float>(kBallsPerChain - k);
                s->gameObject().SetPosition(*PathGeometry::GetPosition(w, w[0], 0, PathGeometry::AHEAD, arc, index));
                s->pathIndex = index;
            }
            heads.push_back(chain->At(0));
        }
    }

    void FlipDirectionEvery(int64_t frame) {
        if (frame % kFramesPerDirection != 0) return;
        for (Sphere* head : heads) head->SetDirection(-head->direction());
    }
};

}  // namespace benchboard
