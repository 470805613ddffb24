/*
 * Reads a page address from a JSON settings file and passes an address to the installed opener.
 * Reading does not check the address's form; that happens on opening, where the empty string left
 * by a failed read is logged and dropped.
 */
#include "shell/store_page.h"

#include <algorithm>
#include <string_view>

#include "engine/json_read.h"
#include "engine/shown_text.h"
#include "engine/log.h"
#include "progress/web_page_address.h"

void StorePage::Open(const std::string& address) {
    if (address.empty()) {
        engine::Log("No store address is set");
        return;
    }
    if (!IsWebAddress(address)) {
        engine::Log("Refused to open a store address that is not a web page: " + engine::JsonExcerpt(address));
        return;
    }
    // Calling an empty std::function would throw std::bad_function_call, so this test must come
    // before the call.
    if (!opener.get()) {
        engine::Log("Open store page: " + address);
        return;
    }
    opener.get()(address);
}

bool StorePage::IsWebAddress(const std::string& address) { return IsWebPageAddress(address); }

std::string StorePage::ReadAddress(const std::filesystem::path& settingsJson, const char* member) {
    std::string address;
    try {
        const nlohmann::json doc = engine::ReadJsonFile(settingsJson);
        engine::JsonReader reader(engine::ShownFileName(settingsJson.string()), doc);
        reader.Read(member, address);
    } catch (const engine::ContentError& e) {
        // Only ContentError becomes an empty result; other exceptions reach the caller.
        engine::Log(e.what());
        return {};
    }
    return address;
}
