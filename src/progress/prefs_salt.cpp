// Reading "prefsSalt" through the engine's JSON reader, which words the error messages. Every member of
// data/settings.json is checked here (the purchase members by their reader in progress/purchase_settings.h), so
// a member added to the file is read here and a misspelt one is refused.
#include "progress/prefs_salt.h"

#include "engine/json_read.h"
#include "progress/purchase_settings.h"

int LoadPrefsSalt(const std::filesystem::path& settingsJson) {
    nlohmann::json doc = engine::ReadJsonFile(settingsJson);
    engine::JsonReader reader(settingsJson.string(), doc);
    int salt = 0;
    reader.Require("prefsSalt", salt);
    ReadPurchaseSettings(reader);  // checked here too, so a bad product list stops the start
    reader.RejectUnknownMembers();
    return salt;
}
