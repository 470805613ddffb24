// Special shots and special chain balls, and what a ball does about the objects of other parts of the game
// that touch it. Every outward effect (score, sound, the cannon, the countdown, the ice bomb) goes through
// the level's context.
#include "chain/special_hits.h"

#include <algorithm>
#include <optional>
#include <string_view>
#include <vector>

#include "chain/chain_utils.h"
#include "chain/board.h"
#include "chain/hit_effects.h"
#include "chain/khien_ball.h"
#include "chain/sphere.h"
#include "chain/sphere_controller.h"
#include "chain/template_names.h"
#include "engine/contacts.h"
#include "engine/engine.h"

namespace {

using Type = Sphere::Type;
using Status = Sphere::Status;
using Rule = SpecialHits::Rule;
using Reaction = SpecialHits::Reaction;

constexpr int kPusherAtFrontScore = SphereController::PUSHER_AT_FRONT_SCORE;
constexpr float kMarkedEffectTime = 3.0f;   // effects that follow a recoloured or removed ball
constexpr float kQuickEffectTime = 1.0f;    // the burst over a ball that froze, thawed or was hammered
constexpr float kTimeEffectTime = 2.0f;     // the seconds won from a timed ball
constexpr float kObstacleBlastTime = 2.0f;
constexpr float kIceBombBlastTime = 1.0f;
constexpr int kBlackMaterial = 6;            // Sphere::Material: the six colours, then black, then hidden
constexpr int kHiddenMaterial = 7;

void Play(Sphere& ball, int effect) { ball.Events().Raise(ChainSoundPlayed{effect}); }

void EffectAt(std::string_view effect, engine::Engine& e, const glm::vec3& at, float time) {
    HitEffects::At(effect, e, at, time);
}

void EffectFollowing(std::string_view effect, Sphere& ball, float time) { HitEffects::Following(effect, ball, time); }

// Look and type are set separately: when there is no picture for the material the ball keeps its
// old look, but its type still changes.
void Recolor(Sphere& ball, int material, Type newType) {
    if (const std::optional<engine::PictureId> picture = Sphere::Material(ball.engine(), material))
        ball.SetMaterial(*picture);
    SphereController::ChangeSphereType(ball, newType);
}

void TurnBlack(Sphere& ball) { Recolor(ball, kBlackMaterial, Type::Black); }

// The ball gets the hidden look and type, while the ordinary colour drawn for it is kept in
// hiddenType.
void TurnHidden(Sphere& ball) {
    Recolor(ball, kHiddenMaterial, Type::Hidden);
    Board& board = Board::Of(ball);
    ball.hiddenType = OrdinaryType(SphereController::GetNormalRandom(board));
    // The concealed colour counts on the board as a spawned hidden ball's does.
    SphereController::Add2ListTypes(board, ball.hiddenType);
}

// "thunder3" and half of "thunder4": black or hidden, drawn as a material number.
void TurnBlackOrHidden(Sphere& ball) {
    // Both ends are included, so the draw is 6 or 7, the two material numbers. The result stays in
    // the ball's x.
    ball.x = ball.Rand().RangeInclusive(kBlackMaterial, kHiddenMaterial);
    if (ball.x == kBlackMaterial)
        TurnBlack(ball);
    else
        TurnHidden(ball);
}

// The common ending of the recolouring hits (their effect follows the ball) and the freezing ones (theirs
// stays where the ball was hit); a booster's bolt also strikes the ball.
void ShowChange(Sphere& ball, std::string_view field, float time, bool strike, bool follow = true) {
    // The strike is placed at the ball's position and does not follow it, whatever `follow` says
    // about the main effect.
    if (strike) EffectAt(templates::kThunderStrike, ball.engine(), ball.position(), 0.0f);
    if (follow)
        EffectFollowing(field, ball, time);
    else
        EffectAt(field, ball.engine(), ball.position(), time);
    Board::Of(ball).gameState.EndFlying();
    Play(ball, ChainSounds::CHANGE_COLOR);
}

// The shot is used up on something that is not the chain: it bursts where it is.
void UseUp(Sphere& ball) {
    Board::Of(ball).gameState.EndFlying();
    ball.RemoveShadow();
    ball.Explode2(&ball);
}

// The engine tells both sides of a contact, in an order of its own. An item takes a shot only while the shot
// is still flying, so the shot bursts after every contact of this step has been told; by then the item
// may have taken it away itself, and only the flying state is left to end.
engine::Sequence UseUpAfterThisStep(Board& board, engine::Ref<Sphere> ball) {
    co_await engine::WaitSeconds{0.0};
    // The Ref tests false once the ball is gone, so the ball is touched only while it exists. The
    // board is passed in separately so that the flying state can be ended without it.
    if (ball && ball->status == Status::Flying)
        UseUp(*ball);
    else
        board.gameState.EndFlying();
}

void RemoveObject(engine::GameObject& object) { object.engine().Destroy(object); }

// ---------------------------------------------------------------- shot rules

// A shot that hit a ghost or a timed bomb takes it away with itself.
void VanishWithTheShot(Sphere& shot, Sphere& other, std::string_view effect, bool isExploding,
                       int sound) {
    // Relies on `other` having a controller, which OnShotTouchesChain checks before choosing a
    // rule. Ghosts and timed bombs share these steps and differ in the effect, the sound and the
    // flag handed to ArrangeSpheres.
    SphereController& chain = *other.controller;
    // A ghost leading the chain with the pusher right behind it: the pusher would lead the chain alone.
    if (chain.IndexOf(&other) == 0) {
        // Index 1 is the ball right behind the leader, and At may give none. This check has to
        // come before the removals below, while the indices still describe the chain as it was
        // hit.
        if (Sphere* behind = chain.At(1); behind && behind->type == Type::Pusher) {
            behind->Explode2(behind);
            chain.Events().RaiseNow(PointsScored{kPusherAtFrontScore});
        }
    }
    // Handed out at once: a boss counting ghosts takes the life in this step's Update (board_events.h).
    chain.Events().RaiseNow(GhostDestroyed{});
    // The effect takes its place from the touched ball, so it is made before that ball is removed.
    EffectAt(effect, other.engine(), other.position(), kMarkedEffectTime);
    SphereController::RemoveAtOnce(shot);
    SphereController::RemoveAtOnce(other);
    chain.ArrangeSpheres(isExploding);
    Board::Of(shot).gameState.EndFlying();
    chain.Events().Raise(ChainSoundPlayed{sound});
}

void ShotUltimate(Sphere& other) {
    SphereController& chain = *other.controller;
    const std::vector<Sphere*> around = other.GetAroundSpheres(1);
    // The neighbours are copied into Refs before anything is removed. If taking one ball away also
    // ends another on the list, its Ref tests false or its status is Destroyed and the loop passes
    // over it.
    const std::vector<engine::Ref<Sphere>> balls(around.begin(), around.end());
    for (const engine::Ref<Sphere>& ref : balls) {
        if (!ref || ref->status == Status::Destroyed) continue;
        EffectFollowing(templates::kColorExplosion, *ref, kMarkedEffectTime);
        ref->ClearIce();
        SphereController::RemoveAtOnce(*ref);
    }
    Board::Of(other).gameState.EndFlying();
    // The chain is arranged once, after the whole group has gone, and not between removals. The
    // shot itself is not removed here, unlike in ShotColor.
    chain.ArrangeSpheres(true);
    chain.Events().Raise(ChainSoundPlayed{ChainSounds::CHANGE_COLOR});
}

void ShotColor(Sphere& shot, Sphere& other) {
    SphereController& chain = *other.controller;
    // Read before the shot is removed, because the colour is needed for every ball repainted
    // below.
    const int colour = shot.colorIndex;
    SphereController::RemoveAtOnce(shot);
    for (Sphere* s : other.GetAroundSpheres(2)) {
        // Stones are the only type this loop passes over. The others it is given take the shot's
        // colour and become ordinary balls, so a shot with colorIndex 2 gives them material 2 and
        // OrdinaryType(2).
        if (s->type == Type::Stone) continue;
        Recolor(*s, colour, OrdinaryType(colour));
        EffectFollowing(templates::kColorExplosion, *s, kMarkedEffectTime);
    }
    Board::Of(shot).gameState.EndFlying();
    chain.ArrangeSpheres(false);
    chain.Events().Raise(ChainSoundPlayed{ChainSounds::CHANGE_COLOR});
}

// Arrow and laser: the ball touched goes, and the shot flies on to the next.
void Pierce(Sphere& other, int sound) {
    // The chain is taken from the ball before its removal, since it still has to be arranged and
    // to raise the sound afterwards. The shot is not a parameter, so nothing here can use it up.
    SphereController& chain = *other.controller;
    EffectFollowing(templates::kBombExplosion, other, kMarkedEffectTime);
    other.ClearIce();
    SphereController::RemoveAtOnce(other);
    Board::Of(other).gameState.EndFlying();
    chain.ArrangeSpheres(false);
    chain.Events().Raise(ChainSoundPlayed{sound});
}

}  // namespace

