#include "scenes/dialog_templates.h"

#include <algorithm>

#include "art/dialog_pictures.h"
#include "art/draw_layers.h"
#include "art/pictures.h"
#include "engine/animation.h"
#include "engine/engine.h"
#include "engine/renderers.h"
#include "engine/ui.h"
#include "scenes/widgets.h"
#include "shell/canvas_refiner.h"
#include "shell/dialog_look.h"
#include "shell/dialog_overlay.h"
#include "shell/ok_dialog.h"
#include "shell/pause_dialog.h"
#include "shell/quit_game_dialog.h"
#include "shell/rate_dialog.h"
#include "shell/toggle_buttons.h"

namespace scenes {
namespace {

constexpr float kUi = engine::kUiUnitsPerWorld;
constexpr engine::Color kInk = engine::Color::Rgb(0x3E2F86);  // text on the light panel face
constexpr float kMessageWidth = 4.7f;  // inside the wide panel's face, with a margin

// One pixel of a dialog picture is one UI unit.
glm::vec2 PictureSize(int width, int height) { return glm::vec2(width, height) / kUi; }

engine::PictureId Pic(engine::Engine& e, std::string_view name) { return e.Pictures().Find(name); }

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

    void LateUpdate() override {
        if (title && ribbon) ribbon->SetEnabled(!title->text.empty());
        if (!message || maxWidth <= 0) return;
        float widest = 0;
        for (size_t start = 0; start <= message->text.size();) {
            const size_t end = std::min(message->text.find('\n', start), message->text.size());
            widest = std::max(widest, engine().Text().Width(message->text.substr(start, end - start), messageHeight,
                                                            message->bold));
            start = end + 1;
        }
        message->lineHeight = widest > maxWidth ? messageHeight * maxWidth / widest : messageHeight;
    }
};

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
    const float ribbonY = panelSize.y / 2 - 0.3f;
    engine::GameObject& ribbon = Sprite(e, "Ribbon", art::pic::kDialogRibbon,
                                        PictureSize(art::size::kDialogRibbonW, art::size::kDialogRibbonH),
                                        {0, ribbonY, -0.01f}, root, 1);
    auto& label = *MakeLabel(e, "Title", std::move(title), {0, ribbonY + 0.08f, -0.02f}, 56, engine::kWhite, &root)
                       .GetComponent<engine::TextRenderer>();
    label.order = 2;
    return {root, label, *ribbon.GetComponent<engine::SpriteRenderer>()};
}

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
    engine::Animator& anim = DialogLook::AddAnimator(root, DialogLook::SHOW_SECONDS, DialogLook::HIDE_SECONDS);
    D& dialog = root.AddComponentWith<D>([&](D& d) {
        d.anim = &anim;
        d.hidingAnimation = DialogLook::HIDE_SECONDS;
        d.title = title;
        d.message = message;
        init(d);
    });
    root.AddComponent<DialogLook>();
    return dialog;
}

// A round toggle: the on/off icon on its own sprite (which the toggle switches), the button face behind it.
template <class Toggle>
Toggle& MakeToggle(engine::Engine& e, std::string name, std::string_view onIcon, std::string_view offIcon,
                   glm::vec3 pos, float diameter, std::string_view color, engine::GameObject& parent) {
    engine::GameObject& o = e.CreateObject(std::move(name), &parent);
    o.localPosition = pos;
    const glm::vec2 world{diameter / kUi, diameter / kUi};
    engine::GameObject& face = Sprite(e, "Face", art::RoundButtonPictureName(color, false), world, {0, 0, 0.005f}, o);
    face.GetComponent<engine::SpriteRenderer>()->order = 0;
    o.AddComponent<engine::SpriteRenderer>(Pic(e, onIcon), world * 0.6f).order = 1;
    o.AddComponent<engine::Button>().size = world;
    // The icon sits on the face, which is drawn above the picture's centre.
    face.localPosition.y = -world.y * 0.05f;
    return o.AddComponentWith<Toggle>([&](Toggle& t) {
        t.on = Pic(e, onIcon);
        t.off = Pic(e, offIcon);
    });
}

// A question's two answer buttons, or a message's one.
struct Answers {
    engine::Button* yes = nullptr;
    engine::Button* no = nullptr;
};

Answers MakeAnswers(engine::Engine& e, engine::GameObject& root, float y, std::string yes, std::string no) {
    Answers a;
    const glm::vec2 size{230, 92};
    if (no.empty()) {
        a.yes = &MakeButton(e, "Ok", std::move(yes), {0, y, -0.02f}, size, "green", [] {}, &root);
        return a;
    }
    a.yes = &MakeButton(e, "Yes", std::move(yes), {-1.3f, y, -0.02f}, size, "green", [] {}, &root);
    a.no = &MakeButton(e, "No", std::move(no), {1.3f, y, -0.02f}, size, "red", [] {}, &root);
    return a;
}

// A question on the wide panel: the title on the ribbon, the message, and yes / no.
template <class D>
engine::GameObject& MakeQuestion(engine::Engine& e, std::string name, std::string title, std::string message,
                                 std::string yes, std::string no) {
    const glm::vec2 panel = PictureSize(art::size::kDialogPanelW, art::size::kDialogPanelWideH);
    Frame frame = MakeFrame(e, std::move(name), art::pic::kDialogPanelWide, panel, 0.4f, std::move(title));
    engine::TextRenderer& text = InkLabel(e, "Message", std::move(message), {0, 0.3f, -0.02f}, 36, frame.root);
    FitTexts(frame, &text, kMessageWidth);
    Answers answers = MakeAnswers(e, frame.root, -1.05f, std::move(yes), std::move(no));
    D& dialog = AddDialog<D>(frame.root, &frame.title, &text, [](D&) {});
    answers.yes->AddListener([&dialog] { dialog.OnYesClick(); });
    answers.no->AddListener([&dialog] { dialog.OnNoClick(); });
    return frame.root;
}

}  // namespace

