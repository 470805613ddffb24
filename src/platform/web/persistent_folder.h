// The browser keeps files only in memory; the page mounts the save folder on IndexedDB before the game
// starts (the shell's preRun) and the game copies it back after every save.
#pragma once

namespace platform {

// The folder the page mounts on IndexedDB.
inline constexpr const char* kPersistentFolder = "/save";

// Starts copying the folder to IndexedDB; a copy asked for while one runs follows it. No-op off the browser.
void SyncPersistentFolder();

}  // namespace platform
