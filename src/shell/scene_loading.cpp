/*
 * Routes a scene change through the fader or straight to the engine, and checks the index before
 * anything is loaded. The fader calls back into DoLoadScene once the screen is dark, so both
 * routes pass the same check.
 */
#include "shell/scene_loading.h"

#include <string>

#include "engine/engine.h"
#include "engine/log.h"
#include "shell/screen_fader.h"

void SceneLoading::LoadScene(int sceneIndex, bool useScreenFader) {
    if (useScreenFader && ScreenFader::instance) {
        ScreenFader::instance->GotoScene(sceneIndex);
        return;
    }
    DoLoadScene(sceneIndex);
}

bool SceneLoading::DoLoadScene(int sceneIndex) {
    engine::Engine* e = engine::Engine::Current();
    if (!e) return false;
    if (!e->HasScene(sceneIndex)) {
        engine::Log("No scene has the index " + std::to_string(sceneIndex));
        return false;
    }
    e->LoadScene(sceneIndex);
    return true;
}

void SceneLoading::ReloadScene(bool useScreenFader) {
    if (engine::Engine* e = engine::Engine::Current()) LoadScene(e->ActiveSceneIndex(), useScreenFader);
}
