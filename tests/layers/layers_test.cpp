// The layering of src/ as docs/layers.txt states it: the real tree keeps it, and small trees that break one
// rule each show that the check reports exactly that break, naming the file and line.
#include <gtest/gtest.h>
#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <map>
#include <ostream>
#include <string>
#include <vector>

#include "layers/layer_check.h"

namespace {

namespace fs = std::filesystem;

// Puts a line break before each problem, so the list starts below the text it is streamed after.
// No problems give an empty string.
std::string Listed(const std::vector<std::string>& problems) {
    std::string text;
    for (const std::string& problem : problems) text += "\n  " + problem;
    return text;
}

// Checks the project's own files, so an edit to the table, a link line or an #include can fail
// this test without any change here. The whole list goes into the failure message, so one run
// shows every problem that was reported.
TEST(Layers, SourceTreeKeepsTheTable) {
    const std::vector<std::string> problems = layers::CheckTree(CHAINPOP_SOURCE_DIR);
    EXPECT_TRUE(problems.empty()) << "docs/layers.txt, CMakeLists.txt and src/ disagree:" << Listed(problems);
}

// A tree that keeps its layers: every edge of the table used, the link lines naming exactly those edges.
const std::map<std::string, std::string> kCleanTree = {
    {"docs/layers.txt",
     "# module: modules it may include\n"
     "engine:\n"
     "art: engine\n"
     "chain: engine art\n"
     "match: engine chain\n"
     "platform/sdl: engine\n"
     "app: engine match platform/sdl\n"
     "progress: engine\n"},
    {"CMakeLists.txt",
     "function(chainpop_module name dir)\n"
     "  target_link_libraries(${name} PUBLIC ${ARGN})\n"
     "endfunction()\n"
     "chainpop_module(chainpop_engine src/engine glm::glm)\n"
     "chainpop_module(chainpop_art src/art chainpop_engine)  # chainpop_match in a comment links nothing\n"
     "chainpop_module(chainpop_chain src/chain WHOLE_ARCHIVE chainpop_engine\n"
     "                chainpop_art)\n"
     "chainpop_module(chainpop_match src/match chainpop_engine chainpop_chain)\n"
     "chainpop_module(chainpop_sdl src/platform/sdl chainpop_engine SDL2::SDL2)\n"
     "add_executable(chainpop main.cpp)\n"
     "target_link_libraries(chainpop PRIVATE chainpop_engine chainpop_match chainpop_sdl)\n"
     "chainpop_module(chainpop_progress src/progress chainpop_engine)\n"},
    {"src/engine/object.h", "#pragma once\n#include <vector>\ntemplate <class T> struct SceneLocal {};\n"},
    {"src/art/pictures.h", "#include \"engine/object.h\"\n"},
    {"src/chain/sphere.h",
     "#include \"engine/object.h\"\n#  include \"art/pictures.h\"\n"
     "// engine::SceneLocal<int> in a comment holds nothing\n"
     "struct Sphere : engine::HasInstance<Sphere> {};\n"},
    {"src/progress/run_state.h",
     "#include \"engine/object.h\"\n"
     "struct RunState { static inline engine::SceneLocal<int> survivor; };\n"
     "//   class-wide board src/chain/sphere.h 1\n"},
    {"src/chain/sphere.cpp", "#include \"sphere.h\"\n// #include \"match/flow.h\" is only a comment\n"},
    {"src/match/flow.h", "#pragma once\n"},
    {"src/match/flow.cpp",
     "#include \"match/flow.h\"\n#include \"chain/sphere.h\"\n#include \"engine/object.h\"\n"},
    {"src/platform/sdl/window.cpp", "#include <SDL.h>\n#include \"engine/object.h\"\n"},
    {"src/app/main.cpp",
     "#include <SDL.h>\n"
     "#include \"engine/object.h\"\n"
     "#include \"match/flow.h\"\n"
     "#include \"platform/sdl/window.h\"\n"},
};

// One change to a file of the clean tree: `find` replaced by `replace`, or with no `find` a new file.
struct Edit {
    // `find` has to match the file's text exactly, line breaks included, and only its first
    // occurrence is replaced. With an empty `find`, `replace` becomes the whole file, even one the
    // clean tree already has: CycleInTheTable rewrites src/art/pictures.h this way.
    std::string file, find, replace;
};

struct BrokenTree {
    // Becomes the last part of the test's name, so it must be unique among the cases and hold only
    // characters GoogleTest accepts there: letters, digits and underscores.
    const char* name;
    // Applied in order, so a later edit of the same file searches the text the earlier ones left.
    std::vector<Edit> edits;
    // Parts of the messages are enough, but there must be as many entries as reported problems.
    std::vector<std::string> expected;  // each reported problem holds one of these, in this order
};

// GoogleTest finds this by argument-dependent lookup, so it has to stay in the namespace of
// BrokenTree. Without it a failing case would be printed as the raw bytes of the struct.
void PrintTo(const BrokenTree& tree, std::ostream* out) { *out << tree.name; }

// Serves both the parameterised cases and the plain TEST_F below. The plain test has no parameter,
// so nothing in the fixture itself may call GetParam().
class LayersOfTree : public ::testing::TestWithParam<BrokenTree> {
protected:
    // Runs after a failed ASSERT too, so a failing case leaves no tree behind. A root that was
    // never created is no error for remove_all.
    void TearDown() override { fs::remove_all(root); }

