// How the bot chooses a shot: for every ball in view it aims where that ball will be when the shot arrives,
// flies the shot step by step against every ball's circle (the chains rolling meanwhile) to learn which
// ball it really meets and on which side it slides in, and judges what the insertion does: the longest run
// it completes first, then the least harm (a pair kept whole, the front of the chain not pushed on).
#pragma once

#include <glm/vec2.hpp>
#include <glm/vec3.hpp>
#include <optional>
#include <vector>

#include "bot/board_view.h"
#include "bot/chain_forecast.h"
#include "shooter/shot_flight.h"

namespace bot {

// Where a flight first meets a chain ball (indexes into view.balls).
using Contact = ShotContact;

// What an insertion does for a shot of one colour.
struct Outcome {
    int run = 0;        // balls of the shot's colour in a row once it is in, the shot included
    int exploding = 0;  // of them, the ones that burst (iced balls only lose a layer)
    float value = 0.0f;

    bool Matches() const { return exploding > 0; }
};

struct ShotOption {
    glm::vec3 touch{0.0f};  // a point on the line of fire (Rotate) or straight above the muzzle (Up, Down)
    glm::vec3 origin{0.0f};
    glm::vec3 stepMove{0.0f};  // the shot's movement per step
    int target = -1;           // the ball it was aimed at
    int item = -1;             // or the item (an index into view.items) it is fired at; contact is then empty
    Contact contact;
    Outcome outcome;
};

class ShotPlanner {
public:
    static constexpr float SCORE_MATCH = 1000.0f;  // every completed run beats every other shot
    static constexpr float SCORE_PER_BALL = 100.0f;
    static constexpr float SCORE_SPECIAL = 700.0f;
    static constexpr float SCORE_NO_MATCH = 500.0f;
    static constexpr float SCORE_ITEM = 800.0f;  // a shot at an item beats a shot that does nothing
    static constexpr float MAX_STEPS = ShotFlight::MAX_STEPS;
    static constexpr int RUN = 3;  // balls of one colour that burst

    ShotPlanner(const BoardView& view, const ChainForecast& forecast);

    // The steps a forecast needs for the flights of this view.
    static int StepsFor(const BoardView& view);

    // The best shot for a ball of `colour` (none when no shot meets a ball or an item in view). `paint` is
    // the colour a colour ball paints with.
    std::optional<ShotOption> Best(Sphere::Type colour, std::optional<Sphere::Type> paint = std::nullopt) const;
    // Seconds before the front of chain `chain` reaches the hole, and the danger that makes of it (0 to 1).
    float Danger(int chain) const { return danger_[static_cast<size_t>(chain)]; }

    // The flight of a shot fired toward `touch` (ShotFlight::Fly from the cannon in view).
    Contact Fly(const glm::vec3& touch, glm::vec3* origin = nullptr, glm::vec3* stepMove = nullptr) const;
    // Whether a shot fired at `point` gets there: no chain ball met and no obstacle bursting it on the way.
    bool Reaches(const glm::vec3& point) const;
    Outcome Judge(int ball, bool front, int step, Sphere::Type colour) const;
    // The balls a shot that flies on through the chain (an arrow, a laser) takes on its way.
    int Pierced(const glm::vec3& origin, const glm::vec3& stepMove) const;

private:
    struct Insertion;
    struct Aim {
        int target;
        glm::vec3 touch;
        Contact contact;
        glm::vec3 origin;
        glm::vec3 stepMove;
    };

    std::vector<Aim> Aims() const;
    std::optional<glm::vec3> AimAt(int ball, float alongPath) const;
    float GapValue(const Insertion& in, int x, int p) const;
    float HarmlessValue(const Insertion& in, int run, float nearHole) const;
    Outcome JudgeContact(const Contact& contact, Sphere::Type colour, bool* ambiguous) const;
    bool Steady(const Aim& aim, Sphere::Type colour, const Outcome& outcome) const;
    int GroupOf(int ball, int step) const;
    Outcome JudgeSpecial(const Insertion& in, int at, int ball, Sphere::Type kind, float nearHole) const;
    std::optional<ShotOption> BestItem() const;

    const BoardView& view_;
    const ChainForecast& forecast_;
    std::vector<Aim> aims_;
    std::vector<float> danger_;  // per chain: 0 calm, 1 its front is about to fall in
    mutable std::optional<Sphere::Type> paint_;  // the colour ball's paint during Best
};

}  // namespace bot
