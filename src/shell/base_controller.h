// What every scene controller (home, map, game) does: makes the object group kept across scenes when none
// exists, counts the scene's entries, saves the progress store on entry and whenever the application is
// paused or resumed, tells the job worker which scene was entered, and starts the scene's music.
#pragma once

#include <functional>
#include <string>

#include "engine/object.h"
#include "shell/music.h"

class BaseController : public engine::Component {
public:
    // Makes the object group kept across scenes (the players, the fader, the toast strip ...). Called only
    // when no such group exists yet in this run.
    std::function<void(engine::Engine&)> donotDestroyOnLoad;
    std::string sceneName;
    Music::Type music = Music::Type::None;
    int numofEnterScene = 0;

    void Awake() override;
    void Start() override;
    void OnApplicationPause(bool paused) override;
};
