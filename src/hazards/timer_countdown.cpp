// The level countdown and its level object "TimerCountdown": a plate with the seconds left under the top
// bar and the hurry-up line below it.
#include "hazards/timer_countdown.h"

#include "art/draw_layers.h"
#include "chain/board.h"
#include "chain/sphere_controller.h"
#include "engine/clock.h"
#include "engine/engine.h"
#include "engine/json_read.h"
#include "engine/screen_fit.h"
#include "engine/templates.h"
#include "shell/localization.h"
#include "shell/sound.h"

void TimerCountdown::Awake() {
    JoinBoard(this);
    Board::Of(*this).events.Listen<TimedBallHit>(*this, [this](const TimedBallHit& e) { timed += e.seconds; });
}

void TimerCountdown::Start() {
    if (hurryUp) hurryUp->SetEnabled(false);
    StartSequence(motgiay());
}

engine::Sequence TimerCountdown::motgiay() {
    while (timed > 0) {
        co_await engine::WaitSeconds{1.0};
        // While a card has the chains wait, the level's clock waits with them.
        while (Board::Of(*this).ClockHeld()) co_await engine::NextFrame{};
        --timed;
        if (timerCountdown) timerCountdown->text = LabelText(timed);
        if (timed == HURRY_UP_AT) {
            if (hurryUp) {
                hurryUp->SetEnabled(true);
                hurryUp->gameObject().localPosition.y += Time().deltaTime;
            }
            if (Sound::instance) Sound::instance->Play(Sound::Others::timer, SOUND_VOLUME);
        } else if (hurryUp) {
            hurryUp->SetEnabled(false);
        }
    }
    RunOut();
}

void TimerCountdown::RunOut() {
    ranOut_ = true;
    // A "survive" clock counts as one more cleared path; any other ends the level lost.
    if (_winOrLose)
        Board::Of(*this).events.Raise(PathCleared{100});
    else
        Board::Of(*this).events.Raise(LevelEnded{false});
    if (timerCountdown) timerCountdown->gameObject().SetActive(false);
}

namespace {

// The plate's look: the seconds turn red in the last ten.
class CountdownLook : public engine::Component {
public:
    engine::Ref<TimerCountdown> countdown;
    engine::Ref<engine::PanelRenderer> plate;
    void LateUpdate() override {
        if (!countdown || !countdown->timerCountdown) return;
        const bool hurry = countdown->timed <= TimerCountdown::HURRY_UP_AT;
        countdown->timerCountdown->color = hurry ? engine::Color::Rgb(0xff6b5a) : engine::Color::Rgb(0xfff4d6);
        if (plate) plate->border = hurry ? engine::Color::Rgb(0xff6b5a, 0.9f) : engine::Color::Rgb(0xffd45a, 0.8f);
    }
};

struct CountdownFields {
    int timed = 60;
    bool winOrLose = false;
};

void ReadJson(engine::JsonReader& reader, CountdownFields& fields) {
    reader.Require("timed", fields.timed);
    reader.Read("winOrLose", fields.winOrLose);
    // A clock of 0 would end the level before the first shot, and a survival level would be won with no score.
    reader.Check(fields.timed >= 1 && fields.timed <= 3600, "timed", "a number of seconds from 1 to 3600");
}

constexpr glm::vec2 kPlate{2.3f, 0.5f};
constexpr float kTextHeight = 0.34f;
constexpr glm::vec3 kGoalOffset{kPlate.x / 2 + 1.2f, 0.0f, 0.0f};  // beside the plate, on its line
constexpr glm::vec3 kHurryUpOffset{0.0f, -0.55f, 0.0f};

engine::GameObject& MakeTimerCountdown(engine::Engine& e, glm::vec3 at, const CountdownFields& fields) {
    // The template puts the root at `at`; the plate and its line ride in the top bar's layer.
    engine::GameObject& root = e.CreateObject("TimerCountdown");
    root.SetPosition(at);
    engine::GameObject& plate = e.CreateObject("Label", &root);
    plate.localPosition = {0.0f, 0.0f, art::layer::kTopBar - at.z};
    auto& panel = plate.AddComponent<engine::PanelRenderer>(kPlate, engine::Color::Rgb(0x1d1533, 0.85f), 0.25f);
    panel.borderWidth = 0.04f;
    auto& label = plate.AddComponent<engine::TextRenderer>(TimerCountdown::LabelText(fields.timed), kTextHeight);
    label.bold = true;
    label.order = 1;
    label.outline = engine::Color::Rgb(0x000000, 0.6f);

    // What running out means, beside the plate: the same seconds are to be survived or beaten.
    engine::GameObject& goal = e.CreateObject("Goal", &root);
    goal.localPosition = plate.localPosition + kGoalOffset;
    auto& goalText = goal.AddComponent<engine::TextRenderer>(
        Localization::Get(fields.winOrLose ? "TIMER_SURVIVE" : "TIMER_BEAT"), 0.26f,
        fields.winOrLose ? engine::Color::Rgb(0x9be870) : engine::Color::Rgb(0xffd45a));
    goalText.bold = true;
    goalText.outline = engine::Color::Rgb(0x000000, 0.7f);

    engine::GameObject& hurry = e.CreateObject("HurryUp", &root);
    hurry.localPosition = plate.localPosition + kHurryUpOffset;
    auto& hurryText = hurry.AddComponent<engine::TextRenderer>("Hurry up!", 0.42f, engine::Color::Rgb(0xffb020));
    hurryText.bold = true;
    hurryText.outline = engine::Color::Rgb(0x5a0f00, 0.9f);
    hurryText.SetEnabled(false);  // until its second, from the first frame on
    // On a taller screen the plate keeps its place under the top bar.
    root.AddComponentWith<engine::ScreenFit>([](engine::ScreenFit& f) { f.mode = engine::ScreenFit::Mode::Top; });

    TimerCountdown& countdown = root.AddComponentWith<TimerCountdown>([&](TimerCountdown& t) {
        t.timerCountdown = &label;
        t.timed = fields.timed;
        t._winOrLose = fields.winOrLose;
        t.hurryUp = &hurryText;
    });
    root.AddComponentWith<CountdownLook>([&](CountdownLook& l) {
        l.countdown = &countdown;
        l.plate = &panel;
    });
    return root;
}

// One clock per level: the timed balls add their seconds to the one countdown there is.
const engine::TemplateRegistration kTimerCountdown{"TimerCountdown", MakeTimerCountdown, 1};

}  // namespace
