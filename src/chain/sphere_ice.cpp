// A ball's ice layers and its overlay, and the small changes of look that hits make (a new body picture,
// the shadow gone). The overlay shows one picture per layer count; a pusher keeps count but shows none.
#include "chain/chain_utils.h"
#include "chain/mono_utils.h"
#include "chain/board.h"
#include "chain/sphere.h"
#include "chain/sphere_controller.h"
#include "engine/engine.h"
#include "engine/renderers.h"

void Sphere::BreakIce() {
    if (iceLayer <= 0) return;
    --iceLayer;
    engine::Engine& e = engine();
    if (iceLayer == 0) {
        if (iceCover) e.Destroy(*iceCover);
        iceCover.reset();
        --Board::Of(*this).iceLayerCounter;
    } else {
        ShowIceLayer();
    }
    MonoUtils* registry = MonoUtils::instance;
    const MonoUtils::Template* fx = registry ? MonoUtils::At(registry->breakIceFx, iceLayer) : nullptr;
    engine::GameObject* made = fx ? MonoUtils::Make(*fx, e) : nullptr;
    if (!made) return;
    made->SetParent(&gameObject(), false);
    made->localPosition = {0.0f, 0.0f, -BREAK_ICE_LIFT};
    e.Destroy(*made, BREAK_ICE_TIME);
}

void Sphere::Freeze() {
    iceLayer = 1;
    if (iceCover)
        ShowIceLayer();
    else
        MakeIceCover();
    FollowOverlays();
}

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
    MonoUtils* registry = MonoUtils::instance;
    if (!registry || type == Type::Pusher || iceLayer <= 0) return;
    engine::GameObject* made = MonoUtils::Make(registry->iceCover, engine());
    if (!made) return;
    engine::GameObject* parent = controller ? &controller->gameObject() : gameObject().parent();
    made->SetParent(parent, false);
    iceCover = made;
    ShowIceLayer();
}

void Sphere::ShowIceLayer() {
    MonoUtils* registry = MonoUtils::instance;
    if (!iceCover || !registry || iceLayer <= 0) return;
    const size_t layer = static_cast<size_t>(iceLayer - 1);
    if (auto* sprite = iceCover->GetComponent<engine::SpriteRenderer>();
        sprite && layer < registry->iceCoverSprites.size())
        sprite->picture = registry->iceCoverSprites[layer];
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
