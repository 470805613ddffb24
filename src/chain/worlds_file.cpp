// Reading and checking the worlds file. Each world's members are read by name; the checks after the reads
// hold the worlds to one run of levels from 1 up, in order, without gaps or overlaps.
#include "chain/worlds_file.h"

#include <algorithm>
#include <system_error>

#include "art/world_pictures.h"
#include "art/pictures.h"
#include "art/sounds.h"
#include "engine/json_read.h"
#include "engine/log.h"
#include "engine/shown_text.h"

namespace {

// Builds the expected part of a message, such as: one of "A", "C" for the names A, B, C with B
// left out. The opening words hang on the list still being empty, so leaving out the first name
// does not lose them.
template <size_t N>
std::string OneOf(const std::array<std::string_view, N>& names, std::string_view leaveOut = {}) {
    std::string list;
    for (std::string_view name : names) {
        if (name == leaveOut) continue;
        list += (list.empty() ? "one of \"" : ", \"") + std::string(name) + "\"";
    }
    return list;
}

template <size_t N>
bool Listed(const std::array<std::string_view, N>& names, const std::string& name) {
    return std::find(names.begin(), names.end(), name) != names.end();
}

// Both bounds are inclusive and size() counts bytes. Pass a low of 0 or 1: the message says "1 to"
// for any positive low.
void CheckText(engine::JsonReader& reader, const char* member, const std::string& text, size_t low, size_t most) {
    const std::string expected = low > 0 ? "a text of 1 to " + std::to_string(most) + " characters"
                                         : "a text of at most " + std::to_string(most) + " characters";
    reader.Check(text.size() >= low && text.size() <= most, member, expected.c_str());
}

struct WorldsDocument {
    std::vector<World> worlds;
};

void ReadJson(engine::JsonReader& reader, WorldsDocument& document) {
    reader.Require("worlds", document.worlds);
    reader.RejectUnknownMembers();
    const std::string count = "a list of 1 to " + std::to_string(WorldsFile::MAX_WORLDS) + " worlds";
    reader.Check(!document.worlds.empty() && document.worlds.size() <= WorldsFile::MAX_WORLDS, "worlds",
                 count.c_str());
    // The worlds follow one another: the first begins at level 1, each next one the level after the last.
    int32_t next = 1;
    // With worlds 1-10 and 11-20, next goes 1, 11, 21. A third world beginning at 20 would overlap
    // and one at 25 would leave a gap; the one comparison catches both.
    for (size_t i = 0; i < document.worlds.size(); ++i) {
        const World& world = document.worlds[i];
        if (world.first != next) {
            // Reading a single world cannot show where its neighbour ends, so this rule waits for
            // the whole list, and the path with the index, such as worlds[2].first, is put
            // together by hand.
            const std::string member = reader.PathOf("worlds") + "[" + std::to_string(i) + "].first";
            const std::string expected =
                i == 0 ? std::string("1 (the first world begins at level 1)")
                       : std::to_string(next) + " (the level after worlds[" + std::to_string(i - 1) + "].last)";
            throw engine::ContentError(reader.File() + ": member '" + member + "' has value " +
                                       std::to_string(world.first) + ", expected " + expected);
        }
        next = world.last + 1;
    }
}

// The empty optional is what makes the result test false; the message is the reason callers show
// or log.
WorldsLoad Refused(std::string message) { return WorldsLoad{std::nullopt, std::move(message)}; }

// Shared by Load and Parse so that both apply the same rules. Errors leave it as exceptions, and
// those two turn them into a refusal.
WorldsLoad ReadWorlds(const nlohmann::json& json, const std::string& source) {
    WorldsDocument document;
    engine::JsonReader reader(source, json);
    ReadJson(reader, document);
    return WorldsLoad{std::move(document.worlds), {}};
}

}  // namespace

