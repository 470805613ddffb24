/*
 * Writes the bonus into its text renderers and fades them. Start rebuilds the list of renderers
 * from the child objects, depth first, and OnUpdate then sets their alpha.
 */
#include "match/bonus_text.h"

#include "engine/engine.h"

namespace {
constexpr size_t kUsedRenderers = 2;  // the text and its shadow

void CollectTexts(const engine::GameObject& o, std::vector<engine::Ref<engine::TextRenderer>>& out) {
    for (auto* t : o.GetComponents<engine::TextRenderer>()) out.emplace_back(t);
    for (auto* child : o.children()) CollectTexts(*child, out);
}
}  // namespace

void BonusText::Start() {
    textMeshs.clear();
    for (auto* child : gameObject().children()) CollectTexts(*child, textMeshs);
    // Renderers after the first two keep their own text and alpha, so child order decides which
    // ones show the bonus.
    for (size_t i = 0; i < textMeshs.size() && i < kUsedRenderers; ++i)
        if (textMeshs[i]) textMeshs[i]->text = text;
}

void BonusText::OnUpdate(float value) {
    for (size_t i = 0; i < textMeshs.size() && i < kUsedRenderers; ++i)
        if (textMeshs[i]) textMeshs[i]->color.a = value;
}

void BonusText::OnAnimationComplete() { engine().Destroy(gameObject()); }
