/*
 * Installs the quit request as the yes answer after the base start.
 */
#include "shell/quit_game_dialog.h"

#include "engine/engine.h"

void QuitGameDialog::Start() {
    YesNoDialog::Start();
    onYesClick = [this] { engine().RequestQuit(); };
}
