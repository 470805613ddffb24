// Scene 0, the home screen: the title over a little parade of balls, the Play button, the music and sound
// switches and a button for each of our other games whose store page the build names; the back key asks
// whether to quit.
#include <any>
#include <array>
#include <cmath>
#include <string>
#include <vector>

#include "ads/admob_controller.h"
#include "ads/config_controller.h"
#include "art/dialog_pictures.h"
#include "art/pictures.h"
#include "engine/engine.h"
#include "engine/renderers.h"
#include "engine/settings_store.h"
#include "engine/ui.h"
#include "match/level_start.h"
#include "scenes/dialog_templates.h"
#include "scenes/game_scene.h"
#include "scenes/scenes.h"
#include "scenes/widgets.h"
#include "shell/back_key.h"
#include "shell/base_controller.h"
#include "shell/c_camera.h"
#include "shell/dialog_controller.h"
#include "shell/first_scene_controller.h"
#include "shell/generic_buttons.h"
#include "shell/job_worker.h"
#include "shell/music.h"
#include "shell/screen_adapters.h"
#include "shell/screen_fader.h"
#include "shell/sound.h"
#include "shell/store_page.h"
#include "shell/toast.h"
#include "shell/toggle_buttons.h"
#include "shop/purchaser.h"

namespace scenes {
namespace {

// Assembles the home screen, creates the services that outlive a scene change, and registers the
// builders of the home, map and game scenes. RegisterScenes hands the engine one builder per
// scene, and the home one runs BuildHome, which lays out the title, parade, Play button and footer
// from fixed positions plus the store addresses in the settings file. The home controller receives
// EnsurePersistentGroup as a callback. That function creates its objects once and relies on
// RunState::adSettings being filled in beforehand.
constexpr int kParadeBalls = 11;
constexpr float kParadeSpeed = 0.55f;  // world units per second along the arc
constexpr float kParadeSpacing = 0.74f;
constexpr float kParadeBallSize = 0.7f;
constexpr float kFooterStep = 1.3f;  // between the centres of the footer's buttons
constexpr float kCaptionY = -0.9f;   // the captions under them
constexpr engine::Color kCaptionInk = engine::Color::Rgb(0xf3eaff);

// Balls rolling along a gentle wave under the title, leaving at the right and coming back at the left.
class BallParade : public engine::Component {
public:
    std::vector<engine::Ref<engine::GameObject>> balls;
    // One full lap, 11 * 0.74 = 8.14 units. It has to equal ball count times spacing: then the gap
    // between the last ball and the wrapped first one is the same 0.74 as between the others.
    float span = kParadeBalls * kParadeSpacing;
    float travelled = 0;