// ---------------------------------------------------------------- a shot touching the chain

SpecialHits::Rule SpecialHits::RuleFor(const Sphere& shot, const Sphere& other) {
    // The order of these tests is the precedence when both balls are special. A bomb shot at a
    // ghost is ShotBomb, but a thunder shot at a ghost is TouchedGhost. A fire shot at a timed
    // bomb is ShotFire, while a colour, arrow or laser shot at one is TouchedBombTime. Moving a
    // line changes such pairs.
    if (shot.type == Type::Bomb) return Rule::ShotBomb;
    if (other.type == Type::Ghost) return Rule::TouchedGhost;
    if (shot.type == Type::Thunder) return Rule::ShotThunder;
    if (shot.type == Type::Ultimate) return Rule::ShotUltimate;
    if (shot.type == Type::Fire) return Rule::ShotFire;
    if (other.type == Type::BombTime) return Rule::TouchedBombTime;
    if (shot.type == Type::Color) return Rule::ShotColor;
    if (shot.type == Type::Arrow) return Rule::ShotArrow;
    if (shot.type == Type::Laser) return Rule::ShotLaser;
    return Rule::None;
}

// True means the touch was dealt with here. False, for a ball outside a chain or a pair with no
// special rule, leaves it to the caller.
bool SpecialHits::OnShotTouchesChain(Sphere& shot, Sphere& other) {
    // The helpers below dereference other.controller without a test of their own, so this check
    // must stay first.
    if (!other.controller) return false;
    SphereController& chain = *other.controller;
    switch (RuleFor(shot, other)) {
        case Rule::ShotBomb:
            EffectAt(templates::kBombExplosion, other.engine(), other.position(), 0.0f);
            // The shot goes before the chain works out the blast around the touched ball.
            SphereController::RemoveAtOnce(shot);
            chain.OnBombTouchSphere(other);
            chain.Events().Raise(ChainSoundPlayed{ChainSounds::EXPLOSION});
            return true;
        case Rule::TouchedGhost:
            VanishWithTheShot(shot, other, templates::kGhostExplosion, true, ChainSounds::CHANGE_COLOR);
            return true;
        // Reported as dealt with although nothing is done, so the caller does not treat a thunder
        // shot as an ordinary one.
        case Rule::ShotThunder:
            return true;
        case Rule::ShotUltimate:
            ShotUltimate(other);
            return true;
        case Rule::ShotFire:
            EffectAt(templates::kColorExplosion, other.engine(), other.position(), 0.0f);
            EffectAt(templates::kFireExplosion, other.engine(), other.position(), 0.0f);
            // As with the bomb, the shot is removed first and the chain then decides what burns,
            // starting from the touched ball. Both effects are already placed by then.
            SphereController::RemoveAtOnce(shot);
            chain.OnFireTouchSphere(other);
            return true;
        case Rule::TouchedBombTime:
            VanishWithTheShot(shot, other, templates::kBombTimeExplosion, false, ChainSounds::BOMTIME);
            return true;
        case Rule::ShotColor:
            ShotColor(shot, other);
            return true;
        case Rule::ShotArrow:
            Pierce(other, ChainSounds::CHANGE_COLOR);
            return true;
        // Differs from the arrow only in its sound.
        case Rule::ShotLaser:
            Pierce(other, ChainSounds::BOMTIME);
            return true;
        case Rule::None:
            break;
    }
    return false;
}

