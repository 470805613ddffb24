/*
 * Reads the strings file into a map of the run and answers lookups from it. Read checks the whole
 * file before Load stores anything, so a bad file throws and leaves the earlier texts in place.
 * Lookups never fail: Get falls back to the key, and ForPointer tries the touch wording before it
 * calls Get.
 */
#include "shell/localization.h"

#include <algorithm>

#include "engine/json_read.h"
#include "engine/log.h"
#include "engine/shown_text.h"

namespace {

// A key is a name in capitals (CHECK_CONNECTION) or a text the game shows as written ("Succesful"), whose
// shown text the file may give; either way no blank at its ends, and no line break or other control character.
bool IsKey(const std::string& key) {
    // The cast matters where char is signed: bytes of UTF-8 letters would be negative there and
    // pass for control characters.
    return !key.empty() && key.front() != ' ' && key.back() != ' ' &&
           std::none_of(key.begin(), key.end(), [](char c) { return static_cast<unsigned char>(c) < ' '; });
}

}  // namespace

Localization::Texts Localization::Read(const std::filesystem::path& file) {
    const nlohmann::json doc = engine::ReadJsonFile(file);
    const std::string source = engine::ShownFileName(file.string());
    if (!doc.is_object())
        throw engine::ContentError(source + ": has value " + engine::JsonExcerpt(doc) +
                                   ", expected an object of key: text");
    engine::JsonReader reader(source, doc);
    Texts out;
    for (const auto& [key, value] : doc.items()) {
        if (!IsKey(key))
            throw engine::ContentError(source + ": member '" + reader.PathOf(key) +
                                       "' is not a key (a key is a name or a text, without blanks at its ends or control characters)");
        std::string text;
        // c_str() carries the whole key, as IsKey has already refused any with a zero character
        // inside.
        reader.Read(key.c_str(), text);
        reader.Check(!text.empty(), key.c_str(), "a text of at least one character");
        out.emplace(key, std::move(text));
    }
    return out;
}

std::string Localization::ForPointer(std::string_view key) {
    if (touchScreen.get()) {
        const std::string touch = std::string(key) + std::string(TOUCH_SUFFIX);
        // Tested first so that a missing touch wording is not logged: for "PLAY" without
        // "PLAY_TOUCH", the text of "PLAY" is used.
        if (texts->find(touch) != texts->end()) return Get(touch);
    }
    return Get(key);
}

void Localization::Load(const std::filesystem::path& file) { texts = Read(file); }

bool Localization::Has(std::string_view key) { return texts->find(key) != texts->end(); }

std::string Localization::Get(std::string_view key) {
    const Texts& all = texts.get();
    if (auto it = all.find(key); it != all.end()) return it->second;
    // emplace reports true only for a key not yet in the set, which keeps repeated lookups from
    // filling the log.
    if (missingKeys->emplace(key).second) engine::Log("Localization: no text for the key " + std::string(key));
    return std::string(key);
}
