// data/settings.json ships with the build but is read like any content file: whatever it holds, the salt is
// read or refused with a ContentError naming the file (what the game catches), never a crash. The reader takes
// a path, so each input is written to a file of this process first.
#include <unistd.h>

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <string_view>

#include "engine/json_read.h"
#include "progress/prefs_salt.h"

namespace {

// Never destroyed, so the exit handler that removes the file can still read it.
const std::filesystem::path* inputFile = nullptr;

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    const std::filesystem::path shm = "/dev/shm";
    const auto dir = std::filesystem::is_directory(shm) ? shm : std::filesystem::temp_directory_path();
    inputFile = new std::filesystem::path(dir / ("chainpop-fuzz-settings-" + std::to_string(getpid()) + ".json"));
    std::atexit([] {
        std::error_code ignored;
        std::filesystem::remove(*inputFile, ignored);
    });
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    {
        std::ofstream out(*inputFile, std::ios::binary | std::ios::trunc);
        out.write(reinterpret_cast<const char*>(data), static_cast<std::streamsize>(size));
    }
    try {
        LoadPrefsSalt(*inputFile);
    } catch (const engine::ContentError& error) {
        if (std::string_view(error.what()).find(inputFile->string()) == std::string_view::npos) __builtin_trap();
    }
    return 0;
}
