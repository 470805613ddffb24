// The first level's hints, drawn over the game one after another: aim and fire, make three of a colour, swap
// by clicking the cannon. Each is shown once: a hint is stored as seen when it goes, whether the player
// dismissed it (its button), did what it says, or skipped the rest, and a seen hint never shows again.
//
// While a hint is up the chains wait (it holds the chains' clock, the board's HoldClock): the first one
// comes before anything rolls in, so the chains wait at their entries until the player has fired once or
// pressed its button; the cannon holds its first shot for FIRST_SHOT_HOLD seconds of the level at most. The
// second comes once the first wave is in sight, the third goes after the first swap or SWAP_HINT_SECONDS.
// Each hint stands in the free space of the board: clear of every path, hole, the cannon and the bars.
#pragma once

#include <array>
#include <optional>
#include <string_view>
#include <vector>

#include <glm/vec2.hpp>

#include "chain/board.h"
#include "engine/object.h"
#include "progress/run_state.h"

class BallShooter;

class LevelTutorial : public engine::Component, public BoardPart<LevelTutorial> {
public:
    enum class Hint : int { AimAndFire = 0, MakeThree = 1, Swap = 2 };
    static constexpr int HINT_COUNT = 3;
    static constexpr std::array<std::string_view, HINT_COUNT> HINT_NAMES = {"AimAndFire", "MakeThree", "Swap"};
    static constexpr int LEVEL = 1;
    static constexpr float FIRST_SHOT_HOLD = 3.0f;  // seconds of the level
    static constexpr float NEXT_HINT_DELAY = 0.8f;  // between one hint going and the next coming
    // The second hint waits for this many balls on a path (or MAKE_THREE_WAIT seconds after the first went).
    static constexpr int MAKE_THREE_BALLS = 8;
    static constexpr float MAKE_THREE_WAIT = 8.0f;
    static constexpr float SWAP_HINT_SECONDS = 5.0f;  // the swap hint goes by itself after this long
    static constexpr glm::vec2 PANEL_SIZE{6.4f, 1.6f};
    static constexpr float PANEL_Y = -2.0f;  // where a hint stands when the whole board is free

    std::array<engine::Ref<engine::GameObject>, HINT_COUNT> panels;  // editor: one panel per hint, hidden
    static inline engine::RunLocal<bool>& enabled = RunState::tutorialEnabled;

    void Awake() override { JoinBoard(this); }
    void Start() override;
    void Update() override;
    void OnDestroy() override;

    // The button on the hint: it goes, and the next unseen one follows.
    void Next();
    // The hint's skip button: this one and every later one go for good.
    void Skip();
    // The cannon may not fire yet.
    bool HoldsShot() const;
    std::optional<Hint> Showing() const { return showing_; }
    // A hint is up, or one is still to come in this level.
    bool HasHintsLeft() const;

    static bool Seen(Hint hint);
    static void MarkSeen(Hint hint);

    // Where a panel of `size` stands: of the centre heights between yLow and yHigh (x = 0) clear of every
    // keep-out (the paths' lines widened by their balls, circles around the holes and the cannon, the boxes
    // of other hints on screen), the nearest to `preferredY`; with no clear height, the least covered one.
    struct KeepOut {
        std::vector<std::vector<glm::vec2>> lines;  // polylines, each widened by lineWidth / 2
        float lineWidth = 0.0f;
        std::vector<std::pair<glm::vec2, float>> circles;  // centre, radius
        std::vector<std::pair<glm::vec2, glm::vec2>> boxes;  // centre, size
    };
    static float FreeHeight(const KeepOut& keepOut, glm::vec2 size, float yLow, float yHigh, float preferredY);
    // The centre height of a panel of `size` in the free space of the running board (its paths, holes, the
    // cannon and the bars, and the other cards on screen), nearest `preferredY`.
    // `alsoClear`: more circles (centre, radius) to keep clear, such as the thing a card is about.
    static float FreeBoardHeight(const Board& board, glm::vec2 size, float preferredY,
                                 const std::vector<std::pair<glm::vec2, float>>& alsoClear = {});

private:
    void Queue(float delay);
    void Show(Hint hint);
    void Finish();  // the hint on screen goes and is stored as seen
    bool Due(Hint hint) const;
    void Place(engine::GameObject& panel) const;

    std::optional<Hint> showing_;
    std::optional<Hint> queued_;
    double queuedAt_ = 0.0;
    double shownAt_ = 0.0;
    bool holding_ = false;
    int scoreAtShow_ = 0;
    bool firedAtShow_ = false;
    bool running_ = false;  // this level shows the hints
};
