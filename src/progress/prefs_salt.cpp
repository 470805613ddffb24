// Reading "prefsSalt" through the engine's JSON reader, which words the error messages. This is the one reader
// of data/settings.json, so a member added to the file is read here and a misspelt one is refused.
#include "progress/prefs_salt.h"

#include "engine/json_read.h"

int LoadPrefsSalt(const std::filesystem::path& settingsJson) {
    nlohmann::json doc = engine::ReadJsonFile(settingsJson);
    engine::JsonReader reader(settingsJson.string(), doc);
    int salt = 0;
    reader.Require("prefsSalt", salt);
    reader.RejectUnknownMembers();
    return salt;
}
