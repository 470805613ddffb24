/*
 * Makes the basic controls the scenes share: backdrop, label, buttons and slider. Each maker
 * creates one object, hangs the parts on it as components or children, and returns the object or
 * its main component for the caller to adjust. Positions are in world units, while sizes,
 * diameters and text heights arrive in UI units and are divided by kUi here. Two small components
 * keep pictures in step with input: they read the button or slider in LateUpdate and write the
 * result to the renderers, so no listener is needed for the look.
 */
#include "scenes/widgets.h"

#include <algorithm>

#include "art/pictures.h"
#include "engine/engine.h"
#include "engine/renderers.h"
#include "engine/screen_fit.h"
#include "engine/ui.h"

namespace scenes {
namespace {
constexpr float kUi = engine::kUiUnitsPerWorld;

// Shows the pressed picture while the button is held.
class PressedLook : public engine::Component {
public:
    engine::PictureId normal = engine::kNoPicture;
    engine::PictureId pressed = engine::kNoPicture;
    // Sets the picture on every late update, so a picture put on the sprite from outside is
    // replaced here; change normal or pressed instead. The components are looked up at that time,
    // which lets MakeButton add this look before the sprite and the button.
    void LateUpdate() override {
        auto* button = GetComponent<engine::Button>();
        auto* sprite = GetComponent<engine::SpriteRenderer>();
        if (!button || !sprite) return;
        // Without a pressed picture the normal one stays while the button is held.
        sprite->picture = (button->IsHeld() && pressed != engine::kNoPicture) ? pressed : normal;
    }
};
}  // namespace

engine::GameObject& MakeBackdrop(engine::Engine& engine, std::string_view style) {
    engine::GameObject& o = engine.CreateObject("Backdrop");
    // A large z puts the picture far behind the rest, since smaller values are nearer.
    o.localPosition = {0, 0, 100};
    const engine::PictureId pic = engine.Pictures().Find(art::BackdropPictureName(style));
    o.AddComponent<engine::SpriteRenderer>(pic, glm::vec2{art::size::kBackdropWorldW, art::size::kBackdropWorldH});
    o.AddComponent<engine::ScreenFit>();  // a screen beyond the shapes the picture was painted for
    return o;
}

engine::GameObject& MakeLabel(engine::Engine& engine, std::string name, std::string text, glm::vec3 pos,
                              float lineHeight, engine::Color color, engine::GameObject* parent) {
    engine::GameObject& o = engine.CreateObject(std::move(name), parent);
    o.localPosition = pos;
    // Only the text height is converted; pos is already in world units.
    auto& t = o.AddComponent<engine::TextRenderer>(std::move(text), lineHeight / kUi, color);
    t.bold = true;
    t.outline = engine::Color::Rgb(0x2a1a3a, 0.9f);
    return o;
}

engine::Button& MakeButton(engine::Engine& engine, std::string name, std::string caption, glm::vec3 pos,
                           glm::vec2 size, std::string_view color, std::function<void()> onClick,
                           engine::GameObject* parent) {
    engine::GameObject& o = engine.CreateObject(std::move(name), parent);
    o.localPosition = pos;
    const glm::vec2 world = size / kUi;
    // The look comes first because the sprite below starts with its normal picture.
    auto& look = o.AddComponent<PressedLook>();
    look.normal = engine.Pictures().Find(art::ButtonPictureName(color, false));
    look.pressed = engine.Pictures().Find(art::ButtonPictureName(color, true));
    o.AddComponent<engine::SpriteRenderer>(look.normal, world);
    auto& button = o.AddComponent<engine::Button>();
    // The press area is exactly the size of the picture.
    button.size = world;
    button.AddListener(std::move(onClick));
    // An empty caption adds no label child, which leaves the face free for a caller's own icon or
    // text.
    if (!caption.empty()) {
        engine::GameObject& label = MakeLabel(engine, "Caption", std::move(caption), {0, 0.02f, -0.01f},
                                              size.y * 0.42f, engine::kWhite, &o);
        label.GetComponent<engine::TextRenderer>()->order = 1;
    }
    return button;
}

engine::Button& MakeRoundButton(engine::Engine& engine, std::string name, std::string_view icon, glm::vec3 pos,
                                float diameter, std::string_view color, std::function<void()> onClick,
                                engine::GameObject* parent, float iconShare) {
    engine::GameObject& o = engine.CreateObject(std::move(name), parent);
    o.localPosition = pos;
    const glm::vec2 world{diameter / kUi, diameter / kUi};
    auto& look = o.AddComponent<PressedLook>();
    look.normal = engine.Pictures().Find(art::RoundButtonPictureName(color, false));
    look.pressed = engine.Pictures().Find(art::RoundButtonPictureName(color, true));
    o.AddComponent<engine::SpriteRenderer>(look.normal, world);
    auto& button = o.AddComponent<engine::Button>();
    button.size = world;
    button.AddListener(std::move(onClick));
    engine::GameObject& glyph = engine.CreateObject("Icon", &o);
    // The face sits above the picture's centre (the lower rim is the button's thickness).
    glyph.localPosition = {0, world.y * 0.05f, -0.01f};
    // The icon's size is a share of the whole diameter: 104 with a share of 0.56 gives an icon of
    // about 58 UI units.
    auto& sprite = glyph.AddComponent<engine::SpriteRenderer>(engine.Pictures().Find(icon), world * iconShare);
    sprite.order = 1;
    return button;
}

engine::GameObject& MakeToggleButton(engine::Engine& engine, std::string name, std::string_view icon, glm::vec3 pos,
                                     float diameter, std::string_view color, engine::GameObject* parent) {
    engine::GameObject& o = engine.CreateObject(std::move(name), parent);
    o.localPosition = pos;
    const glm::vec2 world{diameter / kUi, diameter / kUi};
    // The face is the child and the icon is the root's own sprite, so a caller can swap the icon
    // through the returned object. The face's positive z puts it behind the icon.
    engine::GameObject& face = engine.CreateObject("Face", &o);
    // The icon sits on the face, which is drawn above the picture's centre.
    face.localPosition = {0, -world.y * 0.05f, 0.005f};
    face.AddComponent<engine::SpriteRenderer>(engine.Pictures().Find(art::RoundButtonPictureName(color, false)), world)
        .order = 0;
    o.AddComponent<engine::SpriteRenderer>(engine.Pictures().Find(icon), world * 0.6f).order = 1;
    // No listener is added here; the caller gets the button from the returned object and adds one.
    o.AddComponent<engine::Button>().size = world;
    return o;
}

namespace {

// Shows its slider's value: the filled part of the groove grows from the left, the knob sits at its end.
class SliderLook : public engine::Component {
public:
    engine::Ref<engine::Slider> slider;
    engine::Ref<engine::PanelRenderer> fill;
    engine::Ref<engine::GameObject> knob;
    float width = 1;
    void LateUpdate() override {
        if (!slider) return;
        // With a width of 2 and a value of 0.25 this is 0.5: the fill's centre goes to -1 + 0.25 =
        // -0.75 and the knob to -0.5.
        const float w = width * slider->value;
        if (fill) {
            // The fill never gets narrower than it is high, so its round ends keep their shape. At
            // value 0 a short stub remains at the left end.
            fill->size.x = std::max(w, fill->size.y);
            // A panel is centred on its object, so the object moves by half the fill's width to
            // hold the left edge at the groove's start.
            fill->gameObject().localPosition.x = -width / 2 + fill->size.x / 2;
        }
        if (knob) knob->localPosition.x = -width / 2 + w;
    }
};

}  // namespace

engine::Slider& MakeSlider(engine::Engine& engine, std::string name, glm::vec3 pos, float width, float value,
                           std::function<void(float)> onChange, engine::GameObject* parent) {
    constexpr float kGroove = 0.2f, kKnob = 0.56f;
    const float w = width / kUi;
    engine::GameObject& o = engine.CreateObject(std::move(name), parent);
    o.localPosition = pos;
    auto& groove = o.AddComponent<engine::PanelRenderer>(glm::vec2{w, kGroove}, engine::Color::Rgb(0x2A1F55), kGroove / 2);
    groove.border = engine::Color::Rgb(0x8E80D8);
    groove.borderWidth = 0.02f;
    engine::GameObject& fillObject = engine.CreateObject("Fill", &o);
    fillObject.localPosition = {0, 0, -0.005f};
    // Starts at full width; SliderLook brings it to the real value at its first late update.
    auto& fill = fillObject.AddComponent<engine::PanelRenderer>(glm::vec2{w, kGroove - 0.04f},
                                                                engine::Color::Rgb(0x6FD16A), (kGroove - 0.04f) / 2);
    fill.order = 1;
    engine::GameObject& knob = engine.CreateObject("Knob", &o);
    knob.localPosition = {0, 0, -0.01f};
    knob.AddComponent<engine::SpriteRenderer>(engine.Pictures().Find(art::RoundButtonPictureName("green", false)),
                                              glm::vec2{kKnob, kKnob})
        .order = 2;
    auto& slider = o.AddComponent<engine::Slider>();
    slider.size = {w + kKnob, kKnob};  // the knob can be caught at either end
    // The track is the groove without the extra knob width. It must equal the width given to
    // SliderLook, or the knob would drift away from the finger.
    slider.trackWidth = w;
    // A start value outside the range is pulled in, so 1.4 becomes 1 and the knob begins on the
    // groove.
    slider.value = std::clamp(value, 0.0f, 1.0f);
    slider.onValueChanged = std::move(onChange);
    // Added last, because it refers to the slider, the fill and the knob made above.
    o.AddComponentWith<SliderLook>([&](SliderLook& l) {
        l.slider = &slider;
        l.fill = &fill;
        l.knob = &knob;
        l.width = w;
    });
    return slider;
}

}  // namespace scenes
