#include "shell/scene_loading.h"

#include "engine/engine.h"

void SceneLoading::LoadScene(int sceneIndex, bool /*useScreenFader*/) { DoLoadScene(sceneIndex); }

void SceneLoading::DoLoadScene(int sceneIndex) {
    if (engine::Engine* e = engine::Engine::Current()) e->LoadScene(sceneIndex);
}

void SceneLoading::ReloadScene(bool useScreenFader) {
    if (engine::Engine* e = engine::Engine::Current()) LoadScene(e->ActiveSceneIndex(), useScreenFader);
}
