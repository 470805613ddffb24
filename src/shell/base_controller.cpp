/*
 * Brings a scene up in two stages: Awake makes the kept object group if there is none and counts
 * the entry, then Start saves the store and announces the scene to the job worker and the music
 * player.
 */
#include "shell/base_controller.h"

#include "engine/engine.h"
#include "engine/log.h"
#include "progress/cutils.h"
#include "progress/player_prefs.h"
#include "shell/job_worker.h"

void DonotDestroyOnLoad::Awake() {
    // A later copy destroys itself and returns before claiming, so the first group stays the
    // registered one.
    if (instance && instance.get() != this) {
        engine().Destroy(gameObject());
        return;
    }
    ClaimInstance(this);
    engine().DontDestroyOnLoad(gameObject());
}

void BaseController::Awake() {
    if (!DonotDestroyOnLoad::instance && donotDestroyOnLoad) donotDestroyOnLoad(engine());
    CPlayerPrefs::useRijndael(true);
    numofEnterScene = CUtils::IncreaseNumofEnterScene(sceneName);
}

void BaseController::Start() {
    CPlayerPrefs::Save();
    if (JobWorker::instance) JobWorker::instance->onEnterScene.Raise(sceneName);
    if (music != Music::Type::None && Music::instance) Music::instance->Play(music);
}

void BaseController::OnApplicationPause(bool /*paused*/) {
    engine::Log("On Application Pause");
    CPlayerPrefs::Save();
}
