// The dialogs by name. A scene registers the dialogs it has under these names (DialogController::Register);
// each name is one dialog wherever it is registered.
#pragma once

#include <cstdint>
#include <string_view>

enum class DialogType : int32_t {
    QuitGame = 0,
    Pause = 1,
    Settings = 2,
    YesNo = 3,
    Ok = 4,
    Shop = 5,
    InviteFriends = 6,
    PromoteQuit = 7,  // the promotion quit dialog
    Complete = 8,
    Rate = 9,
    VideoBack = 10,  // the continue offer of a lost level
};

// The name the dumps and the bot read ("Pause", "VideoBack", ...).
constexpr std::string_view DialogTypeName(DialogType type) {
    switch (type) {
        case DialogType::QuitGame: return "QuitGame";
        case DialogType::Pause: return "Pause";
        case DialogType::Settings: return "Settings";
        case DialogType::YesNo: return "YesNo";
        case DialogType::Ok: return "Ok";
        case DialogType::Shop: return "Shop";
        case DialogType::InviteFriends: return "InviteFriends";
        case DialogType::PromoteQuit: return "PromoteQuit";
        case DialogType::Complete: return "Complete";
        case DialogType::Rate: return "Rate";
        case DialogType::VideoBack: return "VideoBack";
    }
    return "?";
}
