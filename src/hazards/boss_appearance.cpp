/*
 * Schedules bosses to appear through Timer, playing the appearance animation as each is activated,
 * and picks the life icon that matches a boss's remaining lives.
 */
#include "hazards/boss_appearance.h"

#include <string>

#include "engine/engine.h"
#include "engine/log.h"
#include "hazards/boss_look.h"
#include "hazards/health_boss.h"
#include "progress/run_state.h"
#include "shell/timer.h"

namespace {

// The boss may be destroyed during the delay, so the reference is tested again when the timer
// fires.
void ShowLater(engine::Component& host, engine::Ref<engine::GameObject> boss, float delay) {
    Timer::Schedule(host, delay, [boss] {
        if (!boss) return;
        boss->SetActive(true);
        BossLook::Appeared(*boss);
    });
}

}  // namespace

void HienBoss::Start() { ShowLater(*this, boss, timeL); }

void HienBoss2::Start() {
    if (!boss) return;
    if (!RunState::rubyIncreaseFlag.get()) {
        boss->SetActive(false);
        return;
    }
    ShowLater(*this, boss, timeL);
    // Both delays count from now: with timeL 3 and timeHide 5, the boss shows at 3 s and is
    // destroyed at 8 s.
    engine().Destroy(*boss, static_cast<double>(timeL) + static_cast<double>(timeHide));
}

void HienBoss2Tay::Start() { ShowLater(*this, boss, timeL); }

// ---------------------------------------------------------------- the life icons

int HealthBossManager::EntryFor(int currentlife) {
    if (currentlife >= 11) return 5;
    if (currentlife >= 6 && currentlife <= 9) return currentlife / 2;
    if (currentlife >= 0 && currentlife <= 4) return currentlife;
    return -1;
}

void HealthBossManager::LifeUpdate(int currentlife) {
    const int entry = EntryFor(currentlife);
    if (entry >= 0 && static_cast<size_t>(entry) < lives.size() && liveImageDisplay)
        liveImageDisplay->picture = lives[static_cast<size_t>(entry)];
    engine::Log("Life=" + std::to_string(currentlife));
}