DialogController& MakeDialogController(engine::Engine& e, std::array<DialogController::Template, kDialogTypeCount> table) {
    engine::GameObject& overlay = e.CreateObject("DialogOverlay");
    overlay.localPosition = {0, 0, art::layer::kDialogOverlay};
    // The whole screen, whatever its shape, kept so by the refiner.
    const glm::vec2 screen = e.VisibleWorld().Size();
    overlay.AddComponent<engine::SpriteRenderer>(Pic(e, art::pic::kDialogOverlay), screen);
    auto& blocker = overlay.AddComponent<engine::UiElement>();
    blocker.size = screen;
    blocker.interactable = false;
    overlay.AddComponent<DialogOverlay>();
    overlay.AddComponentWith<CanvasRefiner>([](CanvasRefiner& r) { r.isFullScreen = true; });
    return e.CreateObject("DialogController").AddComponentWith<DialogController>([&](DialogController& c) {
        c.baseDialogs = std::move(table);
    });
}

engine::GameObject& MakePauseDialog(engine::Engine& e) {
    const glm::vec2 panel = PictureSize(art::size::kDialogPanelW, art::size::kDialogPanelTallH);
    Frame frame = MakeFrame(e, "PauseDialog", art::pic::kDialogPanelTall, panel, 0.2f, "Paused");
    engine::GameObject& root = frame.root;

    struct Row {
        const char* name;
        std::string_view icon;
        float x, y, diameter;
        const char* color;
        const char* caption;
    };
    const Row rows[] = {
        {"Replay", "Replay", -1.8f, 0.95f, 132, "orange", "Replay"},
        {"Resume", "Resume", 0.0f, 1.05f, 172, "green", "Resume"},
        {"Map", "Map", 1.8f, 0.95f, 132, "blue", "Map"},
    };
    engine::Button* buttons[3] = {};
    for (int i = 0; i < 3; ++i) {
        const Row& r = rows[i];
        buttons[i] = &MakeRoundButton(e, r.name, art::DialogIconName(r.icon), {r.x, r.y, -0.02f}, r.diameter, r.color,
                                      [] {}, &root);
        InkLabel(e, std::string(r.name) + "Caption", r.caption, {r.x, -0.12f, -0.02f}, 32, root);
    }
    engine::GameObject& rule = e.CreateObject("Rule", &root);
    rule.localPosition = {0, -0.72f, -0.01f};
    rule.AddComponent<engine::PanelRenderer>(glm::vec2{4.4f, 0.05f}, engine::Color::Rgb(0xB9AEE6), 0.025f).order = 1;

    auto& music = MakeToggle<ButtonMusicToggle>(e, "Music", art::DialogIconName("MusicOn"),
                                                art::DialogIconName("MusicOff"), {-1.0f, -1.65f, -0.02f}, 116,
                                                "purple", root);
    auto& sound = MakeToggle<ButtonSoundToggle>(e, "Sound", art::DialogIconName("SoundOn"),
                                                art::DialogIconName("SoundOff"), {1.0f, -1.65f, -0.02f}, 116,
                                                "purple", root);
    InkLabel(e, "MusicCaption", "Music", {-1.0f, -2.5f, -0.02f}, 30, root);
    InkLabel(e, "SoundCaption", "Sound", {1.0f, -2.5f, -0.02f}, 30, root);
    engine::Button& close = MakeRoundButton(e, "Close", art::DialogIconName("Close"),
                                            {panel.x / 2 - 0.2f, panel.y / 2 - 0.25f, -0.03f}, 92, "red", [] {}, &root);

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

engine::GameObject& MakeRateDialog(engine::Engine& e, const std::string& storeAddress) {
    engine::GameObject& root =
        MakeQuestion<RateDialog>(e, "RateDialog", "Rate us", "Enjoying Chainpop?\nRate it in the store!", "Rate", "Later");
    root.GetComponent<RateDialog>()->storeAddress = storeAddress;
    return root;
}

engine::GameObject& MakeYesNoDialog(engine::Engine& e) {
    return MakeQuestion<YesNoDialog>(e, "YesNoDialog", "", "", "Yes", "No");
}

engine::GameObject& MakeOkDialog(engine::Engine& e) {
    const glm::vec2 panel = PictureSize(art::size::kDialogPanelW, art::size::kDialogPanelWideH);
    Frame frame = MakeFrame(e, "OkDialog", art::pic::kDialogPanelWide, panel, 0.4f, "");
    engine::TextRenderer& text = InkLabel(e, "Message", "", {0, 0.3f, -0.02f}, 36, frame.root);
    FitTexts(frame, &text, kMessageWidth);
    Answers answers = MakeAnswers(e, frame.root, -1.05f, "OK", "");
    OkDialog& dialog = AddDialog<OkDialog>(frame.root, &frame.title, &text, [](OkDialog&) {});
    answers.yes->AddListener([&dialog] { dialog.OnOkClick(); });
    return frame.root;
}

}  // namespace scenes
