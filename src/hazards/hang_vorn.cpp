// The hole's danger display and the templates "Hole" (the hole of a path, with its display) and "SmokeHole"
// (the smoke over an endangered hole).
#include "hazards/hang_vorn.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "art/obstacle_pictures.h"
#include "art/pictures.h"
#include "chain/board.h"
#include "chain/path_view.h"
#include "chain/sphere_controller.h"
#include "chain/template_names.h"
#include "engine/clock.h"
#include "engine/engine.h"
#include "engine/random.h"
#include "engine/templates.h"
#include "shell/sound.h"

// Turns the distance between a chain's front ball and the hole into a picture, a warning sound and
// smoke. Update looks up the chain whose path ends at this object, reads its distance and lets
// EntryFor choose the look. Crossing SMOKE_FROM then makes or removes the smoke; while smokeHole
// is held, neither sound nor smoke is made again. The templates at the end build the objects, and
// MakeHole hands MakeSmokeHole to the component as its smoke maker.
int hangVorn::EntryFor(float d) {
    if (d >= 10.0f) return 0;
    if (d > 9.5f) return 1;
    if (d > 9.0f) return 2;
    if (d > 8.0f) return 3;  // entry 4 is never shown
    if (d <= 1.0f) return 20;  // nor 19
    // From 8 down to 1, one look per half unit: (7.5, 8] is 5 ... (1, 1.5] is 18.
    const int halves = static_cast<int>(std::ceil(d * 2.0f));  // 16 for (7.5, 8], 3 for (1, 1.5]
    // For example, 7.3 gives ceil(14.6) = 15 and look 6, while 8 gives 16 and look 5. An exact
    // half unit counts as the closer bracket: 7.5 also gives 15.
    return 5 + (16 - halves);
}

const SphereController* hangVorn::Chain() {
    // Without a held chain the search below runs again on the next call, so the hole may exist
    // before its chain does.
    if (chain_) return chain_.get();
    // Its own path's chain: the one whose path ends here.
    const glm::vec3 at = gameObject().Position();
    for (SphereController* chain : engine().FindObjectsOfType<SphereController>()) {
        const Waypoints w = chain->waypoints();
        // The empty test must come first, as back() needs an element. Depth is left out, so the
        // hole may lie at another z than its path.
        if (!w.empty() && std::fabs(w.back().x - at.x) < 1e-3f && std::fabs(w.back().y - at.y) < 1e-3f) {
            chain_ = chain;
            break;
        }
    }
    return chain_.get();
}

void hangVorn::Update() {
    const SphereController* chain = Chain();
    // No chain, an empty list and an empty front slot all read as infinitely far, which gives look
    // 0 and clears any smoke below.
    const bool balls = chain && !chain->spheres.empty() && chain->spheres.front();
    const float d = balls ? chain->KhoangCachLo() : std::numeric_limits<float>::infinity();
    Khoangcach = d;
    entry_ = EntryFor(d);
    // A list that is too short keeps the picture already shown instead of being read past its end.
    if (render && static_cast<size_t>(entry_) < HangVorn.size()) render->picture = HangVorn[static_cast<size_t>(entry_)];
    if (d < SMOKE_FROM && !smokeHole) {
        PlayWarning();
        if (!smokeHolePrefab) return;
        const glm::vec3 at = gameObject().Position() + SMOKE_OFFSET;
        // Decided once, at the start: a chain first seen at 2.4 gets two copies, one that came in
        // at 8.9 and rolled on to 2.4 keeps its single one.
        const int copies = d < DOUBLE_SMOKE ? 2 : 1;
        for (int i = 0; i < copies; ++i) {
            engine::GameObject& smoke = smokeHolePrefab(engine());
            smoke.SetPosition(at);
            smokes_.push_back(&smoke);
            smokeHole = &smoke;  // the last one made is the one held
        }
    } else if (d >= SMOKE_FROM && smokeHole) {
        RemoveSmoke();
    }
}