    // Each position is computed afresh from the total distance travelled, so the balls cannot
    // drift apart, whatever the frame times.
    void Update() override {
        travelled += kParadeSpeed * Time().deltaTime;
        for (size_t i = 0; i < balls.size(); ++i) {
            if (!balls[i]) continue;
            // The remainder runs from 0 up to span, so x runs from -4.07 up to 4.07. At the start
            // ball 0 is at -4.07 and ball 10 at 7.4 - 4.07 = 3.33.
            float x = std::fmod(travelled + static_cast<float>(i) * kParadeSpacing, span) - span / 2;
            balls[i]->localPosition.x = x;
            balls[i]->localPosition.y = 0.28f * std::sin(x * 0.9f);
            // Rolling without slipping: the angle is distance over radius, turned into degrees,
            // and negative because a ball moving right turns clockwise. At x = 0.35, one radius
            // from the middle, it is about -57.3 degrees.
            balls[i]->localRotation.z = -x / (kParadeBallSize / 2) * 57.2958f;
            // Fading in and out at the ends of the row.
            const float edge = std::min(1.0f, (span / 2 - std::abs(x)) / 0.8f);
            // The alpha is 0 at x = ±4.07 and reaches 1 at ±3.27, so the jump from the right end
            // to the left, where height and angle jump too, happens while the ball is invisible.
            if (auto* sprite = balls[i]->GetComponent<engine::SpriteRenderer>()) sprite->color.a = edge;
        }
    }
};

void MakeParade(engine::Engine& e, glm::vec3 pos) {
    engine::GameObject& row = e.CreateObject("BallParade");
    row.localPosition = pos;
    std::vector<engine::Ref<engine::GameObject>> balls;
    for (int i = 0; i < kParadeBalls; ++i) {
        engine::GameObject& ball = e.CreateObject("Ball" + std::to_string(i), &row);
        // The colours repeat in order once the row has more balls than there are normal colours.
        ball.AddComponent<engine::SpriteRenderer>(e.Pictures().Find(art::ColorBallPictureName(i % art::kNormalColors)),
                                                  glm::vec2{kParadeBallSize, kParadeBallSize});
        balls.emplace_back(ball);
    }
    row.AddComponentWith<BallParade>([&](BallParade& p) { p.balls = std::move(balls); });
}

// Toggle has to offer `on` and `off` members that take a picture. The button starts with the `on`
// picture, and the component gets both.
template <class Toggle>
void MakeHomeToggle(engine::Engine& e, std::string name, std::string_view on, std::string_view off, glm::vec3 pos,
                    engine::GameObject& parent) {
    engine::GameObject& o = MakeToggleButton(e, name, art::DialogIconName(on), pos, 112, "purple", &parent);
    o.GetComponent<engine::Button>()->tapName = name;
    o.AddComponentWith<Toggle>([&](Toggle& t) {
        t.on = e.Pictures().Find(art::DialogIconName(on));
        t.off = e.Pictures().Find(art::DialogIconName(off));
    });
}

void BuildHome(engine::Engine& engine, const std::filesystem::path& contentDir) {
    engine.clearColor = engine::Color::Rgb(0x140f24);
    const std::filesystem::path settings = contentDir / "settings.json";

    UICamera::Create(engine);
    engine::GameObject& controller = engine.CreateObject("HomeController");
    controller.AddComponentWith<BaseController>([](BaseController& c) {
        c.donotDestroyOnLoad = EnsurePersistentGroup;
        c.sceneName = "HomeScene";
        c.music = Music::Type::Home;
    });
    controller.AddComponent<FirstSceneController>();

    MakeBackdrop(engine, "dusk");  // fitted to cover any screen shape
    // The address is read once, here, and the lambda keeps its own copy, so it stays usable after
    // this function returns. The return type is spelled out because a deduced one would drop the
    // reference.
    const auto rate = [address = StorePage::ReadAddress(settings)](engine::Engine& e) -> engine::GameObject& {
        return MakeRateDialog(e, address);
    };
    MakeDialogController(engine, {{DialogType::QuitGame, MakeQuitGameDialog},
                                  {DialogType::YesNo, MakeYesNoDialog},
                                  {DialogType::Ok, MakeOkDialog},
                                  {DialogType::Rate, rate}});

    engine::GameObject& logo = engine.CreateObject("Logo");
    // The labels below are children of the logo, so their positions are offsets from it: the
    // subtitle at -0.95 lands at 3.3 - 0.95 = 2.35.
    logo.localPosition = {0, 3.3f, 0};
    logo.AddComponent<logox>();
    MakeLabel(engine, "Title", "Chainpop", {0, 0, 0}, 140, engine::Color::Rgb(0xffd45a), &logo);
    MakeLabel(engine, "Subtitle", "pop the chain before it reaches the hole", {0, -0.95f, 0}, 34,
              engine::Color::Rgb(0xf3eaff), &logo);
    MakeParade(engine, {0, 1.25f, 0});

    // The handler passed here is empty; the ButtonPlay component is attached to the button
    // afterwards.
    engine::Button& play = MakeButton(engine, "PlayButton", "Play", {0, -1.2f, 0}, {380, 150}, "green", [] {});
    play.tapName = "play";
    play.gameObject().AddComponent<ButtonPlay>();
    play.gameObject().AddComponent<nutplay>();

    engine::GameObject& footer = engine.CreateObject("Footer");
    footer.localPosition = {0, -4.7f, 0};
    footer.AddComponent<footerinmain>();
    // One row, centred: the three switches, each with its caption, then a button for each of our other games
    // whose store page the build names (none without an address), under one caption.
    std::vector<std::string> moreGames;
    for (const char* member : StorePage::MORE_GAMES_MEMBERS)
        if (std::string address = StorePage::ReadAddress(settings, member); !address.empty())
            moreGames.push_back(std::move(address));
    // Counted before anything is placed, since the x of every slot depends on the total.
    const int slots = 3 + static_cast<int>(moreGames.size());
    // Centres the row on x = 0: three slots give -1.3, 0 and 1.3, four start at -1.95. Halving as
    // a float matters, because integer division would push rows with an even count off centre.
    const auto slotX = [slots](int i) { return (static_cast<float>(i) - static_cast<float>(slots - 1) / 2) * kFooterStep; };
    MakeHomeToggle<ButtonMusicToggle>(engine, "music", "MusicOn", "MusicOff", {slotX(0), 0, 0}, footer);
    MakeHomeToggle<ButtonSoundToggle>(engine, "sound", "SoundOn", "SoundOff", {slotX(1), 0, 0}, footer);
    MakeHomeToggle<ButtonAimGuideToggle>(engine, "aim-guide", "AimOn", "AimOff", {slotX(2), 0, 0}, footer);
    // Same order as the toggles above, as the index picks both the text and the slot.
    const char* captions[3] = {"Music", "Sound", "Aim guide"};
    for (int i = 0; i < 3; ++i)
        MakeLabel(engine, std::string(captions[i]) + "Caption", captions[i], {slotX(i), kCaptionY, 0}, 28, kCaptionInk,
                  &footer);
    // Slots 0 to 2 belong to the switches, so game i takes slot 3 + i, while its name counts from
    // 1.
    for (size_t i = 0; i < moreGames.size(); ++i) {
        const std::string name = "more-games-" + std::to_string(i + 1);
        engine::Button& more = MakeRoundButton(engine, name, art::DialogIconName("MoreGames"),
                                               {slotX(3 + static_cast<int>(i)), 0, 0}, 112, i == 0 ? "orange" : "blue",
                                               [] {}, &footer);
        more.tapName = name;
        more.gameObject().AddComponentWith<ButtonMoreGames>([&](ButtonMoreGames& b) { b.address = moreGames[i]; });
    }
    // Centred between the first and last game button: with two games these are at 1.3 and 2.6, the
    // caption at 1.95. Without games slot 3 would lie outside the row, hence the test.
    if (!moreGames.empty())
        MakeLabel(engine, "MoreGamesCaption", "More games", {(slotX(3) + slotX(slots - 1)) / 2, kCaptionY, 0}, 28,
                  kCaptionInk, &footer);
}

}  // namespace

// May be called from several scenes: once the instance exists it returns at once, so no service is
// created twice.
void EnsurePersistentGroup(engine::Engine& engine) {
    if (DonotDestroyOnLoad::instance) return;
    engine.CreateObject("DonotDestroyOnLoad").AddComponent<DonotDestroyOnLoad>();
    engine.DontDestroyOnLoad(engine.CreateObject("JobWorker").AddComponent<JobWorker>().gameObject());
    // Has to exist before the read-only notice at the end, which goes through Toast::instance.
    engine.DontDestroyOnLoad(Toast::Create(engine).gameObject());
    engine.DontDestroyOnLoad(Music::Create(engine).gameObject());
    engine.DontDestroyOnLoad(Sound::Create(engine).gameObject());
    engine.DontDestroyOnLoad(BackKey::Create(engine).gameObject());
    engine.DontDestroyOnLoad(ScreenFader::Create(engine).gameObject());
    engine.DontDestroyOnLoad(Purchaser::Create(engine, Purchaser::productList).gameObject());
    engine.DontDestroyOnLoad(AdmobController::Create(engine, RunState::adSettings->units).gameObject());
    engine.DontDestroyOnLoad(
        ConfigController::Create(engine, RunState::adSettings->configServer, RunState::adSettings->gameConfig).gameObject());
    // Once per run: the player should know before playing that a read-only data folder keeps no progress.
    if (const engine::SettingsStore* store = engine.Settings(); store && store->ReadOnly())
        Toast::instance->ShowMessage("Read-only data folder: progress is not saved", 5);
}

// Each lambda holds its own copy of the folder path, because the builders run after the caller's
// reference may be gone.
void RegisterScenes(engine::Engine& engine, const std::filesystem::path& contentDir) {
    engine.RegisterScene(kHome, "HomeScene", [contentDir](engine::Engine& e) { BuildHome(e, contentDir); });
    engine.RegisterScene(kMap, "MapScene", [contentDir](engine::Engine& e) { BuildMapScene(e, contentDir); });
    // The pointer form of any_cast yields null instead of throwing when the argument is empty or
    // holds another type, and the game scene then takes the progress store's current level.
    // Otherwise the pointer refers into the argument itself and is valid only as long as that is.
    engine.RegisterScene(kGame, "GameScene", [contentDir](engine::Engine& e, const std::any& argument) {
        BuildGameScene(e, contentDir, std::any_cast<LevelStart>(&argument));
    });
}

}  // namespace scenes
