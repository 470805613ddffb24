#include "shell/store_page.h"

#include "engine/json_read.h"
#include "engine/log.h"

void StorePage::Open(const std::string& address) {
    if (address.empty()) {
        engine::Log("No store address is set");
        return;
    }
    if (!opener.get()) {
        engine::Log("Open store page: " + address);
        return;
    }
    opener.get()(address);
}

std::string StorePage::ReadAddress(const std::filesystem::path& settingsJson) {
    std::string address;
    try {
        const nlohmann::json doc = engine::ReadJsonFile(settingsJson);
        engine::JsonReader reader(settingsJson.string(), doc);
        reader.Read(ADDRESS_MEMBER, address);
    } catch (const engine::ContentError& e) {
        engine::Log(e.what());
        return {};
    }
    return address;
}
