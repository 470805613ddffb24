// A boss's health: the filled bar of each manager kind and the life-icon display.
#pragma once

#include <algorithm>
#include <vector>

#include "chain/board.h"
#include "engine/object.h"
#include "engine/picture.h"
#include "engine/renderers.h"
#include "hazards/boss_manager.h"

// A filled picture that shows lives / maxlife of the level's `Manager`. It takes its own sprite as the bar
// when it starts; the bar of the kind shown is the one of the last to start (the one its board finds).
template <class Manager, class Self>
class HealthBarOf : public engine::Component, public BoardPart<Self> {
public:
    engine::Ref<engine::SpriteRenderer> HealthBar;

    void Start() override {
        HealthBar = engine::Ref<engine::SpriteRenderer>(GetComponent<engine::SpriteRenderer>());
        this->JoinBoard(static_cast<Self*>(this));
    }
    void Update() override {
        const Board& board = Board::Of(*this);
        const Self* shown = board.template Find<Self>();
        engine::SpriteRenderer* bar = shown ? shown->HealthBar.get() : nullptr;
        Manager* boss = board.template Find<Manager>();
        if (!bar || !boss) return;
        bar->fillAmount = Fill(boss->lives, boss->maxlife);
    }
    // A manager that has not started yet (maxlife 0) shows a full bar; past death the bar stays empty.
    static float Fill(int lives, int maxlife) {
        if (maxlife <= 0) return 1.0f;
        return std::clamp(static_cast<float>(lives) / static_cast<float>(maxlife), 0.0f, 1.0f);
    }
};

class HealthBoss : public HealthBarOf<BossManager, HealthBoss> {};
class HealthBoss1 : public HealthBarOf<BossManager1, HealthBoss1> {};
class HealthBoss2 : public HealthBarOf<BossManager2, HealthBoss2> {};
class HearthBoss3 : public HealthBarOf<BossManager3, HearthBoss3> {};
class HearthBoss4 : public HealthBarOf<BossManager4, HearthBoss4> {};
class HearthBossDacBiet : public HealthBarOf<BossManagerDacBiet, HearthBossDacBiet> {};

// One icon per life count, for the scene's own wiring (nothing in the game calls it).
class HealthBossManager : public engine::Component {
public:
    std::vector<engine::PictureId> lives;  // entry k: k lives (entry 5: many)
    engine::Ref<engine::SpriteRenderer> liveImageDisplay;

    // Entry 5 from 11 up, currentlife / 2 for 6 ... 9, currentlife for 0 ... 4; 5 and 10 keep the image.
    // A value below 0 or an entry the list lacks changes nothing either.
    void LifeUpdate(int currentlife);
    // The entry LifeUpdate shows, or -1 when the image stays.
    static int EntryFor(int currentlife);
};