// ---------------------------------------------------------------- objects touching a ball

SpecialHits::Reaction SpecialHits::ReactionFor(std::string_view tag, const Sphere& ball) {
    // Each reaction below needs a ball that is either flying (a shot) or moving (in the chain), so
    // a ball in another state gets None for every tag. The function changes nothing;
    // OnObjectTouchesBall carries out the choice.
    const bool flying = ball.status == Status::Flying;
    const bool moving = ball.status == Status::Moving;
    const bool iced = ball.iceLayer > 0;
    const Type t = ball.type;
    const bool ghostOrStone = t == Type::Ghost || t == Type::Stone;
    // Balls a recolouring hit leaves alone, besides ghosts and stones.
    const bool keepsItsLook = t == Type::Pusher || t == Type::Hidden || t == Type::Black || ghostOrStone;

    if (tag == HitTags::ITEM) return flying ? Reaction::UsedUpOnItem : Reaction::None;
    if (tag == HitTags::SHIELD) return flying ? Reaction::HitShield : Reaction::None;
    if (tag == HitTags::BALL_TIME) return flying ? Reaction::TimedBall : Reaction::None;
    if (tag == HitTags::ITEM_BOOMB) return flying ? Reaction::ThunderPickUp : Reaction::None;
    // The first hit on a ball without ice freezes it and later hits add layers: iceLayer 0 gives
    // Freeze, 1 or more gives AddIce.
    if (tag == HitTags::BULLET || tag == HitTags::THUNDER) {
        if (!moving || ghostOrStone) return Reaction::None;
        return iced ? Reaction::AddIce : Reaction::Freeze;
    }
    if (tag == HitTags::FIRE) return flying && !ghostOrStone ? Reaction::DefuseIceBomb : Reaction::None;
    if (tag == HitTags::THUNDER1) return moving && !keepsItsLook ? Reaction::TurnBlack : Reaction::None;
    if (tag == HitTags::THUNDER2) return moving && !keepsItsLook ? Reaction::TurnHidden : Reaction::None;
    if (tag == HitTags::THUNDER3) return moving && !keepsItsLook ? Reaction::TurnBlackOrHidden : Reaction::None;
    if (tag == HitTags::THUNDER4) return moving && !keepsItsLook ? Reaction::MaybeTurnBlackOrHidden : Reaction::None;
    // Wider than the four tags above: black and hidden balls can be hit too, and so get an
    // ordinary colour again. Pushers, ghosts and stones stay as they are.
    if (tag == HitTags::THUNDER5)
        return moving && t != Type::Pusher && !ghostOrStone ? Reaction::TurnRandomColor : Reaction::None;
    if (tag == HitTags::BALL1) return flying ? Reaction::ShotDown : Reaction::None;
    if (tag == HitTags::VATCAN) return flying ? Reaction::HitObstacle : Reaction::None;
    if (tag == HitTags::BALL_THUONG) return flying ? Reaction::ShotDownWithBlast : Reaction::None;
    // Only a ball with ice on it reacts; without ice there is nothing to take off.
    if (tag == HitTags::XOABANG) return moving && iced && !ghostOrStone ? Reaction::Thaw : Reaction::None;
    // Ghosts are not excluded here, unlike in the recolouring and ice rules, and the ball may be
    // iced or not.
    if (tag == HitTags::BUA) return moving && t != Type::Pusher && t != Type::Stone ? Reaction::Hammer : Reaction::None;
    return Reaction::None;
}

