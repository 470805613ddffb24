// The game's ball templates: each ball is its picture with the shine drawn unturned on top, a trigger
// circle of the ball's radius and the tag "Sphere"; shadows, ice overlays and colour bursts go with them.
#include "scenes/mono_utils.h"

#include <cmath>
#include <glm/trigonometric.hpp>
#include <string>

#include "art/pictures.h"
#include "chain/clip_player.h"
#include "chain/sphere.h"
#include "engine/contacts.h"
#include "engine/engine.h"
#include "engine/renderers.h"
#include "engine/tween.h"

namespace scenes {
namespace {

using Type = Sphere::Type;

constexpr float kBallSize = 2.0f * Sphere::RADIUS;
constexpr float kShadowScale = 1.15f;
constexpr float kIceScale = 1.1f;
constexpr float kTracerSpeed = 8.0f;            // world units per second
constexpr float kPusherWheelTurn = 120.0f;      // degrees per second at the chain's normal speed
constexpr float kBurstTime = Sphere::EXPLODE_TIME;
constexpr float kRevealTime = 0.5f;
constexpr float kShardSize = 0.16f;
constexpr float kShardSpread = 2.0f;  // the shards end this many ball radii out
constexpr float kShardTime = Sphere::BREAK_ICE_TIME;

engine::PictureId Picture(engine::Engine& e, std::string_view name) { return e.Pictures().Find(name); }

engine::GameObject& BallBase(engine::Engine& e, Type type, engine::PictureId picture, std::string_view typeName) {
    engine::GameObject& o = e.CreateObject(std::string(TypeName(type)));
    o.tag = "Sphere";
    if (art::BallWantsShine(typeName)) {
        engine::GameObject& shine = e.CreateObject("Shine", &o);
        shine.AddComponent<engine::SpriteRenderer>(Picture(e, art::pic::kBallShine), glm::vec2{kBallSize, kBallSize})
            .order = 1;
    }
    o.AddComponent<engine::SpriteRenderer>(picture, glm::vec2{kBallSize, kBallSize});
    o.AddComponent<engine::CircleCollider>(Sphere::RADIUS);
    return o;
}

MonoUtils::Template Ball(Type type) {
    return [type](engine::Engine& e) -> engine::GameObject& {
        const std::string_view name = TypeName(type);
        engine::GameObject& o = BallBase(e, type, Picture(e, art::BallPictureName(name)), name);
        o.AddComponentWith<Sphere>([type](Sphere& s) { s.type = type; });
        return o;
    };
}

MonoUtils::Template ColorBall(int colour) {
    return [colour](engine::Engine& e) -> engine::GameObject& {
        engine::GameObject& o = BallBase(e, Type::Color, Picture(e, art::ColorBallPictureName(colour)), "Color");
        o.AddComponentWith<Sphere>([colour](Sphere& s) {
            s.type = Type::Color;
            s.colorIndex = colour;
        });
        return o;
    };
}

// The pusher's body turns inside the ball, which itself faces along the path.
engine::GameObject& MakePusher(engine::Engine& e) {
    engine::GameObject& o = e.CreateObject("Pusher");
    o.tag = "Sphere";
    o.AddComponent<engine::CircleCollider>(Sphere::RADIUS);
    engine::GameObject& body = e.CreateObject("Body", &o);
    body.AddComponent<engine::SpriteRenderer>(Picture(e, art::pic::kPusher), glm::vec2{kBallSize, kBallSize});
    ClipPlayer& wheel = body.AddComponentWith<ClipPlayer>([](ClipPlayer& p) { p.degreesPerSecond = kPusherWheelTurn; });
    o.AddComponentWith<Pusher>([&wheel](Pusher& p) {
        p.type = Type::Pusher;
        p.anim1 = &wheel;
    });
    return o;
}

// The tracer is a light, not a ball in play: no trigger and no "Sphere" tag, so shots pass through it.
engine::GameObject& MakeTracer(engine::Engine& e) {
    engine::GameObject& o = e.CreateObject("Trace");
    o.AddComponent<engine::SpriteRenderer>(Picture(e, art::pic::kTracer), glm::vec2{kBallSize * 1.3f, kBallSize * 1.3f});
    o.AddComponentWith<Trace>([](Trace& t) {
        t.type = Type::Trace;
        t.speed = kTracerSpeed;
    });
    return o;
}

engine::GameObject& MakeShadow(engine::Engine& e) {
    engine::GameObject& o = e.CreateObject("Shadow");
    o.AddComponent<engine::SpriteRenderer>(Picture(e, art::pic::kShadow),
                                           glm::vec2{kBallSize * kShadowScale, kBallSize * kShadowScale})
        .order = -1;
    return o;
}

engine::GameObject& MakeIceCover(engine::Engine& e) {
    engine::GameObject& o = e.CreateObject("IceCover");
    o.AddComponent<engine::SpriteRenderer>(Picture(e, art::IcePictureName(1)),
                                           glm::vec2{kBallSize * kIceScale, kBallSize * kIceScale})
        .order = 2;
    return o;
}

// A burst in the ball's colour that swells and fades while the ball shrinks away.
MonoUtils::Template Burst(int colour) {
    return [colour](engine::Engine& e) -> engine::GameObject& {
        engine::GameObject& o = e.CreateObject("Explosion");
        o.localScale = glm::vec3(0.5f);
        auto& sprite = o.AddComponent<engine::SpriteRenderer>(Picture(e, art::pic::kBurst),
                                                              glm::vec2{kBallSize * 2.0f, kBallSize * 2.0f},
                                                              art::NormalBallColor(colour));
        sprite.order = 3;
        engine::TweenOptions swell;
        swell.ease = engine::Ease::OutQuad;
        e.Tweens().ScaleTo(o, glm::vec3(1.2f), kBurstTime, std::move(swell));
        engine::TweenOptions fade;
        engine::SpriteRenderer* fading = &sprite;
        fade.onUpdate = [fading](float alpha) { fading->color.a = alpha; };
        e.Tweens().Value(o, 1.0f, 0.0f, kBurstTime, std::move(fade));
        e.Destroy(o, kBurstTime);
        return o;
    };
}

// A ring that opens round a hidden ball as it shows its colour.
engine::GameObject& MakeHiddenExplosion(engine::Engine& e) {
    engine::GameObject& o = e.CreateObject("HiddenExplosion");
    o.localScale = glm::vec3(0.6f);
    auto& sprite = o.AddComponent<engine::SpriteRenderer>(Picture(e, art::pic::kRing), glm::vec2{kBallSize * 1.6f, kBallSize * 1.6f});
    sprite.order = 3;
    e.Tweens().ScaleTo(o, glm::vec3(1.3f), kRevealTime);
    engine::TweenOptions fade;
    engine::SpriteRenderer* fading = &sprite;
    fade.onUpdate = [fading](float alpha) { fading->color.a = alpha; };
    e.Tweens().Value(o, 1.0f, 0.0f, kRevealTime, std::move(fade));
    e.Destroy(o, kRevealTime);
    return o;
}

// Ice shards flying apart (the effect grows, spreading them); more of them when the last layer goes.
MonoUtils::Template BreakIce(int layersLeft) {
    return [layersLeft](engine::Engine& e) -> engine::GameObject& {
        engine::GameObject& o = e.CreateObject("BreakIce");
        o.localScale = glm::vec3(0.5f);
        const int shards = layersLeft == 0 ? 6 : 4;
        for (int i = 0; i < shards; ++i) {
            engine::GameObject& shard = e.CreateObject("Shard", &o);
            const float angle = 6.2831853f * static_cast<float>(i) / static_cast<float>(shards);
            shard.localPosition = glm::vec3{std::cos(angle), std::sin(angle), 0.0f} * Sphere::RADIUS;
            shard.SetAngleZ(glm::degrees(angle));
            shard.AddComponent<engine::SpriteRenderer>(Picture(e, art::pic::kIceShard), glm::vec2{kShardSize, kShardSize})
                .order = 4;
        }
        engine::TweenOptions out;
        out.ease = engine::Ease::OutQuad;
        e.Tweens().ScaleTo(o, glm::vec3(kShardSpread), kShardTime, std::move(out));
        return o;
    };
}

void Fill(MonoUtils& m, engine::Engine& e) {
    for (int c = 0; c < Sphere::ORDINARY_COLOR_COUNT; ++c) {
        m.spheres.push_back(Ball(OrdinaryType(c)));
        m.sphereColors.push_back(ColorBall(c));
        m.sphereMaterials.push_back(Picture(e, art::BallPictureName(TypeName(OrdinaryType(c)))));
        m.sphereExplosionColors.push_back(Burst(c));
    }
    m.sphereMaterials.push_back(Picture(e, art::BallPictureName(TypeName(Type::Black))));
    m.sphereMaterials.push_back(Picture(e, art::BallPictureName(TypeName(Type::Hidden))));
    m.pusher = MakePusher;
    m.multiColor = Ball(Type::MultiColor);
    m.bomb = Ball(Type::Bomb);
    m.hidden = Ball(Type::Hidden);
    m.black = Ball(Type::Black);
    m.fire = Ball(Type::Fire);
    m.Ultimate = Ball(Type::Ultimate);
    m.Ghost = Ball(Type::Ghost);
    m.Thunder = Ball(Type::Thunder);
    m.BombTime = Ball(Type::BombTime);
    m.Laser = Ball(Type::Laser);
    m.Arrow = Ball(Type::Arrow);
    m.Stone = Ball(Type::Stone);
    m.trace = {MakeTracer, MakeTracer};
    m.ballShadow = MakeShadow;
    m.iceCover = MakeIceCover;
    m.hiddenExplosion = MakeHiddenExplosion;
    for (int left = 0; left < 4; ++left) m.breakIceFx.push_back(BreakIce(left));
    for (int layers = 1; layers <= 4; ++layers) m.iceCoverSprites.push_back(Picture(e, art::IcePictureName(layers)));
}

}  // namespace

MonoUtils& MakeMonoUtils(engine::Engine& engine) {
    engine::GameObject& o = engine.CreateObject("MonoUtils");
    return o.AddComponentWith<MonoUtils>([&engine](MonoUtils& m) { Fill(m, engine); });
}

}  // namespace scenes
