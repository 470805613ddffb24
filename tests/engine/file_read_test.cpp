// Content files are read whole up to the cap and not a byte past it; what is not a small regular file is
// refused by name (the level reader's table of faults tries FIFOs, devices, folders and huge files).
#include "engine/file_read.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>

namespace engine {
namespace {

namespace fs = std::filesystem;

class ContentFileTest : public testing::Test {
protected:
    void SetUp() override {
        std::string pattern = (fs::temp_directory_path() / "file_read_test_XXXXXX").string();
        ASSERT_NE(mkdtemp(pattern.data()), nullptr);
        folder = pattern;
    }
    void TearDown() override { fs::remove_all(folder); }
    fs::path Write(const std::string& name, const std::string& bytes) {
        std::ofstream(folder / name, std::ios::binary) << bytes;
        return folder / name;
    }
    std::string Refusal(const fs::path& file, std::uintmax_t cap) {
        try {
            ReadContentFile(file, cap);
        } catch (const ContentError& error) {
            return error.what();
        }
        return "accepted";
    }
    fs::path folder;
};

TEST_F(ContentFileTest, ReadsEveryByteUpToTheCap) {
    const std::string bytes("{\0}\n\xFF" "0123456789a", 16);
    EXPECT_EQ(ReadContentFile(Write("full.json", bytes), 16), bytes);
    const fs::path over = Write("over.json", bytes + " ");
    EXPECT_EQ(Refusal(over, 16), over.string() + ": is 17 bytes, more than the cap of 16 bytes for a content file");
    EXPECT_EQ(ReadContentFile(Write("empty.json", ""), 16), "");
}

TEST_F(ContentFileTest, APathThroughAFileFindsNoFile) {
    const fs::path file = Write("level.json", "{}") / "inner.json";
    EXPECT_EQ(Refusal(file, kContentFileCap), file.string() + ": file not found");
}

}  // namespace
}  // namespace engine
