// Runs the chainpop program as a child process for the app tests, each run in a fresh folder of its own so
// no stored progress leaks from one run into another.
#pragma once

#include <sys/wait.h>
#include <unistd.h>

#include <atomic>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

namespace apptest {

struct ProcessResult {
    std::string output;  // stdout and stderr together
    int exitCode = -1;
};

// `shell` goes before the program on the shell's command line: variable settings, or "cd DIR &&".
inline ProcessResult RunChainpop(const std::string& args, const std::string& shell = "") {
    const std::string cmd = shell + " " + std::string(CHAINPOP_BINARY) + " " + args + " 2>&1";
    ProcessResult result;
    if (FILE* p = popen(cmd.c_str(), "r")) {
        char buf[512];
        while (fgets(buf, sizeof buf, p)) result.output += buf;
        const int status = pclose(p);
        result.exitCode = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    }
    return result;
}

// Standard output and standard error apart.
struct SplitResult {
    std::string out;
    std::string err;
    int exitCode = -1;
};

inline std::string ReadText(const std::filesystem::path& file);

// As RunChainpop, with standard error going to `errFile` and read from there.
inline SplitResult RunChainpopApart(const std::string& args, const std::filesystem::path& errFile,
                                    const std::string& shell = "") {
    const std::string cmd = shell + " " + std::string(CHAINPOP_BINARY) + " " + args + " 2>" + errFile.string();
    SplitResult result;
    if (FILE* p = popen(cmd.c_str(), "r")) {
        char buf[512];
        while (fgets(buf, sizeof buf, p)) result.out += buf;
        const int status = pclose(p);
        result.exitCode = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    }
    result.err = ReadText(errFile);
    return result;
}

// A folder removed when the test ends.
class TempDir {
public:
    TempDir() {
        static std::atomic<int> counter{0};
        path_ = std::filesystem::temp_directory_path() /
                ("chainpop-runner-" + std::to_string(getpid()) + "-" + std::to_string(counter++));
        std::filesystem::remove_all(path_);
        std::filesystem::create_directories(path_);
    }
    ~TempDir() { std::filesystem::remove_all(path_); }
    TempDir(const TempDir&) = delete;
    TempDir& operator=(const TempDir&) = delete;

    const std::filesystem::path& Path() const { return path_; }
    std::filesystem::path operator/(const std::string& name) const { return path_ / name; }

private:
    std::filesystem::path path_;
};

inline std::string ReadText(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

inline void WriteText(const std::filesystem::path& file, const std::string& text) {
    std::ofstream out(file, std::ios::binary | std::ios::trunc);
    out << text;
}

}  // namespace apptest
