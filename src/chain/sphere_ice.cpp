// A ball's ice layers and its overlay, and the small changes of look that hits make (a new body picture,
// the shadow gone). The overlay shows one picture per layer count; a pusher keeps count but shows none.
#include "chain/chain_utils.h"
#include "chain/board.h"
#include "chain/sphere.h"
#include "chain/sphere_controller.h"
#include "chain/template_names.h"
#include "art/pictures.h"
#include "engine/engine.h"
#include "engine/renderers.h"

void Sphere::BreakIce() {
    if (iceLayer <= 0) return;
    --iceLayer;
    engine::Engine& e = engine();
    if (iceLayer == 0) {
        if (iceCover) e.Destroy(*iceCover);
        iceCover.reset();
        // Handed out at once: a boss counting broken ice takes the life later in this step (board_events.h).
        Events().RaiseNow(IceLayerBroken{});
    } else {
        ShowIceLayer();
    }
    engine::GameObject* made = templates::Make(templates::Entry(templates::kBreakIce, iceLayer), e);
    if (!made) return;
    made->SetParent(&gameObject(), false);
    made->localPosition = {0.0f, 0.0f, -BREAK_ICE_LIFT};
    e.Destroy(*made, BREAK_ICE_TIME);
}

// Sets exactly one layer whatever the ball had. The count must be set before MakeIceCover, which
// makes nothing at zero.
void Sphere::Freeze() {
    iceLayer = 1;
    if (iceCover)
        ShowIceLayer();
    else
        MakeIceCover();
    FollowOverlays();
}

// Returns false at MAX_ICE_LAYERS, with count and overlay untouched.
bool Sphere::AddIceLayer() {
    if (iceLayer >= MAX_ICE_LAYERS) return false;
    ++iceLayer;
    if (iceCover)
        ShowIceLayer();
    else
        MakeIceCover();
    FollowOverlays();
    return true;
}

void Sphere::ClearIce() {
    iceLayer = 0;
    if (iceCover) engine().Destroy(*iceCover);
    iceCover.reset();
}

void Sphere::MakeIceCover() {
    if (type == Type::Pusher || iceLayer <= 0) return;
    engine::GameObject& made = engine::Templates().Get(templates::kIceCover).Make(engine());
    engine::GameObject* parent = controller ? &controller->gameObject() : gameObject().parent();
    made.SetParent(parent, false);
    iceCover = &made;
    ShowIceLayer();
}

void Sphere::ShowIceLayer() {
    if (!iceCover || iceLayer <= 0) return;
    if (auto* sprite = iceCover->GetComponent<engine::SpriteRenderer>(); sprite && iceLayer <= MAX_ICE_LAYERS)
        sprite->picture = engine().Pictures().Find(art::IcePictureName(iceLayer));
}

std::optional<engine::PictureId> Sphere::Material(engine::Engine& engine, int material) {
    if (material < 0 || material >= MATERIAL_COUNT) return std::nullopt;
    const Type kind = material < ORDINARY_COLOR_COUNT ? OrdinaryType(material)
                      : material == 6                 ? Type::Black
                                                      : Type::Hidden;
    return engine.Pictures().Find(art::BallPictureName(TypeName(kind)));
}

void Sphere::SetMaterial(engine::PictureId picture) {
    if (auto* sprite = GetComponent<engine::SpriteRenderer>()) sprite->picture = picture;
}

void Sphere::RemoveShadow() {
    if (shadow) engine().Destroy(*shadow);
    shadow.reset();
}

std::optional<Sphere::Type> Sphere::SpecialKind() const {
    if (ChainUtils::IsNormalBall(type)) return std::nullopt;
    return type;
}
