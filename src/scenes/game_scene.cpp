// Scene 2, the game: the match controller with its chains, the cannon, the score label, star bar and pause
// button at the top, the booster buttons at the bottom, the compliment banner, the tutorial panels, the banner
// for a level that cannot be played, and the dialogs (pause, ok, yes/no, level complete).
#include "scenes/game_scene.h"

#include <array>
#include <cmath>
#include <string>

#include "ads/admob_controller.h"
#include "art/dialog_pictures.h"
#include "art/draw_layers.h"
#include "art/pictures.h"
#include "engine/animation.h"
#include "engine/engine.h"
#include "engine/renderers.h"
#include "engine/screen_fit.h"
#include "engine/ui.h"
#include "hazards/first_time_cards.h"
#include "match/bonus_text.h"
#include "match/c_progress.h"
#include "match/combo_controller.h"
#include "match/compliment.h"
#include "match/guide.h"
#include "match/guide_controller.h"
#include "match/item_drops.h"
#include "match/level_tutorial.h"
#include "match/bound.h"
#include "match/main_controller.h"
#include "match/score_number.h"
#include "match/spawn_and_move_objects.h"
#include "scenes/booster_templates.h"
#include "scenes/dialog_templates.h"
#include "scenes/first_time_card_look.h"
#include "scenes/mono_utils.h"
#include "scenes/scenes.h"
#include "scenes/shooter_templates.h"
#include "scenes/shop_templates.h"
#include "scenes/widgets.h"
#include "shell/localization.h"
#include "shell/button_pause.h"
#include "shell/complete_dialog.h"
#include "shell/c_camera.h"
#include "shell/dialog_controller.h"
#include "shell/localization.h"
#include "shooter/cannon_level.h"
#include "shooter/aim_guide.h"
#include "shooter/ball_shooter.h"
#include "chain/sphere_controller.h"
#include "chain/level_file.h"
#include "chain/worlds_file.h"
#include "progress/cutils.h"

