// A boss as the level files place it: the holder that brings it on (an appearance component), and under it
// the boss itself with its collider (tag "Boss"), skeleton, manager, picture and look, and its health bar
// (the canvas a vanishing boss hides). The boss templates of the managers and of the moving bosses build on it.
#pragma once

#include <string>
#include <string_view>

#include <glm/vec3.hpp>

#include "engine/animation.h"
#include "engine/json_read.h"
#include "engine/object.h"

class BossManagerCore;

enum class BossKind { BossManager, BossManager1, BossManagerDacBiet, BossManager2, BossManager3, BossManager4 };

// The kind named as its manager's class; false for another name.
bool BossKindNamed(const std::string& name, BossKind& kind);
inline constexpr const char* kBossKindNames =
    "\"BossManager\", \"BossManager1\", \"BossManagerDacBiet\", \"BossManager2\", \"BossManager3\" or \"BossManager4\"";

// Whether `name` is a projectile template a boss may throw, and the list for messages.
bool IsProjectileName(const std::string& name);
extern const char* const kProjectileNamesText;

struct BossBodyFields {
    int lives = 5;
    float appearDelay = 0.0f;            // seconds into the level before the boss shows
    std::string appear = "HienBoss2Tay";  // what brings it on: "HienBoss2Tay", "HienBoss" or "HienBoss2"
    float timeHide = 10.0f;              // HienBoss2: seconds it stays once shown
    float projectileSpeed = 3.0f;        // units per second of Ball1, Ball2 and the curving shots
    float size = 1.6f;                   // world units across
    bool lifeIcons = false;              // a plate of hearts under the bar (HealthBossManager)
};

// Reads and checks the body's members of a boss entry (the caller rejects the unknown ones).
void ReadBossBody(engine::JsonReader& reader, BossBodyFields& fields);

struct BossBody {
    engine::GameObject* holder = nullptr;
    engine::GameObject* boss = nullptr;
    engine::SkeletonAnimation* skeleton = nullptr;
    engine::GameObject* canvas = nullptr;  // the health bar
    BossManagerCore* manager = nullptr;
};

BossBody MakeBossBody(engine::Engine& e, glm::vec3 at, BossKind kind, const BossBodyFields& fields,
                      const char* className);
