// The game's ball templates: each ball is its picture with the shine drawn unturned on top, a trigger
// circle of the ball's radius and the tag "Sphere"; shadows, ice overlays, shields and the effects of every
// hit go with them (bursts, blasts, flames, bolts, the arrow's trail and the laser's beam ...). Each is
// registered by its name (chain/template_names.h) at the end of this file.
#include "scenes/mono_utils.h"

#include <cmath>
#include <functional>
#include <glm/trigonometric.hpp>
#include <string>

#include "art/pictures.h"
#include "chain/clip_player.h"
#include "chain/khien_ball.h"
#include "chain/sphere.h"
#include "chain/template_names.h"
#include "engine/contacts.h"
#include "engine/engine.h"
#include "engine/renderers.h"
#include "engine/templates.h"
#include "engine/tween.h"

namespace scenes {
namespace {

using Type = Sphere::Type;

// The ball's diameter in world units; most pictures and reaches below are multiples of it, so a
// change of Sphere::RADIUS rescales them together with the trigger circles.
constexpr float kBallSize = 2.0f * Sphere::RADIUS;
constexpr float kShadowScale = 1.15f;
constexpr float kIceScale = 1.1f;
constexpr float kTracerSpeed = 8.0f;            // world units per second
constexpr float kPusherWheelTurn = 120.0f;      // degrees per second at the chain's normal speed
// Taken from Sphere so that the burst's swell, its fade and its removal all last as long as the
// ball's own explosion time.
constexpr float kBurstTime = Sphere::EXPLODE_TIME;
constexpr float kRevealTime = 0.5f;
constexpr float kShardSize = 0.16f;
// The shards sit one radius out and the whole effect is scaled to this value, so it also enlarges
// them: a shard of 0.16 ends 0.32 across.
constexpr float kShardSpread = 2.0f;  // the shards end this many ball radii out
constexpr float kShardTime = Sphere::BREAK_ICE_TIME;
constexpr float kShieldSize = 0.72f;  // world units across

engine::PictureId Picture(engine::Engine& e, std::string_view name) { return e.Pictures().Find(name); }

// Builds what the ball makers share and leaves out the Sphere component, which the caller must
// add. `type` only names the object, while `typeName` decides whether there is a shine. The shine
// is a child with order 1, which draws it over the ball and under the ice cover's order 2.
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

engine::GameObject& MakeBall(engine::Engine& e, Type type) {
    const std::string_view name = TypeName(type);
    engine::GameObject& o = BallBase(e, type, Picture(e, art::BallPictureName(name)), name);
    // The type is handed over inside the callback, so the component gets it as part of being
    // added.
    o.AddComponentWith<Sphere>([type](Sphere& s) { s.type = type; });
    return o;
}

// Turns the type into a template argument, which leaves a plain function of the engine alone. That
// is the form the registrations at the end accept, so a ball with no extras needs no maker of its
// own.
template <Type kType>
engine::GameObject& MakeBallOf(engine::Engine& e) {
    return MakeBall(e, kType);
}

// One colour number picks both the picture and `colorIndex`, so what the player sees and what the
// Sphere holds cannot drift apart. MakeBall does not fit here because it looks the picture up by
// type name, and all these balls share the type Color.
template <int kColour>
engine::GameObject& MakeColorBall(engine::Engine& e) {
    engine::GameObject& o = BallBase(e, Type::Color, Picture(e, art::ColorBallPictureName(kColour)), "Color");
    o.AddComponentWith<Sphere>([](Sphere& s) {
        s.type = Type::Color;
        s.colorIndex = kColour;
    });
    return o;
}

// The pusher's body turns inside the ball, which itself faces along the path.
engine::GameObject& MakePusher(engine::Engine& e) {
    // BallBase is not used because the root must carry no picture: the root holds the collider,
    // the tag and the Pusher, and the picture sits on a child that can turn by itself.
    engine::GameObject& o = e.CreateObject("Pusher");
    o.tag = "Sphere";
    o.AddComponent<engine::CircleCollider>(Sphere::RADIUS);
    engine::GameObject& body = e.CreateObject("Body", &o);
    body.AddComponent<engine::SpriteRenderer>(Picture(e, art::pic::kPusher), glm::vec2{kBallSize, kBallSize});
    // The ClipPlayer goes on the child, so its 120 degrees per second turn the picture and leave
    // the root's facing alone. It has to exist before the Pusher is added, which keeps a pointer
    // to it in `anim1`.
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

// Only a picture, 1.15 times the ball's width so that a rim shows round it; order -1 puts it
// beneath the balls. With no collider it takes no part in hits.
engine::GameObject& MakeShadow(engine::Engine& e) {
    engine::GameObject& o = e.CreateObject("Shadow");
    o.AddComponent<engine::SpriteRenderer>(Picture(e, art::pic::kShadow),
                                           glm::vec2{kBallSize * kShadowScale, kBallSize * kShadowScale})
        .order = -1;
    return o;
}

// Slightly wider than the ball so that it covers the edge, and with order 2 it also covers the
// shine. It starts with ice picture 1; nothing here changes the picture for other layer counts.
engine::GameObject& MakeIceCover(engine::Engine& e) {
    engine::GameObject& o = e.CreateObject("IceCover");
    o.AddComponent<engine::SpriteRenderer>(Picture(e, art::IcePictureName(1)),
                                           glm::vec2{kBallSize * kIceScale, kBallSize * kIceScale})
        .order = 2;
    return o;
}

// A burst in the ball's colour that swells and fades while the ball shrinks away.
template <int kColour>
engine::GameObject& MakeBurst(engine::Engine& e) {
    // The picture is two ball diameters wide and the scale runs from 0.5 to 1.2, so the burst is
    // seen to grow from 1 to 2.4 diameters.
    engine::GameObject& o = e.CreateObject("Explosion");
    o.localScale = glm::vec3(0.5f);
    auto& sprite = o.AddComponent<engine::SpriteRenderer>(Picture(e, art::pic::kBurst),
                                                          glm::vec2{kBallSize * 2.0f, kBallSize * 2.0f},
                                                          art::NormalBallColor(kColour));
    sprite.order = 3;
    engine::TweenOptions swell;
    swell.ease = engine::Ease::OutQuad;
    e.Tweens().ScaleTo(o, glm::vec3(1.2f), kBurstTime, std::move(swell));
    engine::TweenOptions fade;
    // The fade keeps a plain pointer to the sprite. Sprite and tween both belong to `o`, so host
    // the tween on this object and not on another that could outlive it.
    engine::SpriteRenderer* fading = &sprite;
    fade.onUpdate = [fading](float alpha) { fading->color.a = alpha; };
    e.Tweens().Value(o, 1.0f, 0.0f, kBurstTime, std::move(fade));
    // The same time as both tweens: a shorter one would cut the fade off, a longer one would leave
    // an invisible object about.
    e.Destroy(o, kBurstTime);
    return o;
}

// A ring that opens round a hidden ball as it shows its colour.
engine::GameObject& MakeHiddenExplosion(engine::Engine& e) {
    // Works like MakeBurst but untinted. At 1.6 diameters and a scale of 0.6 to 1.3 the ring opens
    // from just inside the ball's edge (0.96 diameters) to about 2.08. Scale, fade and removal
    // share kRevealTime and must stay equal.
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
template <int kLayersLeft>
engine::GameObject& MakeBreakIce(engine::Engine& e) {
    // Only the root is animated: its scale goes from 0.5 to 2, which carries the shards from half
    // a radius to two radii out without a tween for each. No lifetime is set here, in contrast to
    // the effects built on EffectRoot.
    engine::GameObject& o = e.CreateObject("BreakIce");
    o.localScale = glm::vec3(0.5f);
    const int shards = kLayersLeft == 0 ? 6 : 4;
    for (int i = 0; i < shards; ++i) {
        engine::GameObject& shard = e.CreateObject("Shard", &o);
        // Spreads the shards evenly round the circle: six stand 60 degrees apart, four stand 90
        // degrees apart. Each is then turned to its own angle, so it faces outward.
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
}

// ---------------------------------------------------------------- effect parts

constexpr float kTwoPi = 6.2831853f;

// A child of `parent` drawing `picture` at `size` world units, tinted.
engine::SpriteRenderer& Part(engine::Engine& e, engine::GameObject& parent, std::string_view picture, glm::vec2 size,
                             engine::Color tint = engine::kWhite, int order = 3) {
    // The child is named after its picture. The renderer is returned and not the object, since
    // callers animate its colour and can still reach the object through gameObject().
    engine::GameObject& o = e.CreateObject(std::string(picture), &parent);
    auto& sprite = o.AddComponent<engine::SpriteRenderer>(Picture(e, picture), size, tint);
    sprite.order = order;
    return sprite;
}

// Runs `step` with the eased progress 0 .. 1 over `seconds` after `delay`, hosted on `host`: the parts of an
// effect move in its own frame, so an effect that follows a ball keeps them with it.
void Animate(engine::Engine& e, engine::GameObject& host, float seconds, engine::Ease ease,
             std::function<void(float)> step, float delay = 0.0f) {
    // A value tween from 0 to 1 whose eased value goes straight to `step`, so any threshold tested
    // inside a step is in eased progress and not in time. A caller that gives a delay should hide
    // the part first, as Scatter and MakeFireExplosion do, or it may stand visible until the step
    // first runs.
    engine::TweenOptions options;
    options.ease = ease;
    options.delay = delay;
    options.onUpdate = std::move(step);
    e.Tweens().Value(host, 0.0f, 1.0f, seconds, std::move(options));
}

// A part that swells from `from` to `to` times its size while fading out over `seconds`.
void SwellAndFade(engine::Engine& e, engine::SpriteRenderer& sprite, float from, float to, float seconds,
                  engine::Ease ease = engine::Ease::OutQuad, float delay = 0.0f) {
    engine::GameObject& o = sprite.gameObject();
    o.localScale = glm::vec3(from);
    engine::SpriteRenderer* s = &sprite;
    // Read once before the tween starts, because the step overwrites the sprite's alpha. The fade
    // then begins at the tint's own alpha: a part tinted 0.9 is at 0.45 when t is 0.5.
    const float alpha = sprite.color.a;
    Animate(e, o, seconds, ease,
            [s, from, to, alpha](float t) {
                s->gameObject().localScale = glm::vec3(from + (to - from) * t);
                s->color.a = alpha * (1.0f - t);
            },
            delay);
}

// `count` parts flying out from the middle to `reach`, swelling a little and fading; `order` puts them under
// or over the other parts.
void Scatter(engine::Engine& e, engine::GameObject& root, std::string_view picture, int count, float size, float reach,
             float seconds, engine::Color tint, float turn = 0.0f, int order = 3, float delay = 0.0f) {
    engine::Random& jitter = e.VisualRand();
    for (int i = 0; i < count; ++i) {
        // Each part starts up to 0.6 of a step past its even place, so the ring looks irregular
        // but neighbours cannot swap or meet. With 6 parts the step is 60 degrees, the shift at
        // most 36, and at least 24 degrees remain between two of them. `turn` is in radians.
        const float a = kTwoPi * (static_cast<float>(i) + jitter.Range(0.0f, 0.6f)) / static_cast<float>(count) + turn;
        // The distance varies from 0.75 to 1.1 times `reach`, so some parts can end a little
        // beyond it.
        const glm::vec3 out = glm::vec3(std::cos(a), std::sin(a), 0.0f) * reach * jitter.Range(0.75f, 1.1f);
        engine::SpriteRenderer& s = Part(e, root, picture, glm::vec2(size), tint, order);
        engine::SpriteRenderer* sp = &s;
        const float alpha = tint.a;
        // Keeps a delayed part unseen at the middle until its step sets the alpha. It is done
        // after `alpha` is taken from the tint, so the fade still starts at full strength.
        if (delay > 0.0f) s.color.a = 0.0f;
        Animate(e, s.gameObject(), seconds, engine::Ease::OutQuad,
                [sp, out, alpha](float t) {
                    sp->gameObject().localPosition = out * t;
                    sp->gameObject().localScale = glm::vec3(0.6f + 0.8f * t);
                    // Fading by the square holds the part visible for longer: at t = 0.5 it still
                    // has 75 percent of its alpha, where a straight fade would have 50.
                    sp->color.a = alpha * (1.0f - t * t);
                },
                delay);
    }
}

// The parts of an effect hang under this root, and its lifetime ends them all. It must therefore
// cover the longest delay plus duration among them, or that part vanishes in mid-flight.
engine::GameObject& EffectRoot(engine::Engine& e, std::string name, float lifetime) {
    engine::GameObject& o = e.CreateObject(std::move(name));
    e.Destroy(o, lifetime);
    return o;
}

// ---------------------------------------------------------------- the effects of the hits

// A bomb going off: a fireball, a shock ring, smoke rolling out and sparks.
engine::GameObject& MakeBlast(engine::Engine& e, std::string name, engine::Color fire, engine::Color ring,
                              float scale) {
    // The smoke ends last, at 0.12 + 0.8 = 0.92 seconds, which the 1.1 seconds cover. `scale`
    // changes sizes and reaches but no times, so a larger blast also moves faster. The orders
    // stack the smoke (2) under the fireball and sparks (3) and the ring (4) on top.
    engine::GameObject& o = EffectRoot(e, std::move(name), 1.1f);
    SwellAndFade(e, Part(e, o, art::pic::kBurst, glm::vec2(kBallSize * 2.4f * scale), fire), 0.35f, 1.5f, 0.5f);
    SwellAndFade(e, Part(e, o, art::pic::kRing, glm::vec2(kBallSize * 4.0f * scale), ring, 4), 0.15f, 1.0f, 0.42f);
    // The smoke rolls out from under the fireball once it has flashed.
    Scatter(e, o, art::pic::kSmoke, 6, kBallSize * 1.1f * scale, kBallSize * 1.6f * scale, 0.8f,
            engine::Color{0.5f, 0.46f, 0.46f, 0.55f}, 0.0f, 2, 0.12f);
    // The sparks keep their size whatever the `scale`, and only their reach grows. The turn of 0.3
    // radians shifts their ring against that of the smoke.
    Scatter(e, o, art::pic::kSpark, 8, kBallSize * 0.5f, kBallSize * 2.2f * scale, 0.45f, fire, 0.3f);
    return o;
}

engine::GameObject& MakeBombExplosion(engine::Engine& e) {
    return MakeBlast(e, "BombExplosion", engine::Color{1.0f, 0.7f, 0.3f, 1.0f}, engine::Color{1.0f, 0.88f, 0.65f, 0.9f},
                     1.0f);
}

// The timed bomb's blast: redder and larger.
engine::GameObject& MakeBombTimeExplosion(engine::Engine& e) {
    // At 1.35 the shock ring ends 5.4 ball diameters wide, against 4 for the plain bomb.
    return MakeBlast(e, "BombTimeExplosion", engine::Color{1.0f, 0.32f, 0.22f, 1.0f},
                     engine::Color{1.0f, 0.5f, 0.4f, 0.95f}, 1.35f);
}

// The rainbow ring of a ball changing its colour (or taken by a colour-changing hit).
engine::GameObject& MakeColorExplosion(engine::Engine& e) {
    // A short white flash of 0.25 seconds under a ring that lasts 0.65, both within the root's
    // 0.7.
    engine::GameObject& o = EffectRoot(e, "ColorExplosion", 0.7f);
    SwellAndFade(e, Part(e, o, art::pic::kBurst, glm::vec2(kBallSize * 1.8f), engine::Color{1, 1, 1, 0.7f}), 0.3f,
                 1.0f, 0.25f);
    engine::SpriteRenderer& ring = Part(e, o, art::pic::kRainbow, glm::vec2(kBallSize * 2.2f));
    engine::SpriteRenderer* r = &ring;
    // Set by hand to the step's value at t = 0, so the ring is not seen at full size before the
    // tween first runs.
    ring.gameObject().localScale = glm::vec3(0.3f);
    Animate(e, ring.gameObject(), 0.65f, engine::Ease::OutCubic, [r](float t) {
        r->gameObject().localScale = glm::vec3(0.3f + 0.9f * t);
        r->gameObject().SetAngleZ(90.0f * t);
        // Full alpha up to an eased progress of 0.45, then a straight fade that reaches zero at 1.
        // As OutCubic starts fast, 0.45 comes after only about 0.12 of the 0.65 seconds, so most
        // of the ring's time is spent fading.
        r->color.a = t < 0.45f ? 1.0f : 1.0f - (t - 0.45f) / 0.55f;
    });
    return o;
}

// A ghost leaving with the shot that hit it: it floats up and fades into wisps.
engine::GameObject& MakeGhostExplosion(engine::Engine& e) {
    // The ghost uses the picture its ball is made with, at the ball's size, so it seems to lift
    // out of the ball. Ghost and wisps both take 0.9 seconds and the root lives for 1.
    engine::GameObject& o = EffectRoot(e, "GhostExplosion", 1.0f);
    engine::SpriteRenderer& ghost =
        Part(e, o, art::BallPictureName(TypeName(Type::Ghost)), glm::vec2(kBallSize), engine::Color{1, 1, 1, 0.9f});
    engine::SpriteRenderer* g = &ghost;
    Animate(e, ghost.gameObject(), 0.9f, engine::Ease::OutQuad, [g](float t) {
        g->gameObject().localPosition = glm::vec3(0.0f, 0.7f * t, 0.0f);
        g->gameObject().localScale = glm::vec3(1.0f + 0.5f * t);
        // The 0.9 repeats the alpha of the tint given to Part; change both together or the ghost
        // jumps in brightness on its first step.
        g->color.a = 0.9f * (1.0f - t);
    });
    Scatter(e, o, art::pic::kSmoke, 5, kBallSize * 0.9f, kBallSize * 1.2f, 0.9f, engine::Color{0.82f, 0.84f, 1.0f, 0.6f});
    return o;
}

// A fire ball setting its colour ablaze: tongues of flame leaping out round a hot flash.
engine::GameObject& MakeFireExplosion(engine::Engine& e) {
    // The last flame can start at 0.12 and runs for 0.5 seconds, ending by 0.62, inside the root's
    // 0.7.
    engine::GameObject& o = EffectRoot(e, "FireExplosion", 0.7f);
    SwellAndFade(e, Part(e, o, art::pic::kBurst, glm::vec2(kBallSize * 2.0f), engine::Color{1.0f, 0.85f, 0.4f, 1.0f}, 4),
                 0.3f, 1.1f, 0.35f);
    engine::Random& jitter = e.VisualRand();
    for (int i = 0; i < 6; ++i) {
        // The shift is at most 0.4 of the 60 degree step, that is 24 degrees, so the six flames
        // stay spread all round.
        const float a = kTwoPi * (static_cast<float>(i) + jitter.Range(0.0f, 0.4f)) / 6.0f;
        const glm::vec3 dir(std::cos(a), std::sin(a), 0.0f);
        engine::SpriteRenderer& flame = Part(e, o, art::pic::kFlame, glm::vec2(kBallSize * 1.0f, kBallSize * 1.5f));
        // The picture's tip points up when unturned, hence the 90 degrees taken off: a flame
        // heading straight up gets a turn of 0.
        flame.gameObject().SetAngleZ(glm::degrees(a) - 90.0f);  // the tip points outward
        engine::SpriteRenderer* f = &flame;
        const float delay = jitter.Range(0.0f, 0.12f);
        Animate(e, flame.gameObject(), 0.5f, engine::Ease::OutQuad,
                [f, dir](float t) {
                    // The flame's middle moves from 0.4 to 1.6 radii out, while its scale grows
                    // more in length (0.5 to 1.4) than in width (0.5 to 1.1), which makes it lick
                    // outward.
                    f->gameObject().localPosition = dir * (Sphere::RADIUS * (0.4f + 1.2f * t));
                    f->gameObject().localScale = glm::vec3(0.5f + 0.6f * t, 0.5f + 0.9f * t, 1.0f);
                    f->color.a = 1.0f - t * t;
                },
                delay);
        // A scale of zero hides the flame during its random delay; the step sets the real scale
        // once it runs.
        flame.gameObject().localScale = glm::vec3(0.0f);
    }
    return o;
}

// A bolt striking a ball from above, flickering out.
engine::GameObject& MakeThunderStrike(engine::Engine& e) {
    engine::GameObject& o = EffectRoot(e, "ThunderStrike", 0.45f);
    const float height = 2.4f;
    engine::SpriteRenderer& bolt = Part(e, o, art::pic::kLightning, glm::vec2(0.6f, height));
    // The picture is placed by its middle. Half the height less one radius puts the bolt's lower
    // end at the ball's bottom edge, with the rest rising above it.
    bolt.gameObject().localPosition = {0.0f, height * 0.5f - Sphere::RADIUS, 0.0f};
    engine::SpriteRenderer* b = &bolt;
    Animate(e, bolt.gameObject(), 0.4f, engine::Ease::Linear, [b](float t) {
        // The ease is linear, so the thresholds are shares of 0.4 seconds: bright until 0.06 s,
        // dimmed to 0.3 until 0.1 s, bright again until 0.16 s, then a straight fade. At t = 0.7
        // the alpha is 0.5.
        const float flicker = t < 0.15f ? 1.0f : t < 0.25f ? 0.3f : t < 0.4f ? 1.0f : 1.0f - (t - 0.4f) / 0.6f;
        b->color.a = flicker;
    });
    SwellAndFade(e, Part(e, o, art::pic::kBurst, glm::vec2(kBallSize * 1.6f), engine::Color{0.55f, 0.85f, 1.0f, 0.9f}),
                 0.3f, 1.0f, 0.3f);
    return o;
}

// A shield breaking: the broken shield pops and fades amid steel sparks.
engine::GameObject& MakeShieldEffect(engine::Engine& e) {
    engine::GameObject& o = EffectRoot(e, "ShieldEffect", 0.8f);
    // The shield pictures are numbered by KhienBall::Type, with the broken state as one more
    // entry, so the enum value serves as the picture's index. The size is that of the real shield,
    // and the swell starts from 1, so the effect takes its place without a jump.
    engine::SpriteRenderer& shield = Part(e, o, art::ShieldPictureName(static_cast<int>(KhienBall::Type::ShieldBroken)), glm::vec2(kShieldSize));
    SwellAndFade(e, shield, 1.0f, 1.4f, 0.6f);
    Scatter(e, o, art::pic::kSpark, 10, kBallSize * 0.55f, kShieldSize * 1.2f, 0.55f, engine::Color{0.85f, 0.9f, 1.0f, 1.0f});
    return o;
}

// The seconds a timed ball won, rising over the place it was.
template <int kSeconds>
engine::GameObject& MakeTimeBonus(engine::Engine& e) {
    // The template argument gives both the object's name ("Time3" for 3) and the picture.
    engine::GameObject& o = EffectRoot(e, "Time" + std::to_string(kSeconds), 2.0f);
    engine::SpriteRenderer& label = Part(e, o, art::TimeBonusPictureName(kSeconds), glm::vec2(1.1f, 0.55f));
    engine::SpriteRenderer* l = &label;
    Animate(e, label.gameObject(), 1.8f, engine::Ease::OutQuad, [l](float t) {
        l->gameObject().localPosition = {0.0f, 0.9f * t, 0.0f};
        // The label is opaque until an eased progress of 0.6, which OutQuad reaches after about
        // 0.66 of the 1.8 seconds, and then fades while it slows down near the top of its rise of
        // 0.9 units.
        l->color.a = t < 0.6f ? 1.0f : 1.0f - (t - 0.6f) / 0.4f;
    });
    return o;
}

// ---------------------------------------------------------------- shields

template <int kColour>
engine::GameObject& MakeShield(engine::Engine& e) {
    // `kColour` is used as the picture's index and is also cast to KhienBall::Type, so the enum
    // values 0 to 5 must stay in the same order as the colours.
    engine::GameObject& o = e.CreateObject("Shield");
    o.tag = "Shield";
    o.AddComponent<engine::SpriteRenderer>(Picture(e, art::ShieldPictureName(kColour)), glm::vec2(kShieldSize)).order = 2;
    // A radius of about 0.30 against half a picture width of 0.36: the trigger lies a little
    // inside the visible edge.
    o.AddComponent<engine::CircleCollider>(kShieldSize * 0.42f);
    o.AddComponentWith<KhienBall>([](KhienBall& k) { k.type = static_cast<KhienBall::Type>(kColour); });
    return o;
}

// It has neither collider nor "Shield" tag, so unlike a whole shield it offers nothing to hit and
// is only seen.
engine::GameObject& MakeBrokenShield(engine::Engine& e) {
    engine::GameObject& o = e.CreateObject("BrokenShield");
    o.AddComponent<engine::SpriteRenderer>(Picture(e, art::ShieldPictureName(static_cast<int>(KhienBall::Type::ShieldBroken))),
                                           glm::vec2(kShieldSize))
        .order = 2;
    o.AddComponentWith<KhienBall>([](KhienBall& k) { k.type = KhienBall::Type::ShieldBroken; });
    return o;
}

// ---------------------------------------------------------------- special balls

// The timed bomb carries the window its countdown shows its digits in (`so`, `timer` of the countdown); it
// stays dark until the countdown lights it, so the clock face shows.
engine::GameObject& MakeTimedBomb(engine::Engine& e) {
    // An ordinary ball plus a child named "Timer". The child has a renderer with no picture but
    // already has the ball's size and order 1, so a picture given to it later lies over the ball.
    engine::GameObject& o = MakeBall(e, Type::BombTime);
    engine::GameObject& timer = e.CreateObject("Timer", &o);
    timer.AddComponent<engine::SpriteRenderer>(engine::kNoPicture, glm::vec2{kBallSize, kBallSize}).order = 1;
    return o;
}

// A streak behind a shot in flight (the arrow's trail, the laser's beam) that grows with the distance flown
// up to its length. It is an object of its own, so the ball's spin never turns it, and hides whenever the
// ball is not flying.
class FlightTrail : public engine::Component {
public:
    // The settings below must be in place before Start, which reads the picture and tint. The name
    // is held as a string of its own because MakeTrailingBall receives only a view.
    std::string picture;
    // The greatest length in world units; a shot that has flown less shows a shorter streak.
    float length = 1.0f;
    float width = 0.3f;
    engine::Color tint = engine::kWhite;
    bool flicker = false;

    // Creates the streak at the top level, with zero length and inactive, so nothing shows before
    // the first flight. `sprite_` points into that object and is good only as long as it exists.
    void Start() override {
        engine::GameObject& o = engine().CreateObject("FlightTrail");
        sprite_ = &o.AddComponent<engine::SpriteRenderer>(Picture(engine(), picture), glm::vec2{0.0f, width}, tint);
        o.SetActive(false);
        trail_ = &o;
    }
    void LateUpdate() override {
        const Sphere* ball = GetComponent<Sphere>();
        if (!trail_ || !sprite_) return;
        // A missing Sphere gives a zero direction, which ends in the not flying branch below.
        const glm::vec3 dir = ball ? ball->flyingDirection : glm::vec3(0.0f);
        const float speed = std::sqrt(dir.x * dir.x + dir.y * dir.y);
        // The speed test also guards the division further down: a ball marked Flying with no
        // direction yet would otherwise divide by zero.
        const bool flying = ball && ball->status == Sphere::Status::Flying && speed > 1e-4f;
        const glm::vec3 at = gameObject().Position();
        if (!flying) {
            trail_->SetActive(false);
            // Forgets the start point, so the next flight measures from where it begins and not
            // from the last one.
            started_ = false;
            return;
        }
        // On the first flying frame the start is the present place, so the distance is 0 and the
        // streak stays hidden until the ball has moved.
        if (!started_) {
            from_ = at;
            started_ = true;
        }
        const glm::vec3 unit = dir / speed;
        // The straight distance from the start in the plane, not the length of the path travelled.
        const float flown = std::sqrt((at.x - from_.x) * (at.x - from_.x) + (at.y - from_.y) * (at.y - from_.y));
        // For the arrow, with a length of 1.6, a flight of 0.5 shows a streak of 0.5 and a flight
        // of 5 shows 1.6. The streak thus never reaches back past the point of launch on a
        // straight flight.
        const float shown = std::min(length, flown);
        trail_->SetActive(shown > 0.05f);
        sprite_->size = {shown, width};
        // With flicker on, the alpha swings between 0.5 and 1 times the tint's, about eight times
        // a second (50 radians per second).
        sprite_->color.a = flicker ? tint.a * (0.75f + 0.25f * std::sin(static_cast<float>(Time().time) * 50.0f)) : tint.a;
        // The sprite is placed by its middle, so it is moved back by half its shown length: the
        // front end stays at the ball's centre as the streak grows.
        trail_->SetPosition(at - unit * (shown * 0.5f) + glm::vec3(0.0f, 0.0f, kTrailDepth));
        // Turns the streak, whose length lies along its own x axis, into the direction of flight.
        trail_->SetAngleZ(glm::degrees(std::atan2(unit.y, unit.x)));
    }
    // The streak is not a child of the ball and would be left behind when the ball goes, so it is
    // removed here.
    void OnDestroy() override {
        if (trail_) engine().Destroy(*trail_);
    }

private:
    static constexpr float kTrailDepth = 0.05f;  // just behind the ball
    engine::Ref<engine::GameObject> trail_;
    engine::SpriteRenderer* sprite_ = nullptr;
    glm::vec3 from_{0.0f};
    // True from the first flying frame to the end of the flight, which is the time `from_` has a
    // meaning.
    bool started_ = false;
};

engine::GameObject& MakeTrailingBall(engine::Engine& e, Type type, std::string_view picture, float length, float width,
                                     engine::Color tint, bool flicker) {
    engine::GameObject& o = MakeBall(e, type);
    // Captures the parameters by reference, which relies on the callback being run before
    // AddComponentWith returns. The FlightTrail sits on the same object as the Sphere that
    // MakeBall added, as it looks the Sphere up there.
    o.AddComponentWith<FlightTrail>([&](FlightTrail& t) {
        t.picture = std::string(picture);
        t.length = length;
        t.width = width;
        t.tint = tint;
        t.flicker = flicker;
    });
    return o;
}

// A long, thin, flickering beam, up to 4 units behind the ball.
engine::GameObject& MakeLaser(engine::Engine& e) {
    return MakeTrailingBall(e, Type::Laser, art::pic::kBeam, 4.0f, 0.3f, engine::Color{1.0f, 0.25f, 0.32f, 1.0f}, true);
}

// A shorter and wider streak than the laser's, up to 1.6 units, with a steady glow.
engine::GameObject& MakeArrow(engine::Engine& e) {
    return MakeTrailingBall(e, Type::Arrow, art::pic::kStreak, 1.6f, 0.46f, engine::Color{1.0f, 0.86f, 0.4f, 1.0f}, false);
}

// ---------------------------------------------------------------- the registrations

const engine::TemplateRegistration kSpheres[] = {
    {templates::kSpheres[0], MakeBallOf<Type::Sphere1>}, {templates::kSpheres[1], MakeBallOf<Type::Sphere2>},
    {templates::kSpheres[2], MakeBallOf<Type::Sphere3>}, {templates::kSpheres[3], MakeBallOf<Type::Sphere4>},
    {templates::kSpheres[4], MakeBallOf<Type::Sphere5>}, {templates::kSpheres[5], MakeBallOf<Type::Sphere6>}};
// The place in the name list and the template argument must agree: name 0 makes colour 0. The same
// pairing holds for the bursts and shields below.
const engine::TemplateRegistration kColorSpheres[] = {
    {templates::kColorSpheres[0], MakeColorBall<0>}, {templates::kColorSpheres[1], MakeColorBall<1>},
    {templates::kColorSpheres[2], MakeColorBall<2>}, {templates::kColorSpheres[3], MakeColorBall<3>},
    {templates::kColorSpheres[4], MakeColorBall<4>}, {templates::kColorSpheres[5], MakeColorBall<5>}};
// This and the next entries each tie one name to one maker. Nothing in this file reads the
// objects; constructing them is the whole use. A new template needs a name in `templates` and an
// entry here.
const engine::TemplateRegistration kPusherTemplate{templates::kPusher, MakePusher};
const engine::TemplateRegistration kMultiColor{templates::kMultiColor, MakeBallOf<Type::MultiColor>};
const engine::TemplateRegistration kBomb{templates::kBomb, MakeBallOf<Type::Bomb>};
const engine::TemplateRegistration kHidden{templates::kHidden, MakeBallOf<Type::Hidden>};
const engine::TemplateRegistration kBlack{templates::kBlack, MakeBallOf<Type::Black>};
const engine::TemplateRegistration kFire{templates::kFire, MakeBallOf<Type::Fire>};
const engine::TemplateRegistration kUltimate{templates::kUltimate, MakeBallOf<Type::Ultimate>};
const engine::TemplateRegistration kGhost{templates::kGhost, MakeBallOf<Type::Ghost>};
const engine::TemplateRegistration kThunder{templates::kThunder, MakeBallOf<Type::Thunder>};
const engine::TemplateRegistration kBombTime{templates::kBombTime, MakeTimedBomb};
const engine::TemplateRegistration kLaser{templates::kLaser, MakeLaser};
const engine::TemplateRegistration kArrow{templates::kArrow, MakeArrow};
const engine::TemplateRegistration kStone{templates::kStone, MakeBallOf<Type::Stone>};
const engine::TemplateRegistration kTracer{templates::kTracer, MakeTracer};
const engine::TemplateRegistration kBallShadow{templates::kBallShadow, MakeShadow};
const engine::TemplateRegistration kIceCoverTemplate{templates::kIceCover, MakeIceCover};

const engine::TemplateRegistration kExplosions[] = {
    {templates::kExplosions[0], MakeBurst<0>}, {templates::kExplosions[1], MakeBurst<1>},
    {templates::kExplosions[2], MakeBurst<2>}, {templates::kExplosions[3], MakeBurst<3>},
    {templates::kExplosions[4], MakeBurst<4>}, {templates::kExplosions[5], MakeBurst<5>}};
const engine::TemplateRegistration kBombExplosion{templates::kBombExplosion, MakeBombExplosion};
const engine::TemplateRegistration kHiddenExplosion{templates::kHiddenExplosion, MakeHiddenExplosion};
const engine::TemplateRegistration kColorExplosion{templates::kColorExplosion, MakeColorExplosion};
const engine::TemplateRegistration kGhostExplosion{templates::kGhostExplosion, MakeGhostExplosion};
const engine::TemplateRegistration kBombTimeExplosion{templates::kBombTimeExplosion, MakeBombTimeExplosion};
const engine::TemplateRegistration kFireExplosion{templates::kFireExplosion, MakeFireExplosion};
const engine::TemplateRegistration kThunderStrike{templates::kThunderStrike, MakeThunderStrike};
// The index is the number of ice layers left, so entry 0 is the last layer going, with six shards.
const engine::TemplateRegistration kBreakIce[] = {{templates::kBreakIce[0], MakeBreakIce<0>},
                                                  {templates::kBreakIce[1], MakeBreakIce<1>},
                                                  {templates::kBreakIce[2], MakeBreakIce<2>},
                                                  {templates::kBreakIce[3], MakeBreakIce<3>}};
// The index is one less than the seconds: entry 0 shows 1 second and entry 3 shows 4.
const engine::TemplateRegistration kTimeBonuses[] = {{templates::kTimeBonuses[0], MakeTimeBonus<1>},
                                                     {templates::kTimeBonuses[1], MakeTimeBonus<2>},
                                                     {templates::kTimeBonuses[2], MakeTimeBonus<3>},
                                                     {templates::kTimeBonuses[3], MakeTimeBonus<4>}};

const engine::TemplateRegistration kShields[] = {
    {templates::kShields[0], MakeShield<0>}, {templates::kShields[1], MakeShield<1>},
    {templates::kShields[2], MakeShield<2>}, {templates::kShields[3], MakeShield<3>},
    {templates::kShields[4], MakeShield<4>}, {templates::kShields[5], MakeShield<5>}};
const engine::TemplateRegistration kBrokenShield{templates::kBrokenShield, MakeBrokenShield};
const engine::TemplateRegistration kShieldEffect{templates::kShieldEffect, MakeShieldEffect};

}  // namespace

// Each call creates a new "MonoUtils" object and returns the component on it; the object is made
// through the engine, so the caller gets a reference and nothing to delete.
MonoUtils& MakeMonoUtils(engine::Engine& engine) { return engine.CreateObject("MonoUtils").AddComponent<MonoUtils>(); }

}  // namespace scenes