void SpecialHits::OnObjectTouchesBall(Sphere& ball, engine::Collider& collider) {
    engine::GameObject& object = collider.gameObject();
    engine::Engine& e = ball.engine();
    // The reaction is chosen once, from the state the ball has now. The cases may then change its
    // status, type or ice without affecting which one runs.
    switch (ReactionFor(object.tag, ball)) {
        case Reaction::None:
            return;
        case Reaction::UsedUpOnItem:
            ball.StartSequence(UseUpAfterThisStep(Board::Of(ball), engine::Ref<Sphere>(&ball)));
            return;
        case Reaction::HitShield: {
            const KhienBall* shield = object.GetComponent<KhienBall>();
            // The tests run left to right: a tagged object without a KhienBall never breaks, and
            // the type is compared as a colour number only once it is known to be an ordinary one.
            const bool breaks = shield && ChainUtils::IsNormalBall(ball.type) &&
                                shield->BreakingColor() == static_cast<int>(ball.type);
            if (!breaks) {
                // A shot of the wrong colour bursts and the shield stays.
                UseUp(ball);
                return;
            }
            Board::Of(ball).gameState.EndFlying();
            Play(ball, ChainSounds::MATCH);
            // Copied before the ball bursts, because the effect is placed afterwards.
            const glm::vec3 at = ball.position();
            ball.Explode2(&ball);
            EffectAt(templates::kShieldEffect, e, at, kMarkedEffectTime);
            RemoveObject(object);
            // The points are the level's own value for a shield and are handed out at once, not
            // queued like the sound.
            ball.Events().RaiseNow(PointsScored{Board::Of(ball).attacks.pointShield});
            return;
        }
        case Reaction::TimedBall: {
            Board::Of(ball).gameState.EndFlying();
            ball.RemoveShadow();
            RemoveObject(object);
            const glm::vec3 at = ball.position();
            ball.Explode2(&ball);
            // One draw picks both the bonus announced and the picture shown. A draw of 3 raises
            // TimedBallHit{3} and shows entry 2 of kTimeBonuses, so that list needs an entry for
            // each of the four results.
            ball.x = ball.Rand().RangeInclusive(1, 4);
            ball.Events().Raise(TimedBallHit{ball.x});
            HitEffects::At(templates::Entry(templates::kTimeBonuses, ball.x - 1), e, at, kTimeEffectTime);
            return;
        }
        case Reaction::ThunderPickUp:
            Board::Of(ball).gameState.EndFlying();
            ball.RemoveShadow();
            ball.Events().Raise(ThunderPicked{});
            RemoveObject(object);
            ball.Explode2(&ball);
            return;
        case Reaction::Freeze:
            ball.Freeze();
            // The last argument leaves the effect where the ball was hit. The bolt is shown for
            // the thunder tag but not for a bullet, which shares this reaction.
            ShowChange(ball, templates::kColorExplosion, kQuickEffectTime, object.tag == HitTags::THUNDER, false);
            return;
        case Reaction::AddIce:
            // When no layer is added, the hit passes without effect or sound, and the flying state
            // is left alone.
            if (!ball.AddIceLayer()) return;
            ShowChange(ball, templates::kColorExplosion, kQuickEffectTime, object.tag == HitTags::THUNDER, false);
            return;
        case Reaction::DefuseIceBomb:
            EffectAt(templates::kBombExplosion, e, object.Position(), kIceBombBlastTime);
            // The bomb is switched off and not destroyed, and the shot is not burst here: only the
            // board's flying state ends.
            object.SetActive(false);
            ball.Events().Raise(IceBombDefused{});
            Board::Of(ball).gameState.EndFlying();
            Play(ball, ChainSounds::EXPLOSION);
            return;
        case Reaction::TurnBlack:
            TurnBlack(ball);
            ShowChange(ball, templates::kColorExplosion, kMarkedEffectTime, true);
            return;
        case Reaction::TurnHidden:
            TurnHidden(ball);
            // Uses the hidden effect, whereas the mixed reactions below show the colour effect
            // even when the ball ends up hidden.
            ShowChange(ball, templates::kHiddenExplosion, kMarkedEffectTime, true);
            return;
        case Reaction::TurnBlackOrHidden:
            TurnBlackOrHidden(ball);
            ShowChange(ball, templates::kColorExplosion, kMarkedEffectTime, true);
            return;
        case Reaction::MaybeTurnBlackOrHidden:
            // A draw of 0 leaves the ball as it was, yet the bolt, the effect and the sound still
            // play. With even draws, half the hits change nothing, a quarter turn the ball black
            // and a quarter hide it.
            ball.y = ball.Rand().RangeInclusive(0, 1);
            if (ball.y == 1) TurnBlackOrHidden(ball);
            ShowChange(ball, templates::kColorExplosion, kMarkedEffectTime, true);
            return;
        case Reaction::TurnRandomColor: {
            // The max keeps the upper bound above the lower one even when ballColor is 0, so the
            // draw always has a colour to give.
            const int colour = ball.Rand().Range(0, std::max(Board::Of(ball).ballColor, 1));
            Recolor(ball, colour, OrdinaryType(colour));
            ShowChange(ball, templates::kColorExplosion, kMarkedEffectTime, true);
            return;
        }
        case Reaction::ShotDown:
            // The object and the shot both go, with no effect or sound from this case.
            // ShotDownWithBlast below adds those.
            Board::Of(ball).gameState.EndFlying();
            ball.RemoveShadow();
            RemoveObject(object);
            ball.Explode2(&ball);
            return;
        case Reaction::HitObstacle:
            Board::Of(ball).gameState.EndFlying();
            ball.RemoveShadow();
            object.SetActive(false);
            // The blast takes its place from the obstacle, so it is made before RemoveObject.
            EffectAt(templates::kBombExplosion, e, object.Position(), kObstacleBlastTime);
            Play(ball, ChainSounds::EXPLOSION);
            RemoveObject(object);
            ball.Explode2(&ball);
            return;
        case Reaction::ShotDownWithBlast:
            Board::Of(ball).gameState.EndFlying();
            // Here too the object's position is read before it is destroyed. Unlike the obstacle,
            // the object is not switched off first.
            EffectAt(templates::kBombExplosion, e, object.Position(), 0.0f);
            Play(ball, ChainSounds::EXPLOSION);
            ball.RemoveShadow();
            RemoveObject(object);
            ball.Explode2(&ball);
            return;
        case Reaction::Thaw:
            ball.ClearIce();
            // The burst stays where the ball thawed and does not follow it. The ball keeps its
            // type and its place in the chain.
            EffectAt(templates::kColorExplosion, e, ball.position(), kQuickEffectTime);
            Board::Of(ball).gameState.EndFlying();
            return;
        case Reaction::Hammer: {
            // The chain and, below, the event board are fetched before the ball is removed, since
            // both are used after it has left. ReactionFor does not ask for a controller, so the
            // chain may be none and is tested before it is arranged.
            engine::Ref<SphereController> chain = ball.controller;
            ball.ClearIce();
            EffectFollowing(templates::kColorExplosion, ball, kQuickEffectTime);
            BoardEvents& events = ball.Events();
            SphereController::RemoveAtOnce(ball);
            Board::Of(ball).gameState.EndFlying();
            if (chain) chain->ArrangeSpheres(true);
            events.Raise(ChainSoundPlayed{ChainSounds::CHANGE_COLOR});
            return;
        }
    }
}
