// The ruby pickup and its level object "RubyIncrease": a ruby in a gold ring that spins slowly and bursts
// into "+N" when a ball touches it.
#include "hazards/ruby_increase.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "art/pictures.h"
#include "engine/clock.h"
#include "engine/engine.h"
#include "engine/json_read.h"
#include "engine/random.h"
#include "engine/renderers.h"
#include "engine/templates.h"
#include "progress/currency_ballance.h"
#include "progress/currency_controller.h"

void RubyIncrease::Awake() { JoinBoard(this); }

void RubyIncrease::Start() {
    if (skeletoAnimation) skeletoAnimation->SetAnimation(TRACK, std::string(IDLE), true);
}

void RubyIncrease::OnTriggerEnter(engine::Collider& other) {
    // Only a "Sphere" contact below the credit cap pays out. The label refresh further down sits
    // outside this test, so it runs for a contact of any tag and also once the cap is reached.
    if (other.gameObject().tag == "Sphere" && credits_ < MOST_CREDITS) {
        ++credits_;
        flag = !flag;
        // The range must stay within 1 to MOST_RUBIES, because MakeRuby gives durations to just
        // those burst names.
        x = Rand().RangeInclusive(1, MOST_RUBIES);
        CurrencyController::CreditBalance(x);
        // The track name carries the amount: x = 3 plays "bomb3" once, and RubyLook cuts the 3
        // back out of the name for its "+3". Changing the form of the name here means changing it
        // in MakeRuby and RubyLook too.
        if (skeletoAnimation) skeletoAnimation->SetAnimation(TRACK, std::string(BURST) + std::to_string(x), false);
        engine().Destroy(gameObject(), REMOVE_DELAY);
    }
    if (CurrencyBallance* label = CurrencyBallance::instance) {
        label->OnBalanceChanged();
        label->UpdateBalance();
    }
}

namespace {

// Draws the pickup's track: idle, a slow turn and bob; "bombN", the ruby swells and fades as "+N" rises.
class RubyLook : public engine::Component {
public:
    engine::Ref<engine::SkeletonAnimation> skeleton;
    engine::Ref<engine::SpriteRenderer> ruby;
    engine::Ref<engine::SpriteRenderer> burst;
    engine::Ref<engine::TextRenderer> gain;
    // Nothing tells this component that a pickup happened. It reads the current track name and
    // time each time it runs and poses the pictures from those alone, so OnTriggerEnter only has
    // to switch the animation.
    void LateUpdate() override {
        if (!skeleton || !ruby) return;
        const std::string& name = skeleton->Current(RubyIncrease::TRACK);
        const float t = std::max(0.0f, skeleton->TrackTime(RubyIncrease::TRACK));
        // A prefix test: rfind may match only at position 0, so "bomb3" counts as bursting and
        // "idle" does not.
        const bool bursting = name.rfind(RubyIncrease::BURST, 0) == 0;
        if (!bursting) {
            ruby->gameObject().localPosition.y = 0.05f * std::sin(t * 2.5f);
            ruby->gameObject().SetAngleZ(6.0f * std::sin(t * 1.3f));
            return;
        }
        // u is the burst's progress. At t = 0.1 of the 0.2 seconds u is 0.5, so the ruby is at
        // scale 1.25 and half faded, while the flash is at scale 1.0 with alpha 0.65. At u = 1 the
        // ruby is fully transparent, just as the delayed Destroy falls due.
        const float u = std::clamp(t / RubyIncrease::REMOVE_DELAY, 0.0f, 1.0f);
        const float s = 1.0f + 0.5f * u;
        ruby->gameObject().localScale = {s, s, 1.0f};
        ruby->color.a = 1.0f - u;
        if (burst) {
            burst->SetEnabled(true);
            burst->gameObject().localScale = glm::vec3(0.5f + u) * glm::vec3(1, 1, 1);
            burst->color.a = 1.0f - u * 0.7f;
        }
        if (gain) {
            gain->SetEnabled(true);
            gain->text = "+" + name.substr(RubyIncrease::BURST.size());
            gain->gameObject().localPosition.y = 0.3f + 0.5f * u;
        }
    }
};

// The pickup has no settings, so its reader takes nothing from the level.
struct RubyFields {};
void ReadJson(engine::JsonReader&, RubyFields&) {}

constexpr float kSize = 0.8f;
// A little less than half of kSize (0.4), so the touch circle lies inside the picture's square.
constexpr float kRadius = 0.34f;

engine::GameObject& MakeRuby(engine::Engine& e, glm::vec3 at, const RubyFields&) {
    engine::GameObject& o = e.CreateObject("RubyIncrease");
    o.SetPosition(at);
    o.AddComponent<engine::CircleCollider>(kRadius);
    auto& skeleton = o.AddComponentWith<engine::SkeletonAnimation>([](engine::SkeletonAnimation& s) {
        s.durations[std::string(RubyIncrease::IDLE)] = 4.0f;
        // Covers each name OnTriggerEnter can build, and follows MOST_RUBIES if that changes.
        for (int n = 1; n <= RubyIncrease::MOST_RUBIES; ++n)
            s.durations[std::string(RubyIncrease::BURST) + std::to_string(n)] = RubyIncrease::REMOVE_DELAY;
    });
    engine::GameObject& picture = e.CreateObject("Ruby", &o);
    auto& ruby = picture.AddComponent<engine::SpriteRenderer>(e.Pictures().Find(art::pic::kRubyPickup),
                                                              glm::vec2{kSize, kSize});
    engine::GameObject& flash = e.CreateObject("Burst", &o);
    flash.localPosition.z = -0.01f;
    auto& burst = flash.AddComponent<engine::SpriteRenderer>(e.Pictures().Find(art::pic::kBurst), glm::vec2{kSize, kSize},
                                                             engine::Color::Rgb(0xff5c8a));
    // The flash and the "+N" text start disabled; RubyLook enables them when it first sees a burst
    // track.
    burst.SetEnabled(false);
    engine::GameObject& label = e.CreateObject("Gain", &o);
    label.localPosition.z = -0.02f;
    auto& gain = label.AddComponent<engine::TextRenderer>("", 0.4f, engine::Color::Rgb(0xffe066));
    gain.bold = true;
    gain.outline = engine::Color::Rgb(0x4a0320, 0.9f);
    gain.SetEnabled(false);
    o.AddComponentWith<RubyIncrease>([&](RubyIncrease& r) { r.skeletoAnimation = &skeleton; });
    o.AddComponentWith<RubyLook>([&](RubyLook& l) {
        l.skeleton = &skeleton;
        l.ruby = &ruby;
        l.burst = &burst;
        l.gain = &gain;
    });
    return o;
}

// With 10 pickups, 2 credits each and 4 rubies a credit, a level pays out at most 80 rubies this
// way.
const engine::TemplateRegistration kRubyIncrease{"RubyIncrease", MakeRuby, RubyIncrease::MOST_PER_LEVEL};

}  // namespace