// The smoke objects are not children of the hole, so they have to be removed along with it here.
void hangVorn::OnDestroy() { RemoveSmoke(); }

int hangVorn::Smokes() const {
    return static_cast<int>(std::count_if(smokes_.begin(), smokes_.end(), [](const auto& s) { return bool(s); }));
}

// Both puffs of a close start go with the one held.
void hangVorn::RemoveSmoke() {
    for (const engine::Ref<engine::GameObject>& smoke : smokes_)
        if (smoke) engine().Destroy(*smoke);
    smokes_.clear();
    smokeHole = nullptr;
}

void hangVorn::PlayWarning() {
    Board::Of(*this).events.Raise(ChainSoundPlayed{static_cast<int>(Sound::Others::Ganchet), SOUND_VOLUME});
}

namespace {

// The smoke: a few puffs that rise from the hole's lip, swell and fade, over and over.
class HoleSmokeLook : public engine::Component {
public:
    std::vector<engine::Ref<engine::SpriteRenderer>> puffs;
    static constexpr float CYCLE = 1.6f;
    void Update() override {
        age_ += static_cast<float>(Time().deltaTime);
        for (size_t i = 0; i < puffs.size(); ++i) {
            engine::SpriteRenderer* puff = puffs[i].get();
            if (!puff) continue;
            // Spreads the puffs evenly over the cycle: four of them start at 0, 0.25, 0.5 and
            // 0.75, and fmod wraps each back to 0.
            const float u = std::fmod(age_ / CYCLE + static_cast<float>(i) / static_cast<float>(puffs.size()), 1.0f);
            engine::GameObject& o = puff->gameObject();
            const float side = (i % 2 == 0 ? -1.0f : 1.0f) * (0.12f + 0.05f * static_cast<float>(i));
            o.localPosition = {side * (0.4f + u), 0.1f + 0.9f * u, -0.01f * static_cast<float>(i)};
            o.localScale = glm::vec3(0.5f + 0.9f * u);
            // Fades in over the first fifth, reaching 0.6 at u = 0.2, then out to 0 at u = 1.
            // Being clear at both ends hides the jump back to the lip.
            puff->color.a = std::min(1.0f, u * 5.0f) * (1.0f - u) * 0.75f;
        }
    }

private:
    float age_ = 0.0f;
};

constexpr int kPuffs = 4;
constexpr float kPuffSize = 0.6f;

engine::GameObject& MakeSmokeHole(engine::Engine& e) {
    engine::GameObject& o = e.CreateObject("SmokeHole");
    auto& look = o.AddComponent<HoleSmokeLook>();
    const engine::PictureId smoke = e.Pictures().Find(art::pic::kSmoke);
    for (int i = 0; i < kPuffs; ++i) {
        engine::GameObject& puff = e.CreateObject("Puff", &o);
        auto& sprite = puff.AddComponent<engine::SpriteRenderer>(smoke, glm::vec2{kPuffSize, kPuffSize},
                                                                 engine::Color::Rgb(0x9a8f9e, 0.0f));
        look.puffs.push_back(&sprite);
    }
    return o;
}

engine::GameObject& MakeHole(engine::Engine& e) {
    engine::GameObject& o = e.CreateObject("Hole");
    std::vector<engine::PictureId> looks;
    for (int entry = 0; entry < art::kHoleLooks; ++entry) looks.push_back(e.Pictures().Find(art::HoleLookName(entry)));
    auto& sprite = o.AddComponent<engine::SpriteRenderer>(looks.front(), glm::vec2{PathView::HOLE_SIZE, PathView::HOLE_SIZE});
    o.AddComponentWith<hangVorn>([&](hangVorn& h) {
        h.render = &sprite;
        h.HangVorn = looks;
        h.smokeHolePrefab = MakeSmokeHole;
    });
    return o;
}

const engine::TemplateRegistration kSmokeHole{std::string(templates::kSmokeHole), MakeSmokeHole};
const engine::TemplateRegistration kHole{std::string(PathView::HOLE_TEMPLATE), MakeHole};

}  // namespace
