// Reading "prefsSalt" through the engine's JSON reader, which words the error messages. Every member of
// data/settings.json is checked here (the purchase members by their reader in progress/purchase_settings.h, the
// ads' by progress/ad_settings.h), so a member added to the file is read here and a misspelt one is refused.
#include "progress/prefs_salt.h"

#include <string>

#include "engine/json_read.h"
#include "engine/shown_text.h"
#include "progress/ad_settings.h"
#include "progress/purchase_settings.h"
#include "progress/web_page_address.h"

int LoadPrefsSalt(const std::filesystem::path& settingsJson) {
    nlohmann::json doc = engine::ReadJsonFile(settingsJson);
    engine::JsonReader reader(engine::ShownFileName(settingsJson.string()), doc);
    int salt = 0;
    reader.Require("prefsSalt", salt);
    // The store page addresses are read where they are used (StorePage::ReadAddress); here they are checked,
    // so an address no button could open stops the start. A more-games address may be empty: that button is
    // not shown.
    for (const char* member : {"storeAddress", "moreGamesAddress1", "moreGamesAddress2"}) {
        std::string address;
        reader.Read(member, address);
        const bool mayBeEmpty = std::string_view(member) != "storeAddress";
        if (reader.Has(member) && !(mayBeEmpty && address.empty()))
            reader.Check(IsWebPageAddress(address), member,
                         mayBeEmpty ? "a web page's address: \"https://\" and printable characters without spaces, "
                                      "at most 2000 (or \"\": no button)"
                                    : "a web page's address: \"https://\" and printable characters without spaces, "
                                      "at most 2000");
    }
    ReadPurchaseSettings(reader);  // checked here too, so a bad product list stops the start
    ReadAdSettings(reader);        // and bad ad units or a bad configuration server
    reader.RejectUnknownMembers();
    return salt;
}
