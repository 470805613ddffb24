// Reading a content file (a level, a replay, settings.json) whole, bounded: only a regular file under a size cap
// is read, so a path naming a FIFO, a device such as /dev/zero or a huge file never blocks the game or fills
// its memory.
#pragma once

#include <cstdint>
#include <filesystem>
#include <stdexcept>
#include <string>

namespace engine {

// Bad content: a file that cannot be had, or whose text cannot be used. The message stands on its own and
// starts with the file's name.
class ContentError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// Far above any real content file (a level is a few KiB), far below what would hurt to hold in memory.
inline constexpr std::uintmax_t kContentFileCap = 4 * 1024 * 1024;

// The whole file. Throws ContentError with a message that starts with the file's
// name and says what went wrong: "file not found", "permission denied", "is a folder, not a file",
// "is not a regular file (a FIFO)", "is 5000000 bytes, more than the cap of 4 MiB", "cannot read: ...".
// The file is checked before it is opened and opened without waiting, so nothing here ever blocks.
std::string ReadContentFile(const std::filesystem::path& file, std::uintmax_t cap = kContentFileCap);

}  // namespace engine
