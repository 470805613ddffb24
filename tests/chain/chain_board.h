// A chain written as codes, one word a ball from the front: "1" ... "6" colours, "P" pusher, "M" multi-colour,
// "S" stone, "B" black, "G" ghost, "T" timed bomb, "hN" hidden colour N, and "iK" after any of them for K
// layers of ice ("2i1"). A TestBoard lays such a chain on a straight path at rest and reads it back the same way.
#pragma once

#include <sstream>
#include <string>
#include <vector>

#include "chain_world.h"

namespace chaintest {

struct BallCode {
    Sphere::Type type = Sphere::Type::Sphere1;
    Sphere::Type hidden = Sphere::Type::Sphere1;
    int ice = 0;
};

inline BallCode ParseBall(const std::string& word) {
    using Type = Sphere::Type;
    BallCode c;
    size_t i = 1;
    switch (word[0]) {
        case 'P': c.type = Type::Pusher; break;
        case 'M': c.type = Type::MultiColor; break;
        case 'S': c.type = Type::Stone; break;
        case 'B': c.type = Type::Black; break;
        case 'G': c.type = Type::Ghost; break;
        case 'T': c.type = Type::BombTime; break;
        case 'h':
            c.type = Type::Hidden;
            c.hidden = OrdinaryType(word[1] - '1');
            i = 2;
            break;
        default: c.type = OrdinaryType(word[0] - '1'); break;
    }
    if (i < word.size() && word[i] == 'i') c.ice = word[i + 1] - '0';
    return c;
}

inline std::string DescribeBall(const Sphere& s) {
    using Type = Sphere::Type;
    std::string out;
    switch (s.type) {
        case Type::Pusher: out = "P"; break;
        case Type::MultiColor: out = "M"; break;
        case Type::Stone: out = "S"; break;
        case Type::Black: out = "B"; break;
        case Type::Ghost: out = "G"; break;
        case Type::BombTime: out = "T"; break;
        case Type::Hidden: out = "h" + std::to_string(static_cast<int>(s.hiddenType) + 1); break;
        default: out = std::to_string(static_cast<int>(s.type) + 1); break;
    }
    if (s.iceLayer > 0) out += "i" + std::to_string(s.iceLayer);
    return out;
}

inline const std::vector<glm::vec3> kBoardPath = {{0, 0, 0}, {20, 0, 0}};

struct TestBoard {
    ChainWorld world;
    std::vector<Sphere*> balls;

    // The front ball sits `frontArc` along the path (x = frontArc), the others 0.52 apart toward x = 0.
    explicit TestBoard(const std::string& codes, float frontArc = 10.0f, uint64_t seed = 11) : world([] {
        Attacks level = Level({{0, 0, 0}, {1, 0, 0}});
        level.speed = 0.0f;
        return level;
    }(), seed) {
        world.SetWaypoints(kBoardPath);
        std::istringstream in(codes);
        std::vector<BallCode> parsed;
        std::vector<Sphere::Type> types;
        for (std::string word; in >> word;) {
            parsed.push_back(ParseBall(word));
            types.push_back(parsed.back().type);
        }
        balls = world.Segment(types, frontArc);
        for (size_t i = 0; i < balls.size(); ++i) {
            balls[i]->hiddenType = parsed[i].hidden;
            balls[i]->iceLayer = parsed[i].ice;
            // As if it had been shot in: inserted multi-colour balls are kept for re-checks.
            if (parsed[i].type == Sphere::Type::MultiColor) world.controller->listMultiColors.emplace_back(balls[i]);
        }
        world.Steps(1);
    }

    std::string Chain() const {
        std::string out;
        for (const auto& s : world.controller->spheres) out += (out.empty() ? "" : " ") + DescribeBall(*s);
        return out;
    }
};

}  // namespace chaintest
