// Which dialog a scene's table holds at an index. What an index means is the scene's choice: in the game
// scene index 7 is the continue offer, on the home screen the promotion quit dialog.
#pragma once

#include <cstdint>

enum class DialogType : int32_t {
    QuitGame = 0,
    Pause = 1,
    Settings = 2,
    YesNo = 3,
    Ok = 4,
    Shop = 5,
    InviteFriends = 6,
    PromoteQuit = 7,
    Complete = 8,
    Rate = 9,
};

inline constexpr int kDialogTypeCount = 10;
