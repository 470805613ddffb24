// "Quit the game?": yes ends the program, no just closes.
#pragma once

#include "shell/yes_no_dialog.h"

class QuitGameDialog : public YesNoDialog {
public:
    void Start() override;
};
