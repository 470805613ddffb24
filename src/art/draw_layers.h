// The depth of every layer drawn, far to near (a smaller z is nearer the viewer), in one table so that no two
// kinds of thing fight for a depth. Offsets inside one object (a label on its button, a barrel on its cannon)
// stay with the object; only whole layers are here.
#pragma once

namespace art::layer {

inline constexpr float kBackdrop = 100.0f;  // the level's picture
inline constexpr float kGroove = 60.0f;     // the painted paths
inline constexpr float kHole = 59.0f;       // the holes at the paths' ends
inline constexpr float kFooterTray = 0.6f;  // the booster buttons' tray, behind the cannon
inline constexpr float kBoard = 0.0f;       // balls, shots, the cannon, items
inline constexpr float kAimGuide = -1.0f;   // the cannon's aim guide, over the balls
inline constexpr float kTopBar = -10.0f;    // score and star bar, the booster buttons
inline constexpr float kGuide = -12.0f;     // tutorial panels
inline constexpr float kBonusText = -15.0f; // the floating "+N"
inline constexpr float kCompliment = -20.0f;
inline constexpr float kEndBanner = -40.0f; // how the level ended
inline constexpr float kDialogOverlay = -50.0f;  // the dimming (and press blocker) behind dialogs
inline constexpr float kDialog = -60.0f;         // dialogs, in front of every layer of a scene
inline constexpr float kDialogPressGuard = -70.0f;  // takes the presses of a dialog's first moment
inline constexpr float kScreenFader = -80.0f;    // the dark screen that hides scene changes
inline constexpr float kToast = -90.0f;     // in front of every scene

}  // namespace art::layer
