// Bounded reading of content files with POSIX calls: std::ifstream would block on a FIFO in its constructor
// and read a device for ever, and std::filesystem folds "permission denied" into "does not exist".
#include "engine/file_read.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <cerrno>
#include <cstring>

#include "engine/shown_text.h"

namespace engine {
namespace {

constexpr std::uintmax_t kKiB = 1024;
constexpr std::uintmax_t kMiB = 1024 * kKiB;

[[noreturn]] void Refuse(const std::filesystem::path& file, const std::string& problem) {
    throw ContentError(ShownFileName(file.string()) + ": " + problem);
}

std::string Reason(int error) {
    switch (error) {
        case ENOENT:
        case ENOTDIR:  // a part of the path is a file: there is no such file either
            return "file not found";
        case EACCES:
        case EPERM:
            return "permission denied";
        default:
            return std::strerror(error);
    }
}

std::string SizeText(std::uintmax_t bytes) {
    if (bytes % kMiB == 0) return std::to_string(bytes / kMiB) + " MiB";
    if (bytes % kKiB == 0) return std::to_string(bytes / kKiB) + " KiB";
    return std::to_string(bytes) + " bytes";
}

const char* KindOf(mode_t mode) {
    if (S_ISFIFO(mode)) return "a FIFO";
    if (S_ISCHR(mode)) return "a character device";
    if (S_ISBLK(mode)) return "a block device";
    if (S_ISSOCK(mode)) return "a socket";
    return "not a plain file";
}

[[noreturn]] void RefuseTooLarge(const std::filesystem::path& file, std::uintmax_t size, std::uintmax_t cap) {
    Refuse(file, "is " + std::to_string(size) + " bytes, more than the cap of " + SizeText(cap) +
                     " for a content file");
}

void CheckIsSmallRegularFile(const std::filesystem::path& file, const struct stat& info, std::uintmax_t cap) {
    if (S_ISDIR(info.st_mode)) Refuse(file, "is a folder, not a file");
    if (!S_ISREG(info.st_mode)) Refuse(file, std::string("is not a regular file (") + KindOf(info.st_mode) + ")");
    const auto size = static_cast<std::uintmax_t>(info.st_size);
    if (size > cap) RefuseTooLarge(file, size, cap);
}

class FileDescriptor {
public:
    explicit FileDescriptor(int fd) : fd_(fd) {}
    ~FileDescriptor() { ::close(fd_); }
    FileDescriptor(const FileDescriptor&) = delete;
    FileDescriptor& operator=(const FileDescriptor&) = delete;
    int get() const { return fd_; }

private:
    int fd_;
};

}  // namespace

std::string ReadContentFile(const std::filesystem::path& file, std::uintmax_t cap) {
    struct stat info {};
    if (::stat(file.c_str(), &info) != 0) Refuse(file, Reason(errno));
    CheckIsSmallRegularFile(file, info, cap);

    // Non-blocking: should the path become a FIFO after the look above, opening it still returns at once.
    const int fd = ::open(file.c_str(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
    if (fd < 0) Refuse(file, Reason(errno));
    const FileDescriptor opened(fd);
    if (::fstat(fd, &info) != 0) Refuse(file, std::string("cannot read: ") + std::strerror(errno));
    CheckIsSmallRegularFile(file, info, cap);

    std::string text;
    text.reserve(static_cast<size_t>(info.st_size));
    std::array<char, 64 * 1024> buffer{};
    for (;;) {
        // One byte past the cap is enough to tell a file that grew since the look.
        const auto want = static_cast<size_t>(std::min<std::uintmax_t>(buffer.size(), cap + 1 - text.size()));
        const ssize_t got = ::read(opened.get(), buffer.data(), want);
        if (got < 0 && errno == EINTR) continue;
        if (got < 0) Refuse(file, std::string("cannot read: ") + std::strerror(errno));
        if (got == 0) break;
        text.append(buffer.data(), static_cast<size_t>(got));
        if (text.size() > cap) Refuse(file, "grew past the cap of " + SizeText(cap) + " for a content file while read");
    }
    return text;
}

}  // namespace engine
