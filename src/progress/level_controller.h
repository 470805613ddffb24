// The level to play, the highest unlocked level and the best star count of each level.
#pragma once

class LevelController {
public:
    static int GetCurrentLevel();
    static void SetCurrentLevel(int level);
    static int GetUnlockLevel();
    static void SetUnlockLevel(int level);
    // `defaultStar` when the level has no record (the map passes 1).
    static int GetNumStar(int level, int defaultStar);
    // Keeps the best result: a worse one never lowers the stored stars.
    static void SetNumStar(int level, int value);
};
