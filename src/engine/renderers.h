// Components that draw: a sprite (a procedural picture), a line of text, a rounded panel.
// Each draws at its object's world position, rotation and scale; the object's z orders drawing
// (smaller z is nearer the viewer), then `order`, then creation.
#pragma once

#include <glm/vec2.hpp>
#include <string>

#include "engine/draw_list.h"
#include "engine/object.h"

namespace engine {

class Renderer : public Component {
public:
    int order = 0;  // among equal z, higher draws later (nearer)
    ~Renderer() override;
    void Awake() override;
    // Appends this renderer's commands; called only for active, enabled renderers.
    virtual void Emit(DrawList& list) const = 0;

protected:
    DrawCmd Base(DrawKind kind, glm::vec2 size) const;

private:
    bool IsRegistered() const { return registered_; }
    bool registered_ = false;
};

class SpriteRenderer : public Renderer {
public:
    PictureId picture = kNoPicture;
    glm::vec2 size{1, 1};  // world units at scale 1
    Color color = kWhite;
    bool flipX = false;
    FillMethod fillMethod = FillMethod::None;
    float fillAmount = 1;

    SpriteRenderer() = default;
    SpriteRenderer(PictureId pic, glm::vec2 sz, Color c = kWhite) : picture(pic), size(sz), color(c) {}
    void Emit(DrawList& list) const override;
};

class TextRenderer : public Renderer {
public:
    std::string text;
    float lineHeight = 0.4f;  // world units
    Color color = kWhite;
    TextAlign align = TextAlign::Center;
    bool bold = false;
    Color outline = kClear;

    TextRenderer() = default;
    TextRenderer(std::string t, float height, Color c = kWhite) : text(std::move(t)), lineHeight(height), color(c) {}
    // The width the text takes when drawn, in world units.
    float PreferredWidth() const;
    void Emit(DrawList& list) const override;
};

class PanelRenderer : public Renderer {
public:
    glm::vec2 size{1, 1};
    float cornerRadius = 0.2f;
    Color color = kWhite;
    Color border = kClear;
    float borderWidth = 0;

    PanelRenderer() = default;
    PanelRenderer(glm::vec2 sz, Color c, float radius = 0.2f) : size(sz), cornerRadius(radius), color(c) {}
    void Emit(DrawList& list) const override;
};

}  // namespace engine
