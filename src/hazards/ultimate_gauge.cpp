// The ultimate gauge and its level object "UltiMate": a bar with the ultimate ball at its end, the whole of
// it a button (tap name "ultimate").
#include "hazards/ultimate_gauge.h"

#include <algorithm>
#include <cmath>

#include "art/draw_layers.h"
#include "art/pictures.h"
#include "chain/board.h"
#include "engine/clock.h"
#include "engine/engine.h"
#include "engine/json_read.h"
#include "engine/templates.h"
#include "engine/ui.h"
#include "shell/localization.h"
#include "shooter/ball_shooter.h"

// The gauge doesn't poll the chain: the board's RunExploded event carries the ball count, and this
// listener passes it to OnRunExploded.
void UltiMate::Awake() {
    JoinBoard(this);
    Board::Of(*this).events.Listen<RunExploded>(*this, [this](const RunExploded& e) { OnRunExploded(e.exploded); });
}

// Overwrites whatever was set on the fields earlier, so a level begins empty and needs 1000 / 10 =
// 100 exploded balls.
void UltiMate::Start() {
    value = 0.0f;
    max = FULL;
}

void UltiMate::Update() {
    // A max of zero or less shows an empty bar instead of dividing by it; 250 of 1000 fills a
    // quarter.
    if (ultimate) ultimate->fillAmount = max > 0.0f ? std::clamp(value / max, 0.0f, 1.0f) : 0.0f;
    const bool full = Full();
    playing = full ? std::string(GLASS_ANIMATION) : std::string();
    if (!glass) return;
    glass->SetActive(full);
    if (!full) return;
    // Time is added only while the gauge is full and is not reset, so the pulse resumes at the
    // phase where it stopped. The scale swings between 0.88 and 1.12 about once a second.
    glow_ += Time().deltaTime;
    const float s = 1.0f + 0.12f * std::sin(glow_ * 6.0f);
    glass->localScale = {s, s, 1.0f};
}

void UltiMate::Onclick() {
    // Nothing here disables the button while the gauge fills, so this check is what turns early
    // taps away.
    if (!Full()) return;
    value = 0.0f;
    if (BallShooter* shooter = Board::Of(*this).Find<BallShooter>()) shooter->CreateUltimate();
}

// The cap drops any surplus: at 980, three balls give 1000 rather than 1010.
void UltiMate::OnRunExploded(int balls) { value = std::min(max, value + PER_BALL * static_cast<float>(balls)); }

namespace {

struct GaugeFields {};
void ReadJson(engine::JsonReader&, GaugeFields&) {}

constexpr glm::vec2 kBar{1.7f, 0.26f};
constexpr float kBallSize = 0.56f;
constexpr float kGlowSize = 0.9f;

engine::GameObject& MakeGauge(engine::Engine& e, glm::vec3 at, const GaugeFields&) {
    // The template puts the root at `at`; the gauge itself is drawn in the interface's layer.
    engine::GameObject& root = e.CreateObject("UltiMate");
    root.SetPosition(at);
    engine::GameObject& face = e.CreateObject("Face", &root);
    // Subtracting the root's depth cancels it, so the face ends up at kTopBar whatever z the level
    // gives.
    face.localPosition = {0.0f, 0.0f, art::layer::kTopBar - at.z};
    engine::GameObject& frame = e.CreateObject("Frame", &face);
    frame.localPosition = {0.2f, 0.0f, 0.0f};
    frame.AddComponent<engine::SpriteRenderer>(e.Pictures().Find(art::pic::kHazardBarFrame), kBar);
    engine::GameObject& fill = e.CreateObject("Fill", &frame);
    fill.localPosition = {0.0f, 0.0f, -0.01f};
    auto& fillSprite = fill.AddComponent<engine::SpriteRenderer>(e.Pictures().Find(art::pic::kHazardBarFill), kBar,
                                                                 engine::Color::Rgb(0xc77dff));
    fillSprite.fillMethod = engine::FillMethod::Horizontal;
    fillSprite.order = 1;

    // The bar's name over it.
    engine::GameObject& name = e.CreateObject("Name", &frame);
    name.localPosition = {0.0f, kBar.y / 2 + 0.14f, -0.02f};
    auto& nameText = name.AddComponent<engine::TextRenderer>(Localization::Get("GAUGE_ULTIMATE"), 0.22f,
                                                              engine::Color::Rgb(0xe0b0ff));
    nameText.bold = true;
    nameText.outline = engine::Color::Rgb(0x1a0f2a, 0.9f);
    nameText.order = 2;

    // The ball hangs on the face, not the frame, so the frame's 0.2 shift is added again here. The
    // bar's left end is at -0.65 and the ball's centre at -0.87, which makes its edge overlap the
    // bar by 0.06.
    const glm::vec3 ballAt{-kBar.x / 2 + 0.2f - 0.22f, 0.0f, -0.03f};
    engine::GameObject& glass = e.CreateObject("Glass", &face);
    // Slightly behind the ball and larger than it, so the glow shows as a rim even at the smallest
    // pulse.
    glass.localPosition = ballAt + glm::vec3(0.0f, 0.0f, 0.01f);
    glass.AddComponent<engine::SpriteRenderer>(e.Pictures().Find(art::pic::kSpecialGlow), glm::vec2{kGlowSize, kGlowSize},
                                               engine::Color::Rgb(0xe0b0ff)).order = 2;
    glass.SetActive(false);
    engine::GameObject& ball = e.CreateObject("Ball", &face);
    ball.localPosition = ballAt;
    ball.AddComponent<engine::SpriteRenderer>(e.Pictures().Find(art::BallPictureName("Ultimate")),
                                              glm::vec2{kBallSize, kBallSize}).order = 3;

    UltiMate& gauge = root.AddComponentWith<UltiMate>([&](UltiMate& u) {
        u.ultimate = &fillSprite;
        u.glass = &glass;
    });
    auto& button = face.AddComponent<engine::Button>();
    button.size = {kBar.x + kBallSize, kBallSize};
    button.tapName = std::string(UltiMate::TAP_NAME);
    // The listener holds a Ref and tests it, so a tap that comes after the gauge is gone does
    // nothing.
    const engine::Ref<UltiMate> ref(gauge);
    button.AddListener([ref] {
        if (ref) ref.get()->Onclick();
    });
    return root;
}

const engine::TemplateRegistration kUltiMate{"UltiMate", MakeGauge};

}  // namespace
