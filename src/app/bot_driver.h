// The autoplay bot as an input driver: it sets the finger before every step, as a player's hand would. In
// the game scene the bot (bot::Autoplay) plays; on the screens around it the driver taps the buttons a
// player would, through their tap names, each after a short pause so that the screen has settled. A hint of
// the first level is answered with its button too, by the newcomer after reading it for a few seconds. In a
// campaign the skilled player, out of boosters, buys some on the map with rubies, earned first from the map's
// rewarded video when it has too few.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "app/input_driver.h"
#include "bot/autoplay.h"
#include "engine/object.h"
#include "shell/dialog_type.h"

namespace engine {
class Engine;
}
class MainController;

namespace app {

class BotDriver : public InputDriver {
public:
    enum class Mode {
        // A level run: the bot plays; on the continue offer it gives up ("no"), so the level ends.
        Level,
        // The campaign from the home screen: "play", then the unlocked level on the map, the level itself,
        // and on the level-complete dialog "next" after a win or "replay" after a loss, over and over.
        Campaign,
    };
    // What the driver waits before each tap: dialogs have finished showing and fades are over by then.
    static constexpr int64_t kTapPauseSteps = 30;  // 0.5 s
    // The preference list of a dialog no rule knows: the back key closes it (after the same pause).
    static constexpr const char* kBackKey = "<back key>";

    BotDriver(engine::Engine& engine, Mode mode, bot::Profile profile = bot::Profile::Expert);
    void Prepare(int64_t step, engine::RawInput& raw) override;

private:
    // What to tap on this screen, the first of them that can be tapped; empty when the bot plays (or, off
    // the game scene, when there is nothing to do).
    std::vector<std::string> Wanted() const;
    std::vector<std::string> WantedOnDialog(DialogType top) const;

    engine::Engine& engine_;
    Mode mode_;
    bot::Profile profile_;
    int64_t pauseSteps_ = kTapPauseSteps;  // the pause before the taps of `wanted_`
    std::unique_ptr<bot::Autoplay> bot_;  // the game scene's player, a fresh one for every match
    engine::Ref<MainController> playing_;  // the match `bot_` plays
    std::vector<std::string> wanted_;
    int64_t waited_ = 0;  // steps since `wanted_` became the aim or since its last tap
    bool releaseNext_ = false;
    bool videoAsked_ = false;  // the map's rewarded video was pressed on this visit of the map
    int64_t mapSteps_ = 0;     // steps of this visit of the map
    int64_t rewardedSteps_ = 0;  // steps a rewarded video has been on the screen
};

}  // namespace app
