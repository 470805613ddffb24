// The buttons scenes are built from. Each one hooks its click to the engine::Button on its own object, and
// every click first plays the button sound.
#pragma once

#include <functional>
#include <string>

#include "engine/object.h"
#include "shell/dialog_show.h"
#include "shell/dialog_type.h"

class MyButton : public engine::Component {
public:
    void Awake() override;
    virtual void OnClick();
};

// Goes to the scene `gotoIndex` (the map, by default).
class ButtonPlay : public MyButton {
public:
    int gotoIndex = 1;
    bool useScreenFader = true;
    void OnClick() override;
};

// Goes to the scene `sceneIndex`. With `useKeyCode` the back key does the same while no dialog is showing.
class ButtonGotoScene : public MyButton {
public:
    int sceneIndex = 0;
    bool useScreenFader = true;
    bool useKeyCode = false;
    void Awake() override;
    void OnClick() override;
};

// The scene change of ButtonGotoScene for callers without a button.
class GotoScene : public engine::Component {
public:
    int sceneIndex = 0;
    bool useScreenFader = true;
    bool useKeyCode = false;
    void Awake() override;
    void LoadScene();
};

class ButtonOpenDialog : public MyButton {
public:
    DialogType dialogType = DialogType::Ok;
    DialogShow dialogShow = DialogShow::REPLACE_CURRENT;
    void OnClick() override;
};

// Opens this game's store page for rating.
class ButtonRate : public MyButton {
public:
    std::string storeAddress;
    void OnClick() override;
};

// Reloads the running scene, after a yes/no question when `showConfirmDialog`.
class ButtonReplay : public MyButton {
public:
    bool showConfirmDialog = false;
    bool useScreenFader = true;
    void OnClick() override;
    void Replay();
    static constexpr const char* CONFIRM_TEXT = "Do you want to replay the game ?";
};

// After a won level: the next level becomes the current one and the game scene loads again. Hidden when
// `hasLevel` says there is no next level (or none that can be played).
class ButtonNextLevel : public MyButton {
public:
    std::function<bool(int)> hasLevel;
    bool useScreenFader = true;
    void Start() override;
    void OnClick() override;
};

// Opens the store page of another game of ours (an address of the build settings).
class ButtonMoreGames : public MyButton {
public:
    std::string address;
    // A button without an address would lead nowhere: it hides.
    void Start() override;
    void OnClick() override;
};
