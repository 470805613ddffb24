/*
 * Turns renderer components into draw commands. Awake registers a renderer with the engine and the
 * destructor withdraws it. Each Emit takes the placement from Base, adds the fields of its own
 * kind and appends one command, or none when nothing would show.
 */
#include "engine/renderers.h"

#include "engine/engine.h"

namespace engine {

Renderer::~Renderer() {
    // A renderer destroyed before Awake was never registered.
    if (IsRegistered()) gameObject().engine().UnregisterRenderer(*this);
}

void Renderer::Awake() {
    registered_ = true;
    engine().RegisterRenderer(*this);
}

DrawCmd Renderer::Base(DrawKind kind, glm::vec2 size) const {
    const GameObject& o = gameObject();
    const glm::vec3 p = o.Position();
    const glm::vec3 s = o.LossyScale();
    DrawCmd cmd;
    cmd.kind = kind;
    cmd.z = p.z;
    cmd.center = {p.x, p.y};
    cmd.size = {size.x * s.x, size.y * s.y};
    cmd.rotationDeg = o.AngleZ();
    return cmd;
}

void SpriteRenderer::Emit(DrawList& list) const {
    if (picture == kNoPicture || color.a <= 0) return;
    DrawCmd cmd = Base(DrawKind::Sprite, size);
    cmd.picture = picture;
    cmd.tint = color;
    cmd.flipX = flipX;
    cmd.fillMethod = fillMethod;
    cmd.fillAmount = fillAmount;
    list.cmds.push_back(std::move(cmd));
}

float TextRenderer::PreferredWidth() const {
    return engine().Text().Width(text, lineHeight * gameObject().LossyScale().y, bold);
}

void TextRenderer::Emit(DrawList& list) const {
    if (text.empty() || color.a <= 0) return;
    DrawCmd cmd = Base(DrawKind::Text, {0, lineHeight});
    // Base has already scaled the height, so the width is measured at the drawn size: lineHeight
    // 0.4 at y scale 2 is measured at 0.8. The x scale plays no part.
    cmd.size.x = engine().Text().Width(text, cmd.size.y, bold);
    cmd.text = text;
    cmd.tint = color;
    cmd.align = align;
    cmd.bold = bold;
    cmd.outline = outline;
    list.cmds.push_back(std::move(cmd));
}

void PanelRenderer::Emit(DrawList& list) const {
    // A clear fill alone is not enough to skip: the border may still show.
    if (color.a <= 0 && border.a <= 0) return;
    DrawCmd cmd = Base(DrawKind::Panel, size);
    cmd.tint = color;
    cmd.cornerRadius = cornerRadius;
    cmd.border = border;
    cmd.borderWidth = borderWidth;
    list.cmds.push_back(std::move(cmd));
}

}  // namespace engine
