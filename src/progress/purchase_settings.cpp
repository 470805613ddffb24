/*
 * Turns the "products" and "testPurchases" members of a settings object into a PurchaseSettings,
 * refusing a value that breaks a rule with an error that names it. ReadPurchaseSettings leads: the
 * list's items go through the IAPItem overload of ReadJson, which checks one product by itself,
 * and the rule that spans products, unique ids, is checked once the list is complete.
 * LoadPurchaseSettings takes the same path starting from a file. No state is kept between calls.
 */
#include "progress/purchase_settings.h"

#include <algorithm>
#include <array>

#include "engine/shown_text.h"

namespace engine {

std::span<const EnumName<ProductType>> JsonEnumNames(ProductType) {
    static constexpr std::array<EnumName<ProductType>, 3> kNames = {{
        {"Consumable", ProductType::Consumable},
        {"NonConsumable", ProductType::NonConsumable},
        {"Subscription", ProductType::Subscription},
    }};
    return kNames;
}

}  // namespace engine

namespace {

bool IsOneLine(const std::string& text) {
    // The cast matters where plain char is signed: a UTF-8 byte such as 0xC3 would be negative,
    // compare below 0x20 and be refused as a control character.
    return std::none_of(text.begin(), text.end(), [](char c) {
        const auto byte = static_cast<unsigned char>(c);
        return byte < 0x20 || byte == 0x7F;
    });
}

bool IsShortLine(const std::string& text) {
    return !text.empty() && text.size() <= kMaxProductText && IsOneLine(text);
}

bool IsProductId(const std::string& id) {
    return IsShortLine(id) && std::none_of(id.begin(), id.end(), [](char c) { return c == ' '; });
}

}  // namespace

void ReadJson(engine::JsonReader& reader, IAPItem& item) {
    reader.Require("id", item.productID);
    reader.Check(IsProductId(item.productID), "id", "a product id of 1 to 40 characters without spaces");
    reader.Require("kind", item.productType);
    // The kind is read before the rubies because it decides whether that member is required and
    // which values it may have.
    const bool consumable = item.productType == engine::ProductType::Consumable;
    if (consumable) reader.Require("rubies", item.value);
    else reader.Read("rubies", item.value);
    if (consumable)
        reader.Check(item.value >= 1 && item.value <= kMaxProductRubies, "rubies", "a whole number from 1 to 1000000");
    else
        reader.Check(item.value == 0, "rubies", "0 or no member (only a consumable credits rubies)");
    reader.Require("title", item.title);
    reader.Check(IsShortLine(item.title), "title", "one line of 1 to 40 characters");
    reader.Require("price", item.price);
    reader.Check(IsShortLine(item.price), "price", "one line of 1 to 40 characters");
    // Comes after the last read, so that the members asked for above count as known.
    reader.RejectUnknownMembers();
}

void ReadJson(engine::JsonReader& reader, PurchaseServiceSettings& settings) {
    reader.Read("initSeconds", settings.initSeconds);
    reader.Check(settings.initSeconds >= 0 && settings.initSeconds <= 60, "initSeconds", "seconds from 0 to 60");
    reader.RejectUnknownMembers();
}

// Leaves unknown members alone, since the settings object also holds members of other readers;
// LoadPrefsSalt rejects them after all readers have run.
PurchaseSettings ReadPurchaseSettings(engine::JsonReader& reader) {
    PurchaseSettings settings;
    reader.Read("products", settings.products);
    const size_t count = settings.products.size();
    reader.Check(count <= kMaxProducts, "products", "a list of at most 6 products");
    for (size_t i = 0; i < count; ++i) {
        const std::string& id = settings.products[i].productID;
        // Compares with earlier products only, so the later duplicate is the one reported: ids a,
        // b, a stop at i = 2, j = 0, naming products[2] and pointing to products[0].
        for (size_t j = 0; j < i; ++j) {
            if (settings.products[j].productID != id) continue;
            throw engine::ContentError(reader.File() + ": member '" + reader.PathOf("products") + "[" +
                                       std::to_string(i) + "].id' has value " + engine::JsonExcerpt(id) +
                                       ", expected an id no other product has (products[" + std::to_string(j) +
                                       "] has it)");
        }
    }
    reader.Read("testPurchases", settings.testPurchases);
    return settings;
}

PurchaseSettings LoadPurchaseSettings(const std::filesystem::path& settingsJson) {
    const nlohmann::json doc = engine::ReadJsonFile(settingsJson);
    engine::JsonReader reader(engine::ShownFileName(settingsJson.string()), doc);
    return ReadPurchaseSettings(reader);
}
