// The fuzz targets' entry function run once over every file it is given, without libFuzzer: the normal build
// (gcc) links each target's source with this main, and ctest runs it over the target's seeds and the test
// fixtures of the same format, so the checks inside a target hold on every build, not only on a fuzz run.
//   fuzz_<target>_corpus DIR_OR_FILE...
// A folder gives every regular file under it, in name order. A folder with no file is a mistake (a misspelt
// path would otherwise pass unnoticed), as is a path that does not exist. A check that fails inside the target
// stops the run where it failed; the name of the input is printed before each one.
#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size);
extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv) __attribute__((weak));

namespace {

namespace fs = std::filesystem;

bool FilesOf(const fs::path& where, std::vector<fs::path>& out) {
    std::error_code error;
    if (fs::is_regular_file(where, error)) {
        out.push_back(where);
        return true;
    }
    if (!fs::is_directory(where, error)) {
        std::fprintf(stderr, "%s: no such file or folder\n", where.c_str());
        return false;
    }
    std::vector<fs::path> found;
    for (const fs::directory_entry& entry : fs::recursive_directory_iterator(where, error))
        if (entry.is_regular_file()) found.push_back(entry.path());
    if (error || found.empty()) {
        std::fprintf(stderr, "%s: %s\n", where.c_str(), error ? error.message().c_str() : "holds no file");
        return false;
    }
    std::sort(found.begin(), found.end());
    out.insert(out.end(), found.begin(), found.end());
    return true;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc < 2) {
        std::fprintf(stderr, "usage: %s DIR_OR_FILE...\n", argv[0]);
        return 2;
    }
    std::vector<fs::path> inputs;
    bool found = true;
    for (int i = 1; i < argc; ++i) found = FilesOf(argv[i], inputs) && found;
    if (!found) return 2;
    if (LLVMFuzzerInitialize) LLVMFuzzerInitialize(&argc, &argv);
    for (const fs::path& file : inputs) {
        std::printf("%s\n", file.c_str());
        std::fflush(stdout);
        std::ifstream in(file, std::ios::binary);
        const std::vector<char> bytes{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
        if (!in.good() && !in.eof()) {
            std::fprintf(stderr, "%s: cannot be read\n", file.c_str());
            return 2;
        }
        LLVMFuzzerTestOneInput(reinterpret_cast<const uint8_t*>(bytes.data()), bytes.size());
    }
    std::printf("%zu inputs, every check held\n", inputs.size());
    return 0;
}
