#include "scenes/dialog_templates.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <initializer_list>
#include <vector>

#include "art/dialog_pictures.h"
#include "art/draw_layers.h"
#include "art/pictures.h"
#include "engine/animation.h"
#include "engine/tween.h"
#include "engine/engine.h"
#include "engine/renderers.h"
#include "engine/ui.h"
#include "scenes/scenes.h"
#include "scenes/widgets.h"
#include "shell/complete_dialog.h"
#include "shell/canvas_refiner.h"
#include "shell/dialog_look.h"
#include "shell/generic_buttons.h"
#include "shell/dialog_overlay.h"
#include "shell/music.h"
#include "shell/ok_dialog.h"
#include "shell/pause_dialog.h"
#include "shell/quit_game_dialog.h"
#include "shell/rate_dialog.h"
#include "shell/sound.h"
#include "shell/toggle_buttons.h"

namespace scenes {
namespace {

constexpr float kUi = engine::kUiUnitsPerWorld;
constexpr engine::Color kInk = engine::Color::Rgb(0x3E2F86);  // text on the light panel face
constexpr float kMessageWidth = 4.7f;  // inside the wide panel's face, with a margin
// Every dialog shows the big banner (320 x 100 units) in the middle of the screen, at world y from -0.5 to 0.5
// whatever the screen's shape: the dialogs keep their buttons and texts above and below that band, so a tap
// meant for an answer never lands on the ad and no text hides under it.
// The question dialogs (quit, rate, yes/no, ok): the message above the band, the answers below it.
constexpr float kQuestionY = 0.15f;
constexpr float kQuestionMessageY = 1.25f;  // on the dialog
constexpr float kQuestionAnswersY = -1.7f;
// The tall dialogs (pause, level complete, and the continue offer of the shop's templates).
constexpr float kTallY = 0.0f;

// One pixel of a dialog picture is one UI unit.
glm::vec2 PictureSize(int width, int height) { return glm::vec2(width, height) / kUi; }

engine::PictureId Pic(engine::Engine& e, std::string_view name) { return e.Pictures().Find(name); }

// `pos` is relative to `parent` and `size` is in world units. Within a dialog the panel keeps
// order 0, the ribbon takes 1 and texts take 2, so a new sprite needs an order that fits between
// them.
engine::GameObject& Sprite(engine::Engine& e, std::string name, std::string_view picture, glm::vec2 size,
                           glm::vec3 pos, engine::GameObject& parent, int order = 0) {
    engine::GameObject& o = e.CreateObject(std::move(name), &parent);
    o.localPosition = pos;
    o.AddComponent<engine::SpriteRenderer>(Pic(e, picture), size).order = order;
    return o;
}

// Dark text on the panel's face: no outline, unlike labels over the board.
engine::TextRenderer& InkLabel(engine::Engine& e, std::string name, std::string text, glm::vec3 pos, float lineHeight,
                               engine::GameObject& parent) {
    auto& label = *MakeLabel(e, std::move(name), std::move(text), pos, lineHeight, kInk, &parent)
                       .GetComponent<engine::TextRenderer>();
    label.outline = engine::kClear;
    // Matches the title's order, above the panel (0) and the ribbon or star slots (1).
    label.order = 2;
    return label;
}

// Texts given when a dialog is shown (ShowYesNoDialog) can be anything: a message too wide for the panel is
// drawn smaller, and without a title the ribbon goes too.
class DialogTextFit : public engine::Component {
public:
    engine::Ref<engine::TextRenderer> title;
    engine::Ref<engine::SpriteRenderer> ribbon;
    engine::Ref<engine::TextRenderer> message;
    float messageHeight = 0;  // world units, as made
    float maxWidth = 0;       // world units

