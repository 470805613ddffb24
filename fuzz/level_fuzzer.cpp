// Level files are authored content today and downloaded content later: whatever text one holds, the reader
// must refuse it with a message or give a record, never crash, hang or run out of memory.
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "chain/level_file.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    const LevelLoad load = LevelFile::Parse(text, "fuzz/Level_1.json");
    // A refusal the player cannot act on is a fault too.
    if (!load && load.error.empty()) __builtin_trap();
    return 0;
}
