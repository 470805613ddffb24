// The build's salt for the stored-value passwords, kept with the other build settings in data/settings.json
// (member "prefsSalt") rather than in the code.
#pragma once

#include <filesystem>

// Throws engine::ContentError naming the file, the member and the value when the file cannot be read or parsed,
// "prefsSalt" is missing or not a 32-bit integer, the product list or the purchase service's settings are bad
// (progress/purchase_settings.h), or the file holds a member no reader knows.
int LoadPrefsSalt(const std::filesystem::path& settingsJson);
