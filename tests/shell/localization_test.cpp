// Texts by key: the build's strings file, a key without a text, and files refused with what is wrong.
#include "shell/localization.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "engine/engine.h"
#include "engine/json_read.h"
#include "engine/log.h"

namespace {

namespace fs = std::filesystem;

// Checks the text table that Localization keeps for the whole program: what Get and ForPointer
// return after a Load, and how Read refuses a bad file. A test loads either the build's own
// strings file or a small one made by Write, and has to do so before it asks for texts. Log lines
// are collected in logged, so a test can also prove that nothing was reported.
class LocalizationTest : public ::testing::Test {
protected:
    void SetUp() override {
        previous = engine::SetLogSink([this](std::string_view line) { logged.emplace_back(line); });
        engine::SetLogToStderr(false);
        // The process id keeps test processes that run at the same time out of each other's
        // folder.
        dir = fs::temp_directory_path() / ("chainpop_strings_" + std::to_string(getpid()));
        fs::create_directories(dir);
    }
    void TearDown() override {
        // The sink holds this fixture's address, so it must not stay installed once the test is
        // over.
        engine::SetLogSink(previous);
        engine::SetLogToStderr(true);
        fs::remove_all(dir);
    }
    // Each call overwrites the same en.json, and the temporary stream closes it before the path is
    // returned.
    fs::path Write(const std::string& text) {
        const fs::path file = dir / "en.json";
        std::ofstream(file) << text;
        return file;
    }
    engine::Engine e;
    fs::path dir;
    std::vector<std::string> logged;
    engine::LogSink previous;
};

TEST_F(LocalizationTest, TheBuildHasATextForEveryKeyTheGameAsksFor) {
    Localization::Load(fs::path(CHAINPOP_SOURCE_DATA_DIR) / Localization::FILE);
    for (const char* key : {"CHECK_CONNECTION", "PURCHASE_SUCCESSFUL", "NO_VIDEO_AVAILABLE", "Succesful",
                            "HINT_AIM", "HINT_MAKE_THREE", "HINT_SWAP", "TIP_SKIP_BALL", "TIP_SWAP", "TIP_BOOSTERS"}) {
        const std::string text = Localization::Get(key);
        // A missing key comes back as itself, and CHECK_CONNECTION with its 16 characters would
        // pass the length check below, so both checks are needed.
        EXPECT_NE(text, key);
        EXPECT_GE(text.size(), 10u) << key;
    }
    EXPECT_TRUE(logged.empty());
}

TEST_F(LocalizationTest, AKeyWithoutATextShowsAsItselfAndIsLoggedOnce) {
    Localization::Load(Write(R"({"HELLO": "Hello"})"));
    EXPECT_EQ(Localization::Get("HELLO"), "Hello");
    EXPECT_EQ(Localization::Get("GOODBYE"), "GOODBYE");
    EXPECT_EQ(Localization::Get("GOODBYE"), "GOODBYE");
    // Comparing the whole log shows two things at once: HELLO logged nothing, and the second
    // request for GOODBYE added no line.
    EXPECT_EQ(logged, std::vector<std::string>{"Localization: no text for the key GOODBYE"});
}

TEST_F(LocalizationTest, PointerTextsSayClickOnADesktopAndTapOnATouchScreen) {
    Localization::Load(fs::path(CHAINPOP_SOURCE_DATA_DIR) / Localization::FILE);
    for (const char* key : {"HINT_SWAP", "TIP_SWAP", "TIP_BOOSTERS"}) {
        SCOPED_TRACE(key);
        Localization::touchScreen = false;
        // Leaving out the first letter lets Click and click both match; the same goes for Tap and
        // tap below, where the blank rules out longer words.
        EXPECT_NE(Localization::ForPointer(key).find("lick"), std::string::npos);
        Localization::touchScreen = true;
        EXPECT_NE(Localization::ForPointer(key).find("ap "), std::string::npos);
    }
    // A text without a touch wording is the same on both.
    EXPECT_EQ(Localization::ForPointer("HINT_MAKE_THREE"), Localization::Get("HINT_MAKE_THREE"));
    // The switch is static and would carry over into later tests.
    Localization::touchScreen = false;
    EXPECT_TRUE(logged.empty());
}

TEST_F(LocalizationTest, ABadFileIsRefusedNamingTheFileTheKeyAndTheValue) {
    const std::pair<const char*, const char*> cases[] = {
        {R"(["HELLO"])", "has value [\"HELLO\"], expected an object of key: text"},
        {R"({"HELLO": 5})", "member 'HELLO' has value 5, expected a string"},
        {R"({"HELLO": ""})", "member 'HELLO' has value \"\", expected a text of at least one character"},
        {R"({" hello": "Hi"})", "member ' hello' is not a key (a key is a name or a text, without blanks at its ends or control characters)"},
        {R"({"": "Hi"})", "is not a key"},
        {R"({"hel\nlo": "Hi"})", "is not a key"},
        {R"({"HELLO": "Hi",)", "en.json"},
    };
    for (auto [text, detail] : cases) {
        SCOPED_TRACE(text);
        const fs::path file = Write(text);
        try {
            Localization::Read(file);
            // Reached only when Read returns without throwing, which means the bad file was taken.
            ADD_FAILURE() << "accepted";
        } catch (const engine::ContentError& error) {
            const std::string message = error.what();
            // A search from the end limited to position 0 matches only at the start, so the
            // message must begin with the full path.
            EXPECT_EQ(message.rfind(file.string(), 0), 0u) << message;
            EXPECT_NE(message.find(detail), std::string::npos) << message;
        }
    }
}

}  // namespace
