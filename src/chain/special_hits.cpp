// Special shots and special chain balls. The rules themselves are not written yet: until they are, every
// shot slides in as a coloured ball does and objects other than balls leave the chain alone.
#include "chain/special_hits.h"

#include "chain/sphere.h"
#include "engine/contacts.h"

SpecialHits::Rule SpecialHits::RuleFor(const Sphere& shot, const Sphere& other) {
    using T = Sphere::Type;
    if (shot.type == T::Bomb) return Rule::ShotBomb;
    if (other.type == T::Ghost) return Rule::TouchedGhost;
    if (shot.type == T::Thunder) return Rule::ShotThunder;
    if (shot.type == T::Ultimate) return Rule::ShotUltimate;
    if (shot.type == T::Fire) return Rule::ShotFire;
    if (other.type == T::BombTime) return Rule::TouchedBombTime;
    if (shot.type == T::Color) return Rule::ShotColor;
    if (shot.type == T::Arrow) return Rule::ShotArrow;
    if (shot.type == T::Laser) return Rule::ShotLaser;
    return Rule::None;
}

bool SpecialHits::OnShotTouchesChain(Sphere& shot, Sphere& other) {
    switch (RuleFor(shot, other)) {
        case Rule::None:
            return false;
        default:
            return false;  // each special rule takes the contact here once it is written
    }
}

void SpecialHits::OnObjectTouchesBall(Sphere& /*ball*/, engine::Collider& /*other*/) {}
