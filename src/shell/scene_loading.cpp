/*
 * Routes scene changes through the run's fader or straight to the engine; both ways end in
 * DoLoadScene, which checks the index.
 */
#include "shell/scene_loading.h"

#include <string>

#include "engine/engine.h"
#include "engine/log.h"
#include "shell/screen_fader.h"

void SceneLoading::LoadScene(engine::Engine& engine, int sceneIndex, bool useScreenFader) {
    ScreenFader* fader = ScreenFader::instance.In(engine.Locals());
    if (useScreenFader && fader) {
        fader->GotoScene(sceneIndex);
        return;
    }
    DoLoadScene(engine, sceneIndex);
}

bool SceneLoading::DoLoadScene(engine::Engine& engine, int sceneIndex) {
    // Checked before loading so the running scene stays; the false result lets
    // ScreenFader::GotoScene clear the screen again.
    if (!engine.HasScene(sceneIndex)) {
        engine::Log("No scene has the index " + std::to_string(sceneIndex));
        return false;
    }
    engine.LoadScene(sceneIndex);
    return true;
}

void SceneLoading::ReloadScene(engine::Engine& engine, bool useScreenFader) {
    LoadScene(engine, engine.ActiveSceneIndex(), useScreenFader);
}
