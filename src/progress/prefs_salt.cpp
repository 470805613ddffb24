// Reading "prefsSalt" through the engine's JSON reader, which words the error messages. Every member of
// data/settings.json is checked here (the purchase members by their reader in progress/purchase_settings.h, the
// ads' by progress/ad_settings.h), so a member added to the file is read here and a misspelt one is refused.
#include "progress/prefs_salt.h"

#include <string>

#include "engine/json_read.h"
#include "progress/ad_settings.h"
#include "progress/purchase_settings.h"

int LoadPrefsSalt(const std::filesystem::path& settingsJson) {
    nlohmann::json doc = engine::ReadJsonFile(settingsJson);
    engine::JsonReader reader(settingsJson.string(), doc);
    int salt = 0;
    reader.Require("prefsSalt", salt);
    // The store page addresses are read where they are used (StorePage::ReadAddress); here only their kind.
    for (const char* member : {"storeAddress", "moreGamesAddress1", "moreGamesAddress2"}) {
        std::string address;
        reader.Read(member, address);
    }
    ReadPurchaseSettings(reader);  // checked here too, so a bad product list stops the start
    ReadAdSettings(reader);        // and bad ad units or a bad configuration server
    reader.RejectUnknownMembers();
    return salt;
}
