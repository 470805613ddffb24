// The chain's side of the special shots (a bomb marking the balls around the hit, a fire ball burning its
// colour out of a segment), the removal on the spot that several hits use, and the shields shown on the path.
#include <algorithm>
#include <optional>
#include <string_view>

#include "chain/board.h"
#include "chain/hit_effects.h"
#include "chain/sphere.h"
#include "chain/sphere_controller.h"
#include "chain/template_names.h"
#include "engine/engine.h"

namespace {

using Type = Sphere::Type;
constexpr int kBombColors = 4;       // a bomb paints a hidden or black ball one of the first four colours
constexpr int kBurnAround = 120;     // a fire ball reaches this many balls each way (the whole segment)

}  // namespace

void SphereController::RemoveAtOnce(Sphere& sphere) {
    if (sphere.status == Sphere::Status::Destroyed) return;
    sphere.MyDestroy();
}

void SphereController::OnBombTouchSphere(Sphere& sphere) {
    std::vector<SphereRef> marked;
    for (Sphere* s : sphere.GetAroundSpheres(2)) {
        if (s->type == Type::Ghost || s->type == Type::Stone) continue;
        s->willExplode = true;
        if (s->type == Type::Hidden || s->type == Type::Black) {
            x = Rand().Range(0, kBombColors);
            if (const std::optional<engine::PictureId> picture = Sphere::Material(engine(), x))
                s->SetMaterial(*picture);
            ChangeSphereType(*s, OrdinaryType(x));
        }
        marked.emplace_back(s);
    }
    StartSequence(ExplodeMarkedNextFrame(SphereRef(&sphere), std::move(marked)));
}

// The touched ball's own check takes the whole marked group as one run. When it takes less (a bomb on a
// ghost or a stone, which are never marked; a ghost among the marked balls; a ball of the touched colour
// just ahead of them, which starts the touched ball's run on its own), each marked group left is checked
// from its front ball, so no ball lies in wait with its mark to join some later run whatever its colour.
engine::Sequence SphereController::ExplodeMarkedNextFrame(SphereRef touched, std::vector<SphereRef> marked) {
    co_await engine::NextFrame{};
    Board::Of(*this).gameState.EndFlying();
    if (touched) OnListSpheresChanged(*touched, 1);
    for (const SphereRef& ref : marked) {
        Sphere* s = ref.get();
        if (!s || !s->willExplode || s->status != Sphere::Status::Moving || IndexOf(s) < 0) continue;
        if (const Sphere* l = s->leader(); l && l->willExplode) continue;  // not the front of its group
        OnListSpheresChanged(*s, 1);
    }
}

void SphereController::OnFireTouchSphere(Sphere& sphere) {
    const Type burning = sphere.type;
    const std::vector<Sphere*> around = sphere.GetAroundSpheres(kBurnAround);
    const std::vector<SphereRef> balls(around.begin(), around.end());
    bool touched = false;
    for (const SphereRef& ref : balls) {
        Sphere* s = ref.get();
        if (!s || s->type == Type::Ghost || s->type != burning) continue;
        touched = true;
        if (s->iceLayer > 0) {
            s->BreakIce();
            continue;
        }
        HitEffects::At(templates::kFireExplosion, engine(), s->position(), 0.0f);
        RemoveAtOnce(*s);
    }
    if (touched) StartSequence(CloseBurntGapsNextFrame());
}

engine::Sequence SphereController::CloseBurntGapsNextFrame() {
    co_await engine::NextFrame{};
    Board::Of(*this).gameState.EndFlying();
    ArrangeSpheres(true);
}

engine::Sequence SphereController::ShowShields() {
    while (soluongKhien >= 1) {
        const float lo = std::min(board().attacks.time_min, board().attacks.time_max);
        const float hi = std::max(board().attacks.time_min, board().attacks.time_max);
        co_await engine::WaitSeconds{static_cast<double>(lo < hi ? Rand().Range(lo, hi) : lo)};
        const Waypoints w = waypoints();
        const std::string_view shield =
            templates::Entry(templates::kShields, Rand().Range(0, std::max(board().attacks.colorball, 1)));
        if (!shield.empty() && !w.empty()) {
            const glm::vec3 at = w[static_cast<size_t>(Rand().Range(0, static_cast<int>(w.size())))];
            templates::Make(shield, engine())->SetPosition(at - glm::vec3(0.0f, 0.0f, SHIELD_LIFT));
        }
        soluongKhien -= 1;
    }
}
