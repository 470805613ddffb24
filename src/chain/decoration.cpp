// The "Decoration" level object: one of the game's pictures drawn at a place on the board, still or turning.
// It takes no part in play (no trigger, no tag), so shots and balls pass it by; the z of its place orders it
// against the rest (the backdrop is at 100, the path grooves at 60, the balls at 0).
#include <glm/vec2.hpp>
#include <string>

#include "art/pictures.h"
#include "chain/clip_player.h"
#include "engine/engine.h"
#include "engine/json_read.h"
#include "engine/renderers.h"
#include "engine/templates.h"

namespace {

// Among objects of the same z it goes under the balls' shadows (order -1).
constexpr int kDecorationOrder = -2;

struct DecorationFields {
    std::string picture = std::string(art::pic::kRing);
    float width = 1.0f;   // world units
    float height = 1.0f;  // world units; the width when left out
    float angle = 0.0f;   // degrees, counter-clockwise
    float spin = 0.0f;    // degrees per second, counter-clockwise
    float alpha = 1.0f;
};

// Asked of a library of our own, so a level is checked the same whether or not an engine has drawn anything.
bool IsPictureName(const std::string& name) {
    engine::PictureLibrary library;
    art::RegisterPictures(library);
    return library.Find(name) != engine::kNoPicture;
}

void ReadJson(engine::JsonReader& reader, DecorationFields& fields) {
    reader.Require("picture", fields.picture);
    reader.Read("width", fields.width);
    fields.height = fields.width;
    reader.Read("height", fields.height);
    reader.Read("angle", fields.angle);
    reader.Read("spin", fields.spin);
    reader.Read("alpha", fields.alpha);
    reader.RejectUnknownMembers();

    reader.Check(IsPictureName(fields.picture), "picture",
                 "the name of a picture of the game, such as \"fx/Ring\" or \"ui/StarFull\"");
    reader.Check(fields.width > 0.0f, "width", "a width above 0");
    reader.Check(fields.height > 0.0f, "height", "a height above 0");
    reader.Check(fields.alpha >= 0.0f && fields.alpha <= 1.0f, "alpha", "an opacity from 0 to 1");
}

engine::GameObject& MakeDecoration(engine::Engine& e, glm::vec3 at, const DecorationFields& fields) {
    engine::GameObject& o = e.CreateObject("Decoration");
    o.SetPosition(at);
    o.SetAngleZ(fields.angle);
    auto& sprite = o.AddComponent<engine::SpriteRenderer>(e.Pictures().Find(fields.picture),
                                                          glm::vec2{fields.width, fields.height});
    sprite.color.a = fields.alpha;
    sprite.order = kDecorationOrder;
    if (fields.spin != 0.0f) o.AddComponentWith<ClipPlayer>([&](ClipPlayer& p) { p.degreesPerSecond = fields.spin; });
    return o;
}

const engine::TemplateRegistration kDecoration{"Decoration", MakeDecoration};

}  // namespace