    // Builds the edited tree in memory, writes it under `root` and returns what CheckTree reports
    // for it. Call it once per test: a second call would write over the first tree without
    // removing files that only the first one had.
    std::vector<std::string> Check(const std::vector<Edit>& edits) {
        // A copy, so that one case's edits never reach the next.
        std::map<std::string, std::string> files = kCleanTree;
        for (const Edit& edit : edits) {
            if (edit.find.empty()) {
                files[edit.file] = edit.replace;
                continue;
            }
            // at() throws for a file the clean tree lacks, which fails the test; operator[] would
            // quietly add an empty file under a mistyped path.
            std::string& text = files.at(edit.file);
            const size_t at = text.find(edit.find);
            // An edit that no longer matches the clean tree must fail loudly, or the case would
            // test an unbroken tree. ADD_FAILURE is used because the ASSERT macros return without
            // a value, which a function returning a vector cannot do.
            if (at == std::string::npos)
                ADD_FAILURE() << edit.file << " has no \"" << edit.find << "\"";
            else
                text.replace(at, edit.find.size(), edit.replace);
        }
        for (const auto& [file, text] : files) {
            fs::create_directories((root / file).parent_path());
            // The stream is a temporary, closed and flushed at the end of this statement, so the
            // text is on disk before CheckTree reads it.
            std::ofstream(root / file) << text;
        }
        return layers::CheckTree(root);
    }

