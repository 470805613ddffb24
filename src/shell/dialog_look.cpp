/*
 * Turns the animator's current state and normalized time into one scale and one opacity for the
 * whole dialog. Awake stores the rest scale, the first LateUpdate stores every renderer's own
 * alpha, and Apply then multiplies those stored values, so repeated steps never compound.
 */
#include "shell/dialog_look.h"

#include <algorithm>

#include "engine/animation.h"
#include "engine/renderers.h"
#include "engine/tween.h"
#include "shell/dialog.h"

namespace {
constexpr float kPopFrom = 0.7f;
// Hide ends at 1 - 0.25 = 0.75 of the rest scale.
constexpr float kShrinkBy = 0.25f;
// Out of sight until shown: a copy is drawn in the step it is made, before any LateUpdate of this look.
constexpr float kHiddenScale = 0.001f;
}  // namespace

engine::Animator& DialogLook::AddAnimator(engine::GameObject& dialogObject, float showSeconds, float hideSeconds) {
    auto& anim = dialogObject.AddComponent<engine::Animator>();
    anim.AddState({SHOW_STATE, showSeconds, Dialog::IDLE_STATE});
    anim.AddState({HIDE_STATE, hideSeconds, ""});
    anim.AddTransition({Dialog::IDLE_STATE, SHOW_STATE, Dialog::SHOW_TRIGGER, "", true});
    anim.AddTransition({Dialog::IDLE_STATE, HIDE_STATE, Dialog::HIDE_TRIGGER, "", true});
    return anim;
}

void DialogLook::Awake() {
    if (!dialog) dialog = GetComponent<Dialog>();
    // Must be read before the next line shrinks the object, or the tiny scale would become the
    // rest size.
    restScale_ = gameObject().localScale;
    gameObject().localScale = restScale_ * kHiddenScale;
}

void DialogLook::CollectRenderers(engine::GameObject& object) {
    for (auto* r : object.GetComponents<engine::Renderer>()) {
        Tinted t{r};
        if (auto* s = dynamic_cast<engine::SpriteRenderer*>(r)) t.alpha = s->color.a;
        if (auto* x = dynamic_cast<engine::TextRenderer*>(r)) t = {r, x->color.a, x->outline.a};
        if (auto* p = dynamic_cast<engine::PanelRenderer*>(r)) t = {r, p->color.a, p->border.a};
        renderers_.push_back(t);
    }
    // Depth first through the subtree, so nested labels and panels fade with the dialog.
    for (engine::GameObject* child : object.children()) CollectRenderers(*child);
}

void DialogLook::Apply(float scale, float alpha) {
    gameObject().localScale = restScale_ * scale;
    for (const Tinted& t : renderers_) {
        // A null pointer gives null from all three casts, so such an entry is skipped.
        engine::Renderer* r = t.renderer.get();
        if (auto* s = dynamic_cast<engine::SpriteRenderer*>(r)) s->color.a = t.alpha * alpha;
        if (auto* x = dynamic_cast<engine::TextRenderer*>(r)) {
            x->color.a = t.alpha * alpha;
            x->outline.a = t.second * alpha;
        }
        if (auto* p = dynamic_cast<engine::PanelRenderer*>(r)) {
            p->color.a = t.alpha * alpha;
            p->border.a = t.second * alpha;
        }
    }
}

void DialogLook::LateUpdate() {
    if (!dialog || !dialog->anim) return;
    // Has to precede the first Apply, which overwrites the alphas collected here.
    if (!collected_) {
        CollectRenderers(gameObject());
        collected_ = true;
    }
    const engine::Animator& anim = *dialog->anim;
    const float t = anim.NormalizedTime();
    // The fade-in finishes ahead of the pop: t = 0.2 gives alpha 0.5, and from t = 0.4 on min
    // holds it at 1 while the scale still moves.
    if (anim.IsInState(SHOW_STATE))
        Apply(kPopFrom + (1 - kPopFrom) * engine::ApplyEase(engine::Ease::OutBack, t), std::min(1.0f, t * 2.5f));
    else if (anim.IsInState(HIDE_STATE))
        Apply(1 - kShrinkBy * engine::ApplyEase(engine::Ease::InQuad, t), 1 - t);
    else if (dialog->IsShowing())
        Apply(1, 1);
    else
        Apply(kHiddenScale, 0);
}