namespace scenes {
namespace {

constexpr float kTopBarZ = art::layer::kTopBar;
constexpr float kComplimentZ = art::layer::kCompliment;
constexpr float kBonusTextZ = art::layer::kBonusText;
constexpr float kGuideZ = art::layer::kGuide;
constexpr float kEndBannerZ = art::layer::kEndBanner;

// The top strip: the score on the left, the star bar in the middle, the pause button on the right.
constexpr float kTopY = 6.08f;
constexpr glm::vec2 kTopStrip{7.2f, 0.64f};
constexpr glm::vec3 kScorePos{-2.45f, kTopY, kTopBarZ};
constexpr glm::vec3 kBarPos{0.5f, kTopY, kTopBarZ};
// 0.14 larger than the fill in both directions, which leaves a rim of 0.07 around it.
constexpr glm::vec2 kBarFrame{3.8f, 0.4f};
constexpr glm::vec2 kBarFill{3.66f, 0.26f};
constexpr glm::vec3 kPausePos{3.1f, kTopY, kTopBarZ - 0.01f};
constexpr float kPauseDiameter = 62;  // UI units
constexpr float kStarSize = 0.46f;
// Must rise from first to last: MakeTopBar places the marks by their share of the last target, and
// the number of entries sets the number of stars.
constexpr std::array<float, 3> kStarTargets = {0.3f, 0.6f, 0.9f};

constexpr glm::vec3 kComplimentPos{0.0f, 1.6f, kComplimentZ};
constexpr glm::vec2 kComplimentSize{5.0f, 1.25f};
constexpr float kComplimentShowTime = 1.2f;

constexpr float kSparkSize = 0.36f;
constexpr int kSparksPerBonus = 6;
constexpr float kSparkGap = 0.05f;
constexpr float kSparkSpeed = 8.0f;
constexpr float kBonusRise = 0.6f;
constexpr float kBonusLife = 1.0f;

engine::PictureId Pic(engine::Engine& e, std::string_view name) { return e.Pictures().Find(name); }

engine::GameObject& Place(engine::Engine& e, std::string name, glm::vec3 pos, engine::GameObject* parent = nullptr) {
    engine::GameObject& o = e.CreateObject(std::move(name), parent);
    o.localPosition = pos;
    return o;
}

// The banner's look while its animation plays: it pops in, holds and fades; hidden while idle.
class ComplimentLook : public engine::Component {
public:
    // Both are tested before use, so the look does nothing once either component is gone.
    engine::Ref<engine::Animator> anim;
    engine::Ref<engine::SpriteRenderer> sprite;
    void LateUpdate() override {
        if (!anim || !sprite) return;
        // Switches the sprite and not the object: an inactive object would stop this component
        // too, and the banner could not come back.
        const bool showing = !anim->IsInState(Compliment::IDLE_STATE);
        sprite->SetEnabled(showing);
        if (!showing) return;
        // Runs from 0 to 1 over the Show state's 1.2 seconds, so the pop takes the first 0.18
        // seconds and the fade starts at 0.96.
        const float t = anim->NormalizedTime();
        // Grows from 0.6 to 1.0. OutBack overshoots before it settles, so the banner is briefly
        // larger than its full size; from t = 0.15 on it is exactly 1.
        const float pop = t < 0.15f ? 0.6f + 0.4f * engine::ApplyEase(engine::Ease::OutBack, t / 0.15f) : 1.0f;
        gameObject().localScale = {pop, pop, 1.0f};
        // Fades over the last fifth: t = 0.9 gives half alpha and t = 1 gives none. Writing 1
        // before that restores the alpha that the last showing faded out.
        sprite->color.a = t > 0.8f ? (1.0f - t) / 0.2f : 1.0f;
    }
};

// The "+N" text's own animation: it rises a little and then tells the text it has ended.
class BonusRise : public engine::Component {
public:
    float elapsed = 0.0f;
    void Update() override {
        elapsed += Time().deltaTime;
        // Scaled by the frame's time, so the text climbs 0.6 in its one second at any frame rate.
        gameObject().localPosition.y += kBonusRise / kBonusLife * Time().deltaTime;
        if (elapsed < kBonusLife) return;
        // The life is not reset, so this is called again on each later update until the text's
        // object is gone; ending it is up to BonusText.
        if (auto* text = GetComponent<BonusText>()) text->OnAnimationComplete();
    }
};

// A factory that ComboController calls for a new text. Just the depth is set and both labels are
// empty, so place and words have to be given after it returns.
engine::GameObject& MakeBonusText(engine::Engine& e) {
    engine::GameObject& o = e.CreateObject("BonusText");
    o.localPosition.z = kBonusTextZ;
    o.AddComponent<BonusText>();
    o.AddComponent<BonusRise>();
    // Offset 0.03 right and down and 0.01 deeper; the label below also has draw order 1, so the
    // bright text covers its shadow.
    MakeLabel(e, "Shadow", "", {0.03f, -0.03f, 0.01f}, 40, engine::Color::Rgb(0x2a1a3a), &o);
    MakeLabel(e, "Text", "", {0.0f, 0.0f, 0.0f}, 40, engine::Color::Rgb(0xffe066), &o)
        .GetComponent<engine::TextRenderer>()->order = 1;
    return o;
}

// Handed to SpawnAndMoveObjects as its prefab, so it returns a new spark on each call and leaves
// its position to the caller.
engine::GameObject& MakeSpark(engine::Engine& e) {
    engine::GameObject& o = e.CreateObject("Spark");
    auto& sprite = o.AddComponent<engine::SpriteRenderer>(Pic(e, art::pic::kSpark), glm::vec2{kSparkSize, kSparkSize});
    sprite.order = 5;
    o.AddComponent<Spark>();
    return o;
}

// The top strip: the score label (also where bonus sparks land), the star bar with its marks and the pause
// button.
struct TopBar {
    // References to components that belong to their scene objects; this struct just carries them
    // from MakeTopBar to the wiring in BuildGameScene.
    ScoreNumber& score;
    CProgress& progress;
};

TopBar MakeTopBar(engine::Engine& e) {
    // The strip lies half a unit behind the label, bar and button and is not their parent, which
    // is why each of them gets a ScreenFit of its own at the end.
    engine::GameObject& strip = Place(e, "TopBar", {0.0f, kTopY, kTopBarZ + 0.5f});
    strip.AddComponent<engine::PanelRenderer>(kTopStrip, engine::Color::Rgb(0x140f24, 0.55f), 0.0f);
    strip.AddComponentWith<engine::ScreenFit>([](engine::ScreenFit& f) {
        f.mode = engine::ScreenFit::Mode::Top;
        f.spanWidth = true;
    });

    engine::GameObject& label = MakeLabel(e, "ScoreNumber", "0", kScorePos, 46, engine::Color::Rgb(0xffd45a));
    ScoreNumber& score = label.AddComponent<ScoreNumber>();

    engine::GameObject& bar = Place(e, "StarBar", kBarPos);
    bar.AddComponent<engine::SpriteRenderer>(Pic(e, art::pic::kStarBarFrame), kBarFrame);
    engine::GameObject& fill = Place(e, "Fill", {0.0f, 0.0f, -0.01f}, &bar);
    auto& fillSprite = fill.AddComponent<engine::SpriteRenderer>(Pic(e, art::pic::kStarBarFill), kBarFill);
    fillSprite.order = 1;

    std::vector<engine::Ref<engine::GameObject>> marks;
    // With targets 0.3, 0.6 and 0.9 the shares of the last are 1/3, 2/3 and 1, so on a fill 3.66
    // wide the marks stand at x = -0.61, 0.61 and 1.83, the last on the bar's right end.
    for (size_t i = 0; i < kStarTargets.size(); ++i) {
        // Where the fill ends when the star lights: the full bar is the last star's target.
        const float x = -kBarFill.x / 2 + kStarTargets[i] / kStarTargets.back() * kBarFill.x;
        engine::GameObject& slot = Place(e, "StarSlot" + std::to_string(i), {x, 0.0f, -0.02f}, &bar);
        slot.AddComponent<engine::SpriteRenderer>(Pic(e, art::pic::kStarEmpty), glm::vec2{kStarSize, kStarSize}).order = 2;
        // The full star is a child of the empty slot and covers it at the same size, so lighting a
        // star means activating this object; the slot stays visible beneath.
        engine::GameObject& star = Place(e, "Star" + std::to_string(i), {0.0f, 0.0f, -0.01f}, &slot);
        star.AddComponent<engine::SpriteRenderer>(Pic(e, art::pic::kStarFull), glm::vec2{kStarSize, kStarSize}).order = 3;
        star.SetActive(false);
        marks.emplace_back(star);
    }
    // targetsPercent and stars run in the same order, so entry i of one belongs to entry i of the
    // other. What rectransform gets is the fill's sprite renderer.
    CProgress& progress = bar.AddComponentWith<CProgress>([&](CProgress& p) {
        p.targetsPercent.assign(kStarTargets.begin(), kStarTargets.end());
        p.stars = marks;
        p.rectransform = &fillSprite;
    });
    // Linked afterwards, because the score label is made before the bar whose progress it needs.
    score.progress = &progress;

    // The callback itself does nothing; pausing is left to the ButtonPause component put on the
    // same object.
    engine::Button& pause = MakeRoundButton(e, "pause", art::DialogIconName("Pause"), kPausePos, kPauseDiameter,
                                            "purple", [] {});
    pause.tapName = "pause";
    pause.gameObject().AddComponent<ButtonPause>();
    // On a taller screen the whole strip stays at the top edge; the field below keeps its place.
    for (engine::GameObject* o : {&label, &bar, &pause.gameObject()})
        o->AddComponentWith<engine::ScreenFit>([](engine::ScreenFit& f) { f.mode = engine::ScreenFit::Mode::Top; });
    return {score, progress};
}

Compliment& MakeComplimentBanner(engine::Engine& e) {
    engine::GameObject& o = Place(e, "Compliment", kComplimentPos);
    auto& sprite = o.AddComponent<engine::SpriteRenderer>(engine::kNoPicture, kComplimentSize);
    // Off from the start, as there is no picture yet and the animator begins idle.
    sprite.SetEnabled(false);
    auto& anim = o.AddComponent<engine::Animator>();
    anim.AddState({Compliment::IDLE_STATE, 0.0f, ""});
    // Falls back to idle by itself after 1.2 seconds, which is the moment ComplimentLook hides the
    // sprite.
    anim.AddState({"Show", kComplimentShowTime, Compliment::IDLE_STATE});
    // The trigger has a transition from idle and none from Show, so no transition restarts a
    // banner that is already playing.
    anim.AddTransition({Compliment::IDLE_STATE, "Show", Compliment::SHOW_TRIGGER, "", true});
    o.AddComponentWith<ComplimentLook>([&](ComplimentLook& l) {
        l.anim = &anim;
        l.sprite = &sprite;
    });
    return o.AddComponentWith<Compliment>([&](Compliment& c) {
        c.anim = &anim;
        c.sRenderer = &sprite;
        // Keeps the order of art::kComplimentNames, so an index into sprites means the same word
        // as in that list. Reordering the names reorders the banners.
        for (std::string_view name : art::kComplimentNames) c.sprites.push_back(Pic(e, art::ComplimentPictureName(name)));
    });
}

// A tutorial panel: a rounded panel with one line of advice, hidden until its guide is shown.
void MakeGuide(engine::Engine& e, Guide::Type type, std::string text, float autoHide) {
    // The Guide sits on a holder that stays active and switches just the content, so it keeps
    // running while its panel is hidden.
    engine::GameObject& holder = e.CreateObject("Guide" + std::string(Guide::NameOf(type)));
    engine::GameObject& content = Place(e, "Content", {0.0f, -2.6f, kGuideZ}, &holder);
    content.AddComponent<engine::PanelRenderer>(glm::vec2{6.4f, 1.0f}, engine::Color::Rgb(0x241a3a, 0.88f), 0.25f);
    MakeLabel(e, "Text", std::move(text), {0.0f, 0.0f, -0.01f}, 28, engine::kWhite, &content)
        .GetComponent<engine::TextRenderer>()->order = 1;
    content.SetActive(false);
    holder.AddComponentWith<Guide>([&](Guide& g) {
        g.type = type;
        g.content = &content;
        g.autoHideAfterTime = autoHide;
    });
}

void MakeGuides(engine::Engine& e) {
    // The first-time cards find this controller on the board and use it to finish whichever of
    // these tips is showing when a card comes up.
    e.CreateObject("GuideController").AddComponent<GuideController>();
    // The texts by key: the strings file words them for a mouse ("click") or a touch screen ("tap").
    MakeGuide(e, Guide::Type::SwitchBalls, Localization::ForPointer("HINT_SWAP"), -1.0f);
    MakeGuide(e, Guide::Type::TipSkipBall, Localization::ForPointer("TIP_SKIP_BALL"), 5.0f);
    MakeGuide(e, Guide::Type::TipSwitchBalls, Localization::ForPointer("TIP_SWAP"), 5.0f);
}

// The first level's hints: a panel each over the field, above the cannon, with its two buttons.
void MakeTutorial(engine::Engine& e) {
    // Sized by HINT_COUNT: one key too many does not compile, but one too few leaves a null
    // pointer that would go to the text lookup, so change the count and the keys together.
    static constexpr std::array<const char*, LevelTutorial::HINT_COUNT> kTexts = {"HINT_AIM", "HINT_MAKE_THREE",
                                                                                  "HINT_SWAP"};
    engine::GameObject& holder = e.CreateObject("LevelTutorial");
    LevelTutorial& tutorial = holder.AddComponent<LevelTutorial>();
    const engine::Ref<LevelTutorial> self(tutorial);
    for (size_t i = 0; i < kTexts.size(); ++i) {
        // The panels lie on the same spot, so no more than one may be active at a time; all start
        // hidden and LevelTutorial picks the one to show.
        engine::GameObject& content =
            Place(e, "Hint" + std::to_string(i), {0.0f, LevelTutorial::PANEL_Y, kGuideZ}, &holder);
        content.AddComponent<engine::PanelRenderer>(LevelTutorial::PANEL_SIZE, engine::Color::Rgb(0x241a3a, 0.92f), 0.25f)
            .border = engine::Color::Rgb(0xffd45a, 0.9f);
        content.GetComponent<engine::PanelRenderer>()->borderWidth = 0.04f;
        // Counts from 1 for the player: the panel with index 0 reads "1/3".
        MakeLabel(e, "Step", std::to_string(i + 1) + "/" + std::to_string(kTexts.size()), {-2.9f, 0.6f, -0.01f}, 20,
                  engine::Color::Rgb(0xb9aee6), &content)
            .GetComponent<engine::TextRenderer>()->order = 1;
        MakeLabel(e, "Text", Localization::ForPointer(kTexts[i]), {0.0f, 0.33f, -0.01f}, 30, engine::kWhite, &content)
            .GetComponent<engine::TextRenderer>()->order = 1;
        // Both buttons hold the tutorial by reference and test it, so a tap after it is gone does
        // nothing.
        engine::Button& skip = MakeButton(e, "Skip", "Skip", {-1.5f, -0.38f, -0.02f}, {190, 66}, "purple", [self] {
            if (self) self->Skip();
        }, &content);
        skip.tapName = "tutorial-skip";
        engine::Button& next = MakeButton(e, "Next", "Got it", {1.5f, -0.38f, -0.02f}, {190, 66}, "green", [self] {
            if (self) self->Next();
        }, &content);
        next.tapName = "tutorial-next";
        content.SetActive(false);
        // The index ties the panel to its text key, so the order of kTexts is the order of the
        // panels.
        tutorial.panels[i] = &content;
    }
}

// The cannon's aim guide, over the balls: it flies a shot along the aim against the level's chains.
void MakeAimGuide(engine::Engine& e, BallShooter& shooter) {
    engine::GameObject& o = Place(e, "AimGuide", {0.0f, 0.0f, art::layer::kAimGuide});
    o.AddComponentWith<AimGuide>([&](AimGuide& g) {
        g.shooter = &shooter;
        // The list is built anew on each call, so the guide works with the chains the match holds
        // at that moment; before there is a match it is empty.
        g.hooks.Chains = [&board = Board::Of(e)] {
            std::vector<const SphereController*> chains;
            if (const MainController* match = board.Find<MainController>())
                for (const engine::Ref<SphereController>& c : match->sphereControllers)
                    chains.push_back(c.get());
            return chains;
        };
    });
}

// What stands in for the level when its file cannot be played: a plain banner with the reason.
class LevelEndBanner : public engine::Component {
public:
    engine::Ref<engine::GameObject> content;
    engine::Ref<engine::TextRenderer> title;
    engine::Ref<engine::TextRenderer> detail;
    // Fills the texts before showing the panel, so it does not appear with old or empty words.
    // Each part is tested, as any of them may be gone by then.
    void ShowError(int level, const std::string& why) {
        if (title) title->text = "Level " + std::to_string(level) + " cannot be played";
        if (detail) detail->text = why;
        if (content) content->SetActive(true);
    }
};

LevelEndBanner& MakeLevelEndBanner(engine::Engine& e) {
    engine::GameObject& holder = e.CreateObject("LevelEndBanner");
    engine::GameObject& content = Place(e, "Content", {0.0f, 0.6f, kEndBannerZ}, &holder);
    content.AddComponent<engine::PanelRenderer>(glm::vec2{6.0f, 2.0f}, engine::Color::Rgb(0x241a3a, 0.92f), 0.3f);
    auto* title = MakeLabel(e, "Title", "", {0.0f, 0.35f, -0.01f}, 64, engine::Color::Rgb(0xffd45a), &content)
                      .GetComponent<engine::TextRenderer>();
    auto* detail = MakeLabel(e, "Detail", "", {0.0f, -0.45f, -0.01f}, 36, engine::kWhite, &content)
                       .GetComponent<engine::TextRenderer>();
    title->order = detail->order = 1;
    // The content alone is hidden; the component stays on the active holder, ready for the match's
    // ShowLoadError hook.
    content.SetActive(false);
    return holder.AddComponentWith<LevelEndBanner>([&](LevelEndBanner& b) {
        b.content = &content;
        b.title = title;
        b.detail = detail;
    });
}

}  // namespace

// Builds from the outside in: the bar, banners, guides and dialogs come first, because the match
// controller at the end is wired to them by pointer and by hook. A null start builds the same
// scene without telling the match what to play.
void BuildGameScene(engine::Engine& e, const std::filesystem::path& contentDir, const LevelStart* start) {
    EnsurePersistentGroup(e);
    UICamera::Create(e);
    e.clearColor = engine::Color::Rgb(0x140f24);
    MonoUtils& registry = MakeMonoUtils(e);
    e.CreateObject("GetCanonData").AddComponent<GetCanonData>();

    const TopBar top = MakeTopBar(e);
    // Coins fly to the score label, the same target that ComboController gets for its bonus
    // sparks.
    registry.coinMoveTarget = &top.score.gameObject();
    MakeBoosterFooter(e);
    Compliment& compliment = MakeComplimentBanner(e);
    MakeGuides(e);
    MakeTutorial(e);
    MakeFirstTimeCards(e);
    LevelEndBanner& endBanner = MakeLevelEndBanner(e);
    Bound::Create(e);
    // The folder is copied into the function, because the dialog may be built and ask for levels
    // after this call, and the contentDir it was given, have ended.
    const auto complete = [levels = contentDir / "levels"](engine::Engine& en) -> engine::GameObject& {
        // "next" only into a level that can be played: a broken one is refused on the map, with its toast.
        return MakeCompleteDialog(en, [levels](int level) {
            // With an error code the file test returns false on trouble instead of throwing, so an
            // unreadable path counts as no next level.
            std::error_code ec;
            const std::filesystem::path file = LevelFile::PathFor(levels, level);
            // The file is loaded in full, not just found, and the result is dropped: a level that
            // exists but does not parse hides the "next" button as a missing one does. A missing
            // file is not loaded at all.
            return std::filesystem::is_regular_file(file, ec) && LevelFile::Load(file);
        });
    };
    // The table holds functions that build the dialogs, not the dialogs. Quit and rate have no
    // entry here, so this scene cannot show them by type.
    MakeDialogController(e, {{DialogType::Pause, MakePauseDialog},
                             {DialogType::YesNo, MakeYesNoDialog},
                             {DialogType::Ok, MakeOkDialog},
                             {DialogType::Complete, complete},
                             {DialogType::Shop, MakeShopDialog},
                             {DialogType::VideoBack, MakeVideoBackDialog}});
    // An empty parent, handed to the match as the place for its chains.
    engine::GameObject& chains = e.CreateObject("SphereControllers");

    engine::GameObject& host = e.CreateObject("MainController");
    // The helpers go on the host ahead of MainController, so they are already there when it is
    // added and set up.
    host.AddComponentWith<SpawnAndMoveObjects>([](SpawnAndMoveObjects& s) {
        s.prefab = MakeSpark;
        s.quality = kSparksPerBonus;
        s.gapTime = kSparkGap;
        s.tweenArgs.speed = kSparkSpeed;
    });
    host.AddComponentWith<ComboController>([&](ComboController& c) {
        c.compliment = &compliment;
        c.scoreMoveTarget = &top.score.gameObject();
        c.bonusText = MakeBonusText;
        c.hooks.ShowBannerAd = CUtils::ShowBannerAd;
        c.hooks.CloseBannerAd = CUtils::CloseBannerAd;
    });
    host.AddComponent<ItemDrops>();
    // Copied into the load-error hook, which outlives this function; the hook tests it before use.
    const engine::Ref<LevelEndBanner> banner(endBanner);
    host.AddComponentWith<MainController>([&](MainController& m) {
        m.sphereControllersObject = &chains;
        m.progress = &top.progress;
        m.levelsFolder = contentDir / "levels";
        m.worlds = WorldsFile::CampaignIn(contentDir);
        // Comes after the folder and worlds are set but before the hooks below, so Play cannot
        // count on any hook at this point.
        if (start) m.Play(*start);
        // Deferred to the match, because the shooter depends on the level's attacks, which are not
        // known while the scene is built.
        m.hooks.MakeLevelObjects = [&e](const Attacks& attacks) {
            BallShooter& shooter = MakeShooter(e, attacks).shooter;
            // A press beside a first-time card's button is not a shot: the chains wait for the card.
            shooter.hooks.HoldsShot = [&board = Board::Of(e)] {
                // Both are looked up on each question, and either one is enough to hold the shot.
                // If neither is on the board, the press goes through.
                const LevelTutorial* tutorial = board.Find<LevelTutorial>();
                const FirstTimeCards* cards = board.Find<FirstTimeCards>();
                return (tutorial && tutorial->HoldsShot()) || (cards && cards->Showing());
            };
            // Follows the shooter, whose address it keeps.
            MakeAimGuide(e, shooter);
        };
        m.hooks.ShowPause = [] {
            // Only over an empty screen: the back key reaches here with no dialog open, and a lost focus
            // while a dialog is up finds the game halted already.
            DialogController* dialogs = DialogController::instance;
            if (dialogs && !dialogs->IsDialogShowing()) dialogs->ShowDialog(DialogType::Pause, DialogShow::REPLACE_CURRENT);
        };
        m.hooks.ShowContinueOffer = ShowContinueOffer;
        m.hooks.ShowInterstitial = [] {
            // Without an ad controller the hook does nothing.
            if (AdmobController::instance) AdmobController::instance->ShowInterstitial();
        };
        m.hooks.ShowComplete = [&board = Board::Of(e)](const MainController::Outcome& outcome) {
            DialogController* dialogs = DialogController::instance;
            if (!dialogs) return;
            // The cast gives null both for a missing dialog and for one of another type, and the
            // outcome is then not shown.
            auto* dialog = dynamic_cast<CompleteDialog*>(dialogs->GetDialog(DialogType::Complete));
            if (!dialog) return;
            // The results are written before ShowDialog, so the dialog opens with this level's
            // stars and score and not with those of an earlier one.
            dialog->numStars = outcome.numStars;
            dialog->score = outcome.score;
            dialog->isWin = outcome.isWin;
            // The level number comes from the match, not from the outcome; without a match or a
            // title label the dialog keeps the title it has.
            if (const MainController* match = board.Find<MainController>(); dialog->title && match)
                dialog->title->text = "Level " + std::to_string(match->level);
            dialogs->ShowDialog(dialog, DialogShow::REPLACE_CURRENT);
        };
        m.hooks.ShowLoadError = [banner](int level, const std::string& why) {
            if (banner) banner->ShowError(level, why);
        };
    });
}

}  // namespace scenes
