// Texts in the player's language by key (data/strings/en.json): an object whose members are the keys, each
// with its text. A key is a name in capitals, or a text the game shows as written, looked up so that the file
// can word it for the player. Read once at start-up; a key with no text is shown as the key itself and logged once.
#pragma once

#include <filesystem>
#include <map>
#include <set>
#include <string>
#include <string_view>

#include "progress/run_state.h"

class Localization {
public:
    using Texts = std::map<std::string, std::string, std::less<>>;

    static inline engine::RunLocal<Texts>& texts = RunState::localizedTexts;
    static inline engine::RunLocal<std::set<std::string, std::less<>>>& missingKeys = RunState::missingTextKeys;
    // Texts that tell the player what to do with the pointer say "click" on a desktop and "tap" on a touch
    // screen: on a touch screen such a key's text is the one of the key + TOUCH_SUFFIX, where the file has it.
    static inline engine::RunLocal<bool>& touchScreen = RunState::touchScreen;
    static constexpr std::string_view TOUCH_SUFFIX = "_TOUCH";

    // The strings file of the build, under the content folder.
    static constexpr std::string_view FILE = "strings/en.json";

    // Throws engine::ContentError naming the file, the key and the value for text that is not one object, a
    // key that is not capital letters, digits and underscores, or a text that is not a string of at least one
    // character.
    static Texts Read(const std::filesystem::path& file);
    // Read, and the result becomes the run's texts.
    static void Load(const std::filesystem::path& file);
    static std::string Get(std::string_view key);
    // Whether the strings hold a text for `key`.
    static bool Has(std::string_view key);
    // Get, of the key's touch-screen wording on a touch screen.
    static std::string ForPointer(std::string_view key);
};