    // Runs every frame rather than once, because the texts can be replaced after the dialog has
    // been built. The width is measured afresh each time from the original height, so a shorter
    // text returns to full size.
    void LateUpdate() override {
        // An empty title hides the ribbon, and setting a title later brings it back without any
        // call from the dialog.
        if (title && ribbon) ribbon->SetEnabled(!title->text.empty());
        if (!message || maxWidth <= 0) return;
        float widest = 0;
        // Walks the text line by line. `find` returns npos on the last line, which `min` clamps to
        // the text's size, and the next start then lies past the end. For "ab\ncd" the lines are
        // 0-2 and 3-5, then start is 6 and the loop stops. Empty text makes one pass over an empty
        // line.
        for (size_t start = 0; start <= message->text.size();) {
            const size_t end = std::min(message->text.find('\n', start), message->text.size());
            // Measured at the height the label was made with, not its current `lineHeight`;
            // otherwise a shrunken text would measure as fitting and jump back to full size on the
            // next frame.
            widest = std::max(widest, engine().Text().Width(message->text.substr(start, end - start), messageHeight,
                                                            message->bold));
            start = end + 1;
        }
        // Width is taken to grow in proportion to height. With a limit of 4.7, a widest line of
        // 5.875 gives a factor of 0.8, so the whole message is drawn at 0.8 of its made height.
        // Dividing by `widest` is fine here, as it is larger than a positive `maxWidth`.
        message->lineHeight = widest > maxWidth ? messageHeight * maxWidth / widest : messageHeight;
    }
};

// References into the object tree that MakeFrame has just created, for use while the rest of the
// dialog is being built. Components that live on keep Refs instead.
struct Frame {
    engine::GameObject& root;
    engine::TextRenderer& title;
    engine::SpriteRenderer& ribbon;
};

// The dialog's object with its panel and the title ribbon across the panel's top edge.
Frame MakeFrame(engine::Engine& e, std::string name, std::string_view panel, glm::vec2 panelSize, float y,
                std::string title) {
    engine::GameObject& root = e.CreateObject(std::move(name));
    root.localPosition = {0, y, art::layer::kDialog};
    Sprite(e, "Panel", panel, panelSize, {0, 0, 0}, root);
    // The ribbon's centre lies 0.3 below the panel's top edge, so it follows the panel's height: a
    // panel 4 units high puts it at 1.7 and the title at 1.78.
    const float ribbonY = panelSize.y / 2 - 0.3f;
    engine::GameObject& ribbon = Sprite(e, "Ribbon", art::pic::kDialogRibbon,
                                        PictureSize(art::size::kDialogRibbonW, art::size::kDialogRibbonH),
                                        {0, ribbonY, -0.01f}, root, 1);
    auto& label = *MakeLabel(e, "Title", std::move(title), {0, ribbonY + 0.08f, -0.02f}, 56, engine::kWhite, &root)
                       .GetComponent<engine::TextRenderer>();
    label.order = 2;
    return {root, label, *ribbon.GetComponent<engine::SpriteRenderer>()};
}

// Call this before anything changes the message's line height, since the height at this moment
// becomes the full size that later fitting starts from. A null message gives height 0 and leaves
// only the ribbon rule working.
void FitTexts(Frame& frame, engine::TextRenderer* message, float maxWidth) {
    frame.root.AddComponentWith<DialogTextFit>([&](DialogTextFit& f) {
        f.title = &frame.title;
        f.ribbon = &frame.ribbon;
        f.message = message;
        f.messageHeight = message ? message->lineHeight : 0;
        f.maxWidth = maxWidth;
    });
}

// The animator and the look every dialog shares; `init` fills in the dialog's own fields.
template <class D, class Init>
D& AddDialog(engine::GameObject& root, engine::TextRenderer* title, engine::TextRenderer* message, Init&& init) {
    // The animator's hide time and the dialog's `hidingAnimation` come from the same constant and
    // must stay equal, so that the dialog's idea of when hiding ends agrees with what is on
    // screen.
    engine::Animator& anim = DialogLook::AddAnimator(root, DialogLook::SHOW_SECONDS, DialogLook::HIDE_SECONDS);
    D& dialog = root.AddComponentWith<D>([&](D& d) {
        d.anim = &anim;
        d.hidingAnimation = DialogLook::HIDE_SECONDS;
        d.title = title;
        d.message = message;
        // Runs after the shared fields are set, so a dialog's own initialiser can override them.
        init(d);
    });
    root.AddComponent<DialogLook>();
    return dialog;
}

// A round toggle: the on/off icon on its own sprite (which the toggle switches), the button face behind it.
template <class Toggle>
Toggle& MakeToggle(engine::Engine& e, std::string name, std::string tapName, std::string_view onIcon,
                   std::string_view offIcon, glm::vec3 pos, float diameter, std::string_view color,
                   engine::GameObject& parent) {
    // The button is made with the on icon whatever the setting is; the toggle receives both
    // pictures so that it can swap them.
    engine::GameObject& o = MakeToggleButton(e, std::move(name), onIcon, pos, diameter, color, &parent);
    o.GetComponent<engine::Button>()->tapName = std::move(tapName);
    return o.AddComponentWith<Toggle>([&](Toggle& t) {
        t.on = Pic(e, onIcon);
        t.off = Pic(e, offIcon);
    });
}

// A question's two answer buttons, or a message's one.
struct Answers {
    engine::Button* yes = nullptr;
    // Stays null when there is a single answer, so only callers that passed a `no` text may use
    // it.
    engine::Button* no = nullptr;
};

Answers MakeAnswers(engine::Engine& e, engine::GameObject& root, float y, std::string yes, std::string no) {
    Answers a;
    const glm::vec2 size{230, 92};
    if (no.empty()) {
        a.yes = &MakeButton(e, "Ok", std::move(yes), {0, y, -0.02f}, size, "green", [] {}, &root);
        a.yes->tapName = "ok";
        return a;
    }
    a.yes = &MakeButton(e, "Yes", std::move(yes), {-1.3f, y, -0.02f}, size, "green", [] {}, &root);
    a.no = &MakeButton(e, "No", std::move(no), {1.3f, y, -0.02f}, size, "red", [] {}, &root);
    a.yes->tapName = "yes";
    a.no->tapName = "no";
    return a;
}

// A question on the wide panel: the title on the ribbon, the message, and yes / no.
template <class D>
engine::GameObject& MakeQuestion(engine::Engine& e, std::string name, std::string title, std::string message,
                                 std::string yes, std::string no) {
    const glm::vec2 panel = PictureSize(art::size::kDialogPanelW, art::size::kDialogPanelWideH);
    Frame frame = MakeFrame(e, std::move(name), art::pic::kDialogPanelWide, panel, kQuestionY, std::move(title));
    engine::TextRenderer& text =
        InkLabel(e, "Message", std::move(message), {0, kQuestionMessageY, -0.02f}, 36, frame.root);
    FitTexts(frame, &text, kMessageWidth);
    Answers answers = MakeAnswers(e, frame.root, kQuestionAnswersY, std::move(yes), std::move(no));
    D& dialog = AddDialog<D>(frame.root, &frame.title, &text, [](D&) {});
    answers.yes->AddListener([&dialog] { dialog.OnYesClick(); });
    answers.no->AddListener([&dialog] { dialog.OnNoClick(); });
    return frame.root;
}

}  // namespace

DialogController& MakeDialogController(engine::Engine& e, DialogController::Templates dialogs) {
    engine::GameObject& overlay = e.CreateObject("DialogOverlay");
    overlay.localPosition = {0, 0, art::layer::kDialogOverlay};
    // The whole screen, whatever its shape, kept so by the refiner.
    const glm::vec2 screen = e.VisibleWorld().Size();
    overlay.AddComponent<engine::SpriteRenderer>(Pic(e, art::pic::kDialogOverlay), screen);
    auto& blocker = overlay.AddComponent<engine::UiElement>();
    blocker.size = screen;
    blocker.interactable = false;
    engine::GameObject& guardObject = e.CreateObject("DialogPressGuard");
    guardObject.localPosition = {0, 0, art::layer::kDialogPressGuard};
    auto& guard = guardObject.AddComponent<engine::UiElement>();
    guard.size = screen;
    guard.interactable = false;
    guardObject.AddComponentWith<CanvasRefiner>([](CanvasRefiner& r) { r.isFullScreen = true; });
    overlay.AddComponentWith<DialogOverlay>([&](DialogOverlay& o) { o.pressGuard = &guard; });
    overlay.AddComponentWith<CanvasRefiner>([](CanvasRefiner& r) { r.isFullScreen = true; });
    return e.CreateObject("DialogController").AddComponentWith<DialogController>([&](DialogController& c) {
        for (auto& [type, make] : dialogs) c.Register(type, std::move(make));
    });
}

engine::GameObject& MakePauseDialog(engine::Engine& e) {
    const glm::vec2 panel = PictureSize(art::size::kDialogPanelW, art::size::kDialogPanelTallH);
    Frame frame = MakeFrame(e, "PauseDialog", art::pic::kDialogPanelTall, panel, kTallY, "Paused");
    engine::GameObject& root = frame.root;

    struct Row {
        const char* name;
        std::string_view icon;
        float x, y, diameter;
        const char* color;
        const char* caption;
        const char* tapName;
    };
    const Row rows[] = {
        {"Replay", "Replay", -1.8f, 2.25f, 132, "orange", "Replay", "replay"},
        {"Resume", "Resume", 0.0f, 2.35f, 172, "green", "Resume", "resume"},
        {"Map", "Map", 1.8f, 2.25f, 132, "blue", "Map", "map"},
    };
    engine::Button* buttons[3] = {};
    for (int i = 0; i < 3; ++i) {
        const Row& r = rows[i];
        buttons[i] = &MakeRoundButton(e, r.name, art::DialogIconName(r.icon), {r.x, r.y, -0.02f}, r.diameter, r.color,
                                      [] {}, &root);
        buttons[i]->tapName = r.tapName;
        InkLabel(e, std::string(r.name) + "Caption", r.caption, {r.x, 1.05f, -0.02f}, 32, root);
    }
    // The rule parts the two halves across the band the big banner takes.
    engine::GameObject& rule = e.CreateObject("Rule", &root);
    rule.localPosition = {0, -kTallY, -0.01f};
    rule.AddComponent<engine::PanelRenderer>(glm::vec2{4.4f, 0.05f}, engine::Color::Rgb(0xB9AEE6), 0.025f).order = 1;

    // Music and sound: each switched on and off by its toggle, its volume set by the slider beside it.
    // Below them the aim guide's switch.
    constexpr float kMusicY = -1.25f, kSoundY = -2.1f, kAimY = -2.95f, kToggleX = -1.95f, kSliderX = 0.45f,
                    kSliderW = 300, kToggleD = 80;
    auto& music = MakeToggle<ButtonMusicToggle>(e, "Music", "music", art::DialogIconName("MusicOn"),
                                                art::DialogIconName("MusicOff"), {kToggleX, kMusicY, -0.02f}, kToggleD,
                                                "purple", root);
    auto& sound = MakeToggle<ButtonSoundToggle>(e, "Sound", "sound", art::DialogIconName("SoundOn"),
                                                art::DialogIconName("SoundOff"), {kToggleX, kSoundY, -0.02f}, kToggleD,
                                                "purple", root);
    MakeToggle<ButtonAimGuideToggle>(e, "AimGuide", "aim-guide", art::DialogIconName("AimOn"),
                                     art::DialogIconName("AimOff"), {kToggleX, kAimY, -0.02f}, kToggleD, "purple", root);
    InkLabel(e, "AimGuideCaption", "Aim guide", {kSliderX, kAimY, -0.02f}, 26, root);
    InkLabel(e, "MusicCaption", "Music", {kSliderX, kMusicY + 0.36f, -0.02f}, 26, root);
    InkLabel(e, "SoundCaption", "Sound", {kSliderX, kSoundY + 0.36f, -0.02f}, 26, root);
    MakeSlider(e, "MusicVolume", {kSliderX, kMusicY - 0.1f, -0.02f}, kSliderW, Music::GetVolume(), [](float v) {
        if (Music::instance) Music::instance->SetVolume(v);
    }, &root);
    MakeSlider(e, "SoundVolume", {kSliderX, kSoundY - 0.1f, -0.02f}, kSliderW, Sound::GetVolume(), [](float v) {
        if (Sound::instance) Sound::instance->SetVolume(v);
    }, &root);
    engine::GameObject& fullscreen = MakeToggleButton(e, "Fullscreen", art::DialogIconName("Fullscreen"),
                                                      {-panel.x / 2 + 0.2f, panel.y / 2 - 0.25f, -0.03f}, 92, "blue",
                                                      &root);
    fullscreen.GetComponent<engine::Button>()->tapName = "fullscreen";
    fullscreen.AddComponentWith<ButtonFullscreenToggle>([&](ButtonFullscreenToggle& t) {
        t.on = Pic(e, art::DialogIconName("Windowed"));
        t.off = Pic(e, art::DialogIconName("Fullscreen"));
    });
    engine::Button& close = MakeRoundButton(e, "Close", art::DialogIconName("Close"),
                                            {panel.x / 2 - 0.2f, panel.y / 2 - 0.25f, -0.03f}, 92, "red", [] {}, &root);
    close.tapName = "close";

    PauseDialog& dialog = AddDialog<PauseDialog>(root, &frame.title, nullptr, [&](PauseDialog& d) {
        d.music = &music;
        d.sound = &sound;
    });
    buttons[0]->AddListener([&dialog] { dialog.ReplayClick(); });
    buttons[1]->AddListener([&dialog] { dialog.OnNoClick(); });
    buttons[2]->AddListener([&dialog] { dialog.OnYesClick(); });
    close.AddListener([&dialog] {
        if (!dialog.IsShowing()) return;
        dialog.CloseDialog();
        dialog.OnButtonCloseClick();
    });
    return root;
}

engine::GameObject& MakeQuitGameDialog(engine::Engine& e) {
    return MakeQuestion<QuitGameDialog>(e, "QuitGameDialog", "Quit", "Do you want to quit the game?", "Yes", "No");
}

// The extra parameter means this cannot go into the controller's table directly, as the
// one-argument builders can; it needs a lambda that supplies the address.
engine::GameObject& MakeRateDialog(engine::Engine& e, const std::string& storeAddress) {
    engine::GameObject& root =
        MakeQuestion<RateDialog>(e, "RateDialog", "Rate us", "Enjoying Chainpop?\nRate it in the store!", "Rate", "Later");
    root.GetComponent<RateDialog>()->storeAddress = storeAddress;
    return root;
}

// Title and message start empty and are filled in when the dialog is shown. Until a title is set,
// the ribbon stays hidden.
engine::GameObject& MakeYesNoDialog(engine::Engine& e) {
    return MakeQuestion<YesNoDialog>(e, "YesNoDialog", "", "", "Yes", "No");
}

engine::GameObject& MakeOkDialog(engine::Engine& e) {
    const glm::vec2 panel = PictureSize(art::size::kDialogPanelW, art::size::kDialogPanelWideH);
    Frame frame = MakeFrame(e, "OkDialog", art::pic::kDialogPanelWide, panel, kQuestionY, "");
    engine::TextRenderer& text = InkLabel(e, "Message", "", {0, kQuestionMessageY, -0.02f}, 36, frame.root);
    FitTexts(frame, &text, kMessageWidth);
    Answers answers = MakeAnswers(e, frame.root, kQuestionAnswersY, "OK", "");
    OkDialog& dialog = AddDialog<OkDialog>(frame.root, &frame.title, &text, [](OkDialog&) {});
    answers.yes->AddListener([&dialog] { dialog.OnOkClick(); });
    return frame.root;
}

namespace {

// The star row of the level-complete dialog: empty slots, and the earned stars popping in one after the other
// once the row's animation has been told how many ("one", "two", "three").
class StarRowLook : public engine::Component {
public:
    // Both times are in seconds. The gap is shorter than the pop, so neighbouring stars overlap:
    // the third starts at 0.56 and is fully grown at 0.91.
    static constexpr float POP_GAP = 0.28f;
    static constexpr float POP_TIME = 0.35f;
    engine::Ref<engine::Animator> anim;
    std::array<engine::Ref<engine::GameObject>, 3> stars;
    std::array<float, 3> sizes{};

