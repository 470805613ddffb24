// Whether the cannon draws its aim guide. It is on for a new player (the first levels teach with it) and
// stays as the player last switched it, on the home screen or in the pause dialog, on every level after:
// only the player's switch writes it, so a player who never touches it keeps it on.
#pragma once

struct AimGuideSetting {
    static constexpr bool DEFAULT_ON = true;

    static bool IsOn();
    static void SetOn(bool on);
};
