// The strike point and its level object "Strike".
#include "hazards/strike.h"

#include <algorithm>
#include <cmath>

#include "art/pictures.h"
#include "engine/clock.h"
#include "engine/contacts.h"
#include "engine/engine.h"
#include "engine/json_read.h"
#include "engine/renderers.h"
#include "engine/templates.h"

void TagStrike::Start() { StartSequence(Strike()); }

// The subtraction is done in double and only the small difference becomes a float, so a long
// running time costs no precision. Once nextAt_ has passed, as it has while the bolt shows, the
// result is held at 0.
float TagStrike::UntilStrike() const { return std::max(0.0f, static_cast<float>(nextAt_ - Time().time)); }

// Loops for as long as the component's sequence runs. The strike time comes on top of the
// interval: with `every` at 5, bolts appear about 5, 10.25 and 15.5 seconds after the start.
engine::Sequence TagStrike::Strike() {
    for (;;) {
        // Set before the wait, so that UntilStrike can count down through the whole interval for
        // the ring.
        nextAt_ = Time().time + every;
        co_await engine::WaitSeconds{static_cast<double>(every)};
        if (bolt) bolt->SetActive(true);
        co_await engine::WaitSeconds{static_cast<double>(STRIKE_TIME)};
        if (bolt) bolt->SetActive(false);
    }
}

namespace {

engine::Color TagColor(std::string_view tag) {
    if (tag == "xoabang") return engine::Color::Rgb(0x7ae8ff);
    if (tag == "bua") return engine::Color::Rgb(0xffa040);
    if (tag == "thunder") return engine::Color::Rgb(0xbfe8ff);
    return engine::Color::Rgb(0xc07aff);  // the recolouring bolts
}

// The ring on the spot, pulsing faster and brighter as the bolt nears; the bolt's flash while it strikes.
class StrikeLook : public engine::Component {
public:
    engine::Ref<TagStrike> strike;
    engine::Ref<engine::SpriteRenderer> ring;
    engine::Ref<engine::SpriteRenderer> flash;
    void LateUpdate() override {
        if (!strike || !ring) return;
        const bool striking = strike->bolt && strike->bolt->activeSelf();
        if (flash) flash->SetEnabled(striking);
        // Stays 0 until 1.5 seconds before the bolt, then climbs to 1. With 0.75 seconds left it
        // is 0.5: the pulse runs at rate 9 instead of 3, and alpha swings between 0.25 and 0.5. At
        // 0 the ring holds a steady 0.25.
        const float soon = 1.0f - std::clamp(strike->UntilStrike() / 1.5f, 0.0f, 1.0f);
        const float t = static_cast<float>(Time().time);
        const float pulse = 0.5f + 0.5f * std::sin(t * (3.0f + 12.0f * soon));
        ring->color.a = striking ? 1.0f : 0.25f + 0.5f * soon * pulse;
        // 40 degrees a second, one turn in 9 seconds; fmod keeps the angle below a full turn.
        ring->gameObject().SetAngleZ(std::fmod(t * 40.0f, 360.0f));
    }
};

struct StrikeFields {
    std::string tag{"thunder1"};
    float every = 5.0f;
    float radius = 0.3f;
};

void ReadJson(engine::JsonReader& reader, StrikeFields& fields) {
    reader.Read("tag", fields.tag);
    reader.Read("every", fields.every);
    reader.Read("radius", fields.radius);
    // TAGS decides what is accepted, but the message below spells the eight names out by hand, so
    // a new tag has to be added in both places.
    const bool known = std::find(TagStrike::TAGS.begin(), TagStrike::TAGS.end(), fields.tag) != TagStrike::TAGS.end();
    reader.Check(known, "tag",
                 "one of \"thunder\", \"thunder1\", \"thunder2\", \"thunder3\", \"thunder4\", \"thunder5\", \"xoabang\", \"bua\"");
    reader.Check(fields.every >= 0.5f && fields.every <= 3600.0f, "every", "seconds from 0.5 to 3600");
    reader.Check(fields.radius >= 0.1f && fields.radius <= 2.0f, "radius", "a radius from 0.1 to 2 (world units)");
}

engine::GameObject& MakeStrike(engine::Engine& e, glm::vec3 at, const StrikeFields& fields) {
    engine::GameObject& o = e.CreateObject("Strike");
    o.SetPosition(at);
    const engine::Color color = TagColor(fields.tag);
    // The picture is 1.2 times as wide as the trigger circle, but never under 0.6: radius 0.3
    // gives 0.72, while radius 0.1 would give 0.24 and is raised to 0.6.
    const float size = std::max(0.6f, fields.radius * 2.4f);
    engine::GameObject& mark = e.CreateObject("Ring", &o);
    mark.localPosition.z = -0.3f;
    auto& ring = mark.AddComponent<engine::SpriteRenderer>(e.Pictures().Find(art::pic::kRing), glm::vec2{size, size}, color);
    engine::GameObject& bolt = e.CreateObject("Bolt", &o);
    // The tag, collider and flash all sit on the bolt, so switching that one object on and off
    // controls them together.
    bolt.tag = fields.tag;
    bolt.localPosition.z = -0.4f;
    bolt.AddComponent<engine::CircleCollider>(fields.radius);
    auto& flash = bolt.AddComponent<engine::SpriteRenderer>(e.Pictures().Find(art::pic::kBurst), glm::vec2{size, size}, color);
    bolt.SetActive(false);  // there only while it strikes
    // Both scripts go on the root, which stays active while the bolt is switched off.
    auto& strike = o.AddComponentWith<TagStrike>([&](TagStrike& s) {
        s.tag = fields.tag;
        s.every = fields.every;
        s.bolt = &bolt;
    });
    o.AddComponentWith<StrikeLook>([&](StrikeLook& l) {
        l.strike = &strike;
        l.ring = &ring;
        l.flash = &flash;
    });
    return o;
}

const engine::TemplateRegistration kStrike{"Strike", MakeStrike};

}  // namespace