void ReadJson(engine::JsonReader& reader, World& world) {
    reader.Require("name", world.name);
    reader.Require("first", world.first);
    reader.Require("last", world.last);
    reader.Require("backdrop", world.backdrop);
    reader.Require("decorations", world.decorations);
    reader.Require("music", world.music);
    reader.Read("intro", world.intro);
    reader.RejectUnknownMembers();

    CheckText(reader, "name", world.name, 1, WorldsFile::MAX_NAME);
    const std::string level = "a level from 1 to " + std::to_string(WorldsFile::MAX_LEVEL);
    reader.Check(world.first >= 1 && world.first <= WorldsFile::MAX_LEVEL, "first", level.c_str());
    // The message carries the actual lower bound: for a first of 11 it reads "a level from 'first'
    // (11) to 10000". A world of one level, with last equal to first, passes.
    const std::string notBelow = "a level from 'first' (" + std::to_string(world.first) + ") to " +
                                 std::to_string(WorldsFile::MAX_LEVEL);
    reader.Check(world.last >= world.first && world.last <= WorldsFile::MAX_LEVEL, "last", notBelow.c_str());
    reader.Check(Listed(art::kBackdropStyles, world.backdrop), "backdrop", OneOf(art::kBackdropStyles).c_str());
    reader.Check(Listed(art::kMapDecorationSets, world.decorations), "decorations",
                 OneOf(art::kMapDecorationSets).c_str());
    // "Home" is refused even though it may be listed, and OneOf leaves it out so the message never
    // offers a value this check rejects. Change both places together.
    reader.Check(world.music != "Home" && Listed(art::kMusicNames, world.music), "music",
                 OneOf(art::kMusicNames, "Home").c_str());
    CheckText(reader, "intro", world.intro, 0, WorldsFile::MAX_INTRO);
}

std::pair<std::string, std::string> World::IntroLines() const {
    constexpr size_t kLine = 45;
    if (intro.size() <= kLine) return {intro, {}};
    // The space nearest the middle, so the two lines are about as long.
    const size_t middle = intro.size() / 2;
    size_t best = std::string::npos;
    // For 60 characters the middle is 30; spaces at 24 and 35 lie 6 and 5 away, so 35 wins. The
    // strict comparison keeps the earlier space on a tie. The sizes are unsigned, so the smaller
    // is always subtracted from the larger, as a negative difference would wrap to a huge one.
    for (size_t i = 0; i < intro.size(); ++i)
        if (intro[i] == ' ' && (best == std::string::npos || (i > middle ? i - middle : middle - i) <
                                                                 (best > middle ? best - middle : middle - best)))
            best = i;
    // A long text without a space stays whole on the first line.
    if (best == std::string::npos) return {intro, {}};
    // The space itself goes to neither line: a split at 35 of 60 gives 35 and 24 characters.
    return {intro.substr(0, best), intro.substr(best + 1)};
}

WorldsLoad WorldsFile::Load(const std::filesystem::path& file) {
    try {
        return ReadWorlds(engine::ReadJsonFile(file), engine::ShownFileName(file.string()));
    } catch (const engine::ContentError& error) {
        // The ContentError thrown above already begins with the file name, so its text passes
        // unchanged; other exceptions get the name put in front.
        return Refused(error.what());
    } catch (const std::exception& error) {
        return Refused(engine::ShownFileName(file.string()) + ": " + error.what());
    }
}

WorldsLoad WorldsFile::Parse(std::string_view text, const std::string& source) {
    try {
        return ReadWorlds(engine::ParseJsonText(text, source), source);
    } catch (const engine::ContentError& error) {
        return Refused(error.what());
    } catch (const std::exception& error) {
        return Refused(source + ": " + error.what());
    }
}

WorldsLoad WorldsFile::LoadFrom(const std::filesystem::path& contentDir) {
    const std::filesystem::path file = PathIn(contentDir);
    std::error_code error;
    // A missing file is a success with no worlds, not a refusal. When the lookup itself fails,
    // error is set and Load runs, so the trouble is reported instead of passing for a missing
    // file.
    if (!std::filesystem::exists(file, error) && !error) return WorldsLoad{std::vector<World>{}, {}};
    return Load(file);
}

// The empty list stands for both a missing and a refused file; only the log line tells them apart.
std::vector<World> WorldsFile::CampaignIn(const std::filesystem::path& contentDir) {
    WorldsLoad load = LoadFrom(contentDir);
    if (!load) {
        engine::LogError(load.error);
        return {};
    }
    return std::move(*load.worlds);
}

// Returns the first match. With worlds 1-10 and 11-20, level 15 gives 1 and level 21 gives -1.
int WorldsFile::IndexOf(const std::vector<World>& worlds, int level) {
    for (size_t i = 0; i < worlds.size(); ++i)
        if (worlds[i].Holds(level)) return static_cast<int>(i);
    return -1;
}