    // Reads the count from the animator's state; in any other state it is 0 and all stars are
    // hidden. This component sits on the row and not on the stars, so it keeps running while they
    // are inactive.
    void LateUpdate() override {
        if (!anim) return;
        int earned = 0;
        if (anim->IsInState("One")) earned = 1;
        if (anim->IsInState("Two")) earned = 2;
        if (anim->IsInState("Three")) earned = 3;
        for (int i = 0; i < 3; ++i) {
            if (!stars[i]) continue;
            // Progress of star `i`, negative before its turn. At 0.4 s star 0 has 1.14 (done),
            // star 1 has 0.34 (growing) and star 2 has -0.46 (still hidden).
            const float t = (anim->StateTime() - POP_GAP * static_cast<float>(i)) / POP_TIME;
            const bool shown = i < earned && t > 0;
            stars[i]->SetActive(shown);
            if (!shown) continue;
            // OutBack swells past full size before settling. Once `t` reaches 1 the scale is held
            // at exactly 1, since the state's time keeps running after the pop.
            const float k = t >= 1 ? 1.0f : engine::ApplyEase(engine::Ease::OutBack, t);
            stars[i]->localScale = {k, k, 1};
        }
    }
};

// The score label's "animate": a short swell once the count has reached the score.
class ScorePulse : public engine::Component {
public:
    engine::Ref<engine::Animator> anim;
    void LateUpdate() override {
        if (!anim) return;
        // Half a sine wave over the state: scale 1 at the start, 1.25 halfway and back to about 1
        // at the end, so there is no jump on returning to idle.
        const float k = anim->IsInState("Animate") ? 1.0f + 0.25f * std::sin(anim->NormalizedTime() * 3.14159f) : 1.0f;
        gameObject().localScale = {k, k, 1};
    }
};

// The buttons below the band of the big banner, their captions clear of the panel's frame.
constexpr float kCompleteButtonsY = -1.75f;

// `tap` serves as the button's object name, its tap name and the start of its caption's name.
struct CaptionedButton {
    const char* tap;
    std::string_view icon;
    float x, diameter;
    const char* color;
    const char* caption;
};

// A row of round buttons (at most 150 UI units across) with their captions on one line below them, on `panel`;
// returns the buttons in the row's order.
std::vector<engine::Button*> MakeButtonRow(engine::Engine& e, engine::GameObject& panel, float y,
                                           std::initializer_list<CaptionedButton> row) {
    std::vector<engine::Button*> out;
    for (const CaptionedButton& b : row) {
        engine::Button& button = MakeRoundButton(e, b.tap, art::DialogIconName(b.icon), {b.x, y, -0.02f}, b.diameter,
                                                 b.color, [] {}, &panel);
        button.tapName = b.tap;
        InkLabel(e, std::string(b.tap) + "Caption", b.caption, {b.x, y - 0.95f, -0.02f}, 30, panel);
        out.push_back(&button);
    }
    return out;
}

}  // namespace

engine::GameObject& MakeCompleteDialog(engine::Engine& e, std::function<bool(int)> hasLevel) {
    const glm::vec2 panel = PictureSize(art::size::kDialogPanelW, art::size::kDialogPanelTallH);
    Frame frame = MakeFrame(e, "CompleteDialog", art::pic::kDialogPanelTall, panel, kTallY, "");

    // The won panel (its star row, then its buttons further down) and the lost panel.
    engine::GameObject& won = e.CreateObject("Complete", &frame.root);
    engine::GameObject& lost = e.CreateObject("Fail", &frame.root);

    // The star row, the middle star raised and larger.
    engine::GameObject& row = e.CreateObject("Stars", &won);
    // Stars, then the score on one line above the middle of the screen, which the big banner takes.
    row.localPosition = {0, 2.45f, -0.02f};
    auto& starsAnim = row.AddComponent<engine::Animator>();
    for (const char* state : {"One", "Two", "Three"}) starsAnim.AddState({state, 0.0f, ""});
    starsAnim.AddTransition({"Idle", "One", CompleteDialog::ONE_TRIGGER, "", true});
    starsAnim.AddTransition({"Idle", "Two", CompleteDialog::TWO_TRIGGER, "", true});
    starsAnim.AddTransition({"Idle", "Three", CompleteDialog::THREE_TRIGGER, "", true});
    std::array<engine::Ref<engine::GameObject>, 3> stars;
    for (int i = 0; i < 3; ++i) {
        const float size = i == 1 ? 1.45f : 1.15f;
        const glm::vec3 at{(static_cast<float>(i) - 1) * 1.45f, i == 1 ? 0.22f : 0.0f, 0};
        Sprite(e, "Slot" + std::to_string(i), art::pic::kStarEmpty, {size, size}, at, row, 1);
        stars[i] = &Sprite(e, "Star" + std::to_string(i), art::pic::kStarFull, {size, size},
                           at + glm::vec3{0, 0, -0.005f}, row, 2);
        stars[i]->SetActive(false);
    }
    row.AddComponentWith<StarRowLook>([&](StarRowLook& l) {
        l.anim = &starsAnim;
        l.stars = stars;
    });

    InkLabel(e, "ScoreCaption", "Score", {-1.3f, 1.3f, -0.02f}, 32, frame.root);
    engine::TextRenderer& scoreText = InkLabel(e, "Score", "0", {0.55f, 1.3f, -0.02f}, 60, frame.root);
    scoreText.bold = true;
    auto& scoreAnim = scoreText.gameObject().AddComponent<engine::Animator>();
    scoreAnim.AddState({"Animate", 0.4f, "Idle"});
    scoreAnim.AddTransition({"Idle", "Animate", CompleteDialog::ANIMATE_TRIGGER, "", true});
    scoreText.gameObject().AddComponentWith<ScorePulse>([&](ScorePulse& p) { p.anim = &scoreAnim; });

    // The won panel: play the next level, this one again, or go to the map.
    const std::vector<engine::Button*> wonButtons =
        MakeButtonRow(e, won, kCompleteButtonsY,
                      {{"replay", "Replay", -1.75f, 116, "orange", "Replay"},
                       {"map", "Map", 0.0f, 116, "blue", "Map"},
                       {"next", "Next", 1.75f, 150, "green", "Next"}});
    // The lost panel: an empty heart where the stars would be, then try again or go to the map.
    Sprite(e, "BrokenHeart", art::pic::kHeartEmpty, {1.3f, 1.3f}, {0, 2.5f, -0.03f}, lost, 3);
    const std::vector<engine::Button*> lostButtons =
        MakeButtonRow(e, lost, kCompleteButtonsY,
                      {{"replay", "Replay", -1.0f, 150, "green", "Try again"}, {"map", "Map", 1.0f, 116, "blue", "Map"}});
    for (engine::Button* b : {wonButtons[0], lostButtons[0]})
        b->gameObject().AddComponentWith<ButtonReplay>([](ButtonReplay& r) { r.useScreenFader = true; });
    for (engine::Button* b : {wonButtons[1], lostButtons[1]})
        b->gameObject().AddComponentWith<ButtonGotoScene>([](ButtonGotoScene& g) { g.sceneIndex = kMap; });
    wonButtons[2]->gameObject().AddComponentWith<ButtonNextLevel>(
        [&](ButtonNextLevel& n) { n.hasLevel = std::move(hasLevel); });

    AddDialog<CompleteDialog>(frame.root, &frame.title, nullptr, [&](CompleteDialog& d) {
        d.dialogType = DialogType::Complete;
        d.starsAnim = &starsAnim;
        d.scoreAnim = &scoreAnim;
        d.scoreText = &scoreText;
        d.complete = &won;
        d.fail = &lost;
    });
    return frame.root;
}

}  // namespace scenes
