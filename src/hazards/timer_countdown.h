// The level countdown: "Timer:  " and the seconds left, counted down once a second. When it runs out the
// level ends, won or lost as the level says; shots at timed balls give it more seconds. At 10 seconds left the
// hurry-up text shows for that one second. Beside the plate a line says whether the seconds are to be survived
// or beaten. While a first-time card holds the chains' clock the countdown waits too.
#pragma once

#include <string>
#include <string_view>

#include "chain/board.h"
#include "engine/object.h"
#include "engine/renderers.h"
#include "engine/sequence.h"


class TimerCountdown : public engine::Component, public BoardPart<TimerCountdown> {
public:
    engine::Ref<engine::TextRenderer> timerCountdown;  // the label; its object is hidden when time is up
    int timed = 0;                                     // seconds left
    bool _winOrLose = false;                           // true: running out wins the level, false: loses it
    engine::Ref<engine::TextRenderer> hurryUp;

    static constexpr std::string_view LABEL = "Timer:  ";
    static constexpr int HURRY_UP_AT = 10;
    static constexpr float SOUND_VOLUME = 0.5f;

    // The label's text for `seconds` left.
    static std::string LabelText(int seconds) { return std::string(LABEL) + std::to_string(seconds); }

    void Awake() override;
    void Start() override;

    // Once a second: one second less on the label, until the clock has run out.
    engine::Sequence motgiay();
    // Whether the countdown has ended the level (or would have, with a match controller).
    bool RanOut() const { return ranOut_; }

private:
    void RunOut();
    bool ranOut_ = false;
};
