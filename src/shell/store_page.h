// Store pages (this game's, for rating it) are opened through the platform: the address goes to the opener
// the program installed. Tests and headless runs install none, and the address is only written to the log,
// so nothing ever starts a browser there.
#pragma once

#include <filesystem>
#include <functional>
#include <string>

#include "progress/run_state.h"

class StorePage {
public:
    static inline engine::RunLocal<std::function<void(const std::string&)>>& opener = RunState::openAddress;

    static void Open(const std::string& address);

    // A member of the build settings (data/settings.json), by default this game's "storeAddress"; empty when
    // the file has none or cannot be read, which is logged.
    static std::string ReadAddress(const std::filesystem::path& settingsJson, const char* member = ADDRESS_MEMBER);
    static constexpr const char* ADDRESS_MEMBER = "storeAddress";
    static constexpr const char* MORE_GAMES_MEMBERS[2] = {"moreGamesAddress1", "moreGamesAddress2"};
    // Only web pages are opened: "https://" followed by printable characters, no spaces (IsWebPageAddress).
    static bool IsWebAddress(const std::string& address);
};
