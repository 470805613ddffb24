// The worlds file, data/worlds.json: the campaign grouped in worlds, each a run of consecutive levels with its
// name, backdrop, map decorations and music. A bad file is refused with one message naming the file, the
// member and the value; the layout is described in docs/levels.md.
#pragma once

#include <array>
#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace engine {
class JsonReader;
}

struct World {
    std::string name;         // shown on the map's banner and the intro card
    int32_t first = 0;        // its first level
    int32_t last = 0;         // its last level (inclusive)
    std::string backdrop;     // the backdrop style every level of the world shows (art::kBackdropStyles)
    std::string decorations;  // what grows beside its stretch of the map's road (art::kMapDecorationSets)
    std::string music;        // the track its levels play (art::kMusicNames, "Home" aside)
    std::string intro;        // the intro card's text, split in two lines at a space near its middle

    // The intro in two lines (the second empty when it is short).
    std::pair<std::string, std::string> IntroLines() const;

    bool Holds(int level) const { return level >= first && level <= last; }
};

// The outcome of loading the worlds file: the worlds in level order, or the reason the file was refused.
struct WorldsLoad {
    std::optional<std::vector<World>> worlds;
    std::string error;

    explicit operator bool() const { return worlds.has_value(); }
};

class WorldsFile {
public:
    static constexpr const char* FILE_NAME = "worlds.json";
    static constexpr int MAX_WORLDS = 50;
    static constexpr int MAX_LEVEL = 10000;
    static constexpr size_t MAX_NAME = 24;  // the intro card's title
    static constexpr size_t MAX_INTRO = 90;  // two lines of the intro card

    static std::filesystem::path PathIn(const std::filesystem::path& contentDir) { return contentDir / FILE_NAME; }

    static WorldsLoad Load(const std::filesystem::path& file);
    // The same for text in memory; `source` stands for the file name in messages.
    static WorldsLoad Parse(std::string_view text, const std::string& source);
    // The content folder's worlds: none when it has no worlds file (every level then keeps its own look).
    static WorldsLoad LoadFrom(const std::filesystem::path& contentDir);
    // The worlds the scenes show: those of LoadFrom, or none when the file is refused (the program refuses a
    // broken one when it starts; the line is logged here too).
    static std::vector<World> CampaignIn(const std::filesystem::path& contentDir);

    // The index of the world holding `level`, or -1 when none does.
    static int IndexOf(const std::vector<World>& worlds, int level);
};

void ReadJson(engine::JsonReader& reader, World& world);
