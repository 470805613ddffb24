// data/strings/en.json ships with the build, and a translation may come from anyone: whatever the file holds,
// Localization::Read gives texts or refuses it with one line naming the file (the ContentError the game
// catches), never a crash. What it gives holds only keys and texts the game can show, and written back as a
// JSON object it reads back the same. The reader takes a path, so each input is written to a file first.
#include <unistd.h>

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <string_view>

#include <nlohmann/json.hpp>

#include "engine/file_read.h"
#include "shell/localization.h"

namespace {

// Never destroyed, so the exit handler that removes the file can still read it.
const std::filesystem::path* inputFile = nullptr;

void Require(bool ok) {
    if (!ok) __builtin_trap();
}

void WriteInput(std::string_view bytes) {
    std::ofstream out(*inputFile, std::ios::binary | std::ios::trunc);
    out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
}

// A key is a name (OK_BUTTON) or a displayed text that keys its translation ("Succesful"): not empty, no blank
// at either end, no control character.
bool IsKey(const std::string& key) {
    return !key.empty() && key.front() != ' ' && key.back() != ' ' &&
           std::none_of(key.begin(), key.end(), [](char c) { return static_cast<unsigned char>(c) < ' '; });
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    const std::filesystem::path shm = "/dev/shm";
    const auto dir = std::filesystem::is_directory(shm) ? shm : std::filesystem::temp_directory_path();
    inputFile = new std::filesystem::path(dir / ("chainpop-fuzz-strings-" + std::to_string(getpid()) + ".json"));
    std::atexit([] {
        std::error_code ignored;
        std::filesystem::remove(*inputFile, ignored);
    });
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    WriteInput(std::string_view(reinterpret_cast<const char*>(data), size));
    Localization::Texts texts;
    try {
        texts = Localization::Read(*inputFile);
    } catch (const engine::ContentError& error) {
        const std::string_view message = error.what();
        Require(message.starts_with(inputFile->string() + ": "));
        Require(message.find('\n') == std::string_view::npos);
        return 0;
    }
    nlohmann::json written = nlohmann::json::object();
    for (const auto& [key, text] : texts) {
        Require(IsKey(key) && !text.empty());
        written[key] = text;
    }
    WriteInput(written.dump(2));
    Require(Localization::Read(*inputFile) == texts);
    return 0;
}
