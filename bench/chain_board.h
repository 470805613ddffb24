// The board both chain benchmarks roll: two chains of 150 linked balls on long zig-zag paths, made with the
// game's ball templates and placed 0.52 apart from the entrance on. A board of other chain lengths lays as
// many more rows of path as its balls need.
#pragma once

#include <algorithm>
#include <cmath>
#include <vector>

#include "chain/board.h"
#include "chain/paths.h"
#include "chain/sphere.h"
#include "chain/sphere_controller.h"
#include "engine/engine.h"
#include "scenes/mono_utils.h"

namespace benchboard {

inline constexpr int kBallsPerChain = 150;
inline constexpr int kFramesPerDirection = 3000;  // the chains roll back and forth so a long run never ends

inline constexpr int kRows = 12;

// A zig-zag of long rows, one unit apart: about 10 units of path a row (120 for kRows).
inline PathNodes ZigZag(float x0, int rows = kRows) {
    PathNodes nodes;
    for (int row = 0; row < rows; ++row) {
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

    // Rows of path for chains of `balls`: the chain and as much room again ahead of it as the 150-ball board
    // has, so the heads roll the same way whatever the length.
    static int RowsFor(int balls) {
        constexpr float kRowLength = 10.0f;
        const float room = static_cast<float>(kRows) * kRowLength - Sphere::SPACING * static_cast<float>(kBallsPerChain);
        return std::max(kRows, static_cast<int>(std::ceil((Sphere::SPACING * static_cast<float>(balls) + room) / kRowLength)));
    }

    // Leaves the balls placed but not yet started: the caller adds what it needs, then steps once.
    explicit ChainBoard(int ballsPerChain = kBallsPerChain) {
        Board::Of(engine).gameState.Init();
        Attacks level;
        level.numPaths = 2;
        const int rows = RowsFor(ballsPerChain);
        level.paths = {ZigZag(-5.0f, rows), ZigZag(-4.5f, rows)};
        Board::Of(engine).attacks = level;
        scenes::MakeMonoUtils(engine);
        engine::GameObject& holder = engine.CreateObject("SphereControllers");
        for (int i = 0; i < 2; ++i)
            chains.push_back(&holder.AddComponentWith<SphereController>([i](SphereController& c) { c.index = i; }));
        engine.Step();  // set-up: path set made, spawner waiting
        for (SphereController* chain : chains) {
            for (int k = 0; k < ballsPerChain; ++k) chain->Spawn(k == 0);
            const Waypoints w = chain->waypoints();
            // Tail first, each ball measured from the one behind it, so laying a long chain stays linear.
            glm::vec3 marker = w[0];
            int markerIndex = 0;
            float arc = 1.0f + Sphere::SPACING;
            for (int k = ballsPerChain - 1; k >= 0; --k) {
                Sphere* s = chain->At(k);
                int index = markerIndex;
                marker = *PathGeometry::GetPosition(w, marker, markerIndex, PathGeometry::AHEAD, arc, index);
                markerIndex = index;
                arc = Sphere::SPACING;
                s->gameObject().SetPosition(marker);
                s->pathIndex = index;
            }
            heads.push_back(chain->At(0));
        }
    }

    // Forward for kFramesPerDirection frames, then back as long. The chain ends a backward roll of its own
    // accord after a while, so the backward half is held: a head turned forward again is turned back.
    void FlipDirectionEvery(int64_t frame) {
        const int wanted = (frame / kFramesPerDirection) % 2 == 0 ? 1 : -1;
        for (Sphere* head : heads)
            if (static_cast<int>(head->direction()) != wanted) head->SetDirection(-head->direction());
    }
};

}  // namespace benchboard
