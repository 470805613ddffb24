// The codes of a listed wave ("1 1 2 h ni2 a"): which kind of ball each code asks for and its ice layers.
// Drawing the random colours is left to the spawner, which owns the random generator.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "chain/sphere_types.h"

struct WaveCode {
    // The kind of one of the ten table codes, matched exactly; empty for any other code.
    std::optional<SphereKinds::Type> kind;
    // The code contains "n": a uniformly random one of the six ordinary colours, whatever `kind` says.
    bool anyOrdinaryColor = false;
    // The digit right after the first "i"; 0 when there is no "i" or no digit follows it.
    int iceLayers = 0;

    // A code with neither a kind nor "n" (a colour digit with an ice suffix, an unknown letter) spawns a
    // ball of the chain's random colour generator.
    bool UsesWaveRandomColor() const { return !kind && !anyOrdinaryColor; }

    static WaveCode Parse(std::string_view code);
    // Trimmed and split at white space, in order.
    static std::vector<std::string> Split(std::string_view listBalls);
};
