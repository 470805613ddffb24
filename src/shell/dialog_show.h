// How a dialog asked for treats the one already on screen.
#pragma once

#include <cstdint>

enum class DialogShow : int32_t {
    DONT_SHOW_IF_OTHERS_SHOWING = 0,  // a dialog is on screen: the new copy is destroyed, nothing is shown
    REPLACE_CURRENT = 1,              // the one on screen closes, the new one shows
    STACK = 2,                        // the one on screen is hidden and kept below the new one
    SHOW_PREVIOUS = 3,                // a dialog already on the stack shows again, without a second entry
    OVER_CURRENT = 4,                 // the new one shows on top, the one on screen stays as it is
};