    // Gives each test its own folder: the process id keeps test processes running side by side
    // apart, the test name keeps tests within one process apart.
    static fs::path TreeRoot() {
        std::string name = ::testing::UnitTest::GetInstance()->current_test_info()->name();
        // A parameterised name holds a slash, such as ReportsTheBreak/UpwardInclude. Left in, it
        // would make a nested folder, and TearDown would remove only the inner one.
        std::replace(name.begin(), name.end(), '/', '-');
        return fs::temp_directory_path() / ("chainpop-layers-" + std::to_string(::getpid()) + "-" + name);
    }
    // Set while the fixture is constructed, when GoogleTest already knows the current test, and
    // const so that TearDown removes the very folder Check wrote.
    const fs::path root = TreeRoot();
};

// The baseline for the cases below: if the unedited tree reported anything, their counts would be
// off as well.
TEST_F(LayersOfTree, CleanTreePasses) {
    const std::vector<std::string> problems = Check({});
    EXPECT_TRUE(problems.empty()) << Listed(problems);
}

TEST_P(LayersOfTree, ReportsTheBreak) {
    const std::vector<std::string> problems = Check(GetParam().edits);
    // Stops here on a different count, since the loop indexes `expected` by the position in
    // `problems`. This also catches a break that sets off extra reports.
    ASSERT_EQ(problems.size(), GetParam().expected.size()) << Listed(problems);
    for (size_t i = 0; i < problems.size(); ++i)
        EXPECT_NE(problems[i].find(GetParam().expected[i]), std::string::npos)
            << "expected \"" << GetParam().expected[i] << "\" in: " << problems[i];
}

INSTANTIATE_TEST_SUITE_P(
    Breaks, LayersOfTree,
    ::testing::Values(
        BrokenTree{"UpwardInclude",
                   {{"src/chain/paths.cpp", "", "#include <vector>\n\n#include \"match/flow.h\"\n"}},
                   {"src/chain/paths.cpp:3 -> match (\"match/flow.h\"; chain may include: art engine)"}},
        BrokenTree{"IncludeThroughARelativePath",
                   {{"src/chain/sphere.cpp", "\"sphere.h\"", "\"../match/flow.h\""}},
                   {"src/chain/sphere.cpp:1 -> match"}},
        BrokenTree{"SdlInTheEngine",
                   {{"src/engine/audio.cpp", "", "#include <SDL2/SDL_mixer.h>\n"}},
                   {"src/engine/audio.cpp:1 -> SDL"}},
        BrokenTree{"SdlInAGameModule",
                   {{"src/match/flow.cpp", "#include \"match/flow.h\"\n", "#include \"SDL.h\"\n"}},
                   {"src/match/flow.cpp:1 -> SDL"}},
        BrokenTree{"GameModuleIncludesABackend",
                   {{"src/match/flow.cpp", "#include \"engine/object.h\"\n",
                     "#include \"engine/object.h\"\n#include \"platform/sdl/window.h\"\n"}},
                   {"src/match/flow.cpp:4 -> platform/sdl"}},
        BrokenTree{"TableLetsAGameModuleReachABackend",
                   {{"docs/layers.txt", "match: engine chain", "match: engine chain platform/sdl"},
                    {"CMakeLists.txt", "src/match chainpop_engine", "src/match chainpop_sdl chainpop_engine"},
                    {"src/match/flow.cpp", "#include \"match/flow.h\"\n", "#include \"platform/sdl/window.h\"\n"}},
                   {"docs/layers.txt:5: match -> platform/sdl: only app and the backends"}},
        BrokenTree{"CycleInTheTable",
                   {{"docs/layers.txt", "art: engine", "art: engine chain"},
                    {"CMakeLists.txt", "src/art chainpop_engine", "src/art chainpop_engine chainpop_chain"},
                    {"src/art/pictures.h", "", "#include \"engine/object.h\"\n#include \"chain/sphere.h\"\n"}},
                   {"docs/layers.txt:4: cycle art -> chain -> art"}},
        BrokenTree{"EdgeNoFileUses",
                   {{"docs/layers.txt", "match: engine chain", "match: engine chain art"},
                    {"CMakeLists.txt", "src/match chainpop_engine", "src/match chainpop_engine chainpop_art"}},
                   {"docs/layers.txt:5: match may include art, but no file of match does"}},
        BrokenTree{
            "LinkLineWithAnEdgeTheTableLacks",
            {{"CMakeLists.txt", "src/art chainpop_engine", "src/art chainpop_engine chainpop_chain"}},
            {"CMakeLists.txt:5: art links chainpop_chain, but docs/layers.txt does not let art include chain"}},
        BrokenTree{
            "ExtraLinkCallCounts",
            {{"CMakeLists.txt", "add_executable",
              "target_link_libraries(chainpop_chain PUBLIC chainpop_match)\nadd_executable"}},
            {"CMakeLists.txt:10: chain links chainpop_match, but docs/layers.txt does not let chain include"}},
        BrokenTree{"LinkLineLackingATableEdge",
                   {{"CMakeLists.txt", "PRIVATE chainpop_engine chainpop_match", "PRIVATE chainpop_engine"}},
                   {"CMakeLists.txt:11: app's link line lacks chainpop_match"}},
        BrokenTree{"FolderInNoModule",
                   {{"src/ads/ad_unit.cpp", "", "#include \"engine/object.h\"\n"}},
                   {"src/ads/ad_unit.cpp: in no module of docs/layers.txt"}},
        BrokenTree{"IncludeOfNoModule",
                   {{"src/match/flow.cpp", "#include \"match/flow.h\"\n", "#include \"flow_utils.h\"\n"}},
                   {"src/match/flow.cpp:1 includes \"flow_utils.h\", which is in no module"}},
        BrokenTree{
            "ModuleWithoutATarget",
            {{"CMakeLists.txt", "chainpop_module(chainpop_sdl src/platform/sdl chainpop_engine SDL2::SDL2)\n", ""}},
            {"CMakeLists.txt:10: chainpop_sdl is no module's target",
             "CMakeLists.txt: no target builds src/platform/sdl",
             "CMakeLists.txt:10: app's link line lacks platform/sdl"}},
        BrokenTree{"ClassWideValueInAGameModule",
                   {{"src/match/counter.h", "", "#pragma once\nstatic inline engine::SceneLocal<int> shots{0};\n"}},
                   {"src/match/counter.h:2: a class-wide value (SceneLocal<) in a game module"}},
        BrokenTree{"MoreClassWideValuesThanListed",
                   {{"src/chain/sphere.h", "struct Sphere",
                     "struct Shot : engine::HasInstance<Shot> {};\nstruct Sphere"}},
                   {"src/chain/sphere.h:5: a class-wide value (HasInstance<) in a game module"}},
        BrokenTree{"ListedCountAboveWhatTheFileHolds",
                   {{"src/progress/run_state.h", "sphere.h 1", "sphere.h 2"}},
                   {"src/progress/run_state.h: src/chain/sphere.h is listed with 2 class-wide values but holds 1"}}),
    [](const ::testing::TestParamInfo<BrokenTree>& info) { return std::string(info.param.name); });

}  // namespace
