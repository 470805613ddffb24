// Level files: data/levels/Level_N.json, one `Attacks` record each, read by member names. A bad file is
// refused with one message naming the file, the member and the value; the layout is described in
// docs/levels.md.
#pragma once

#include <array>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

#include "chain/level_data.h"

namespace engine {
class JsonReader;
}

// The outcome of loading one level: the record, or the reason it was refused.
struct LevelLoad {
    std::optional<Attacks> attacks;
    std::string error;

    explicit operator bool() const { return attacks.has_value(); }
};

class LevelFile {
public:
    static constexpr std::array<std::string_view, 6> QUAD_STYLES = {"dusk", "forest", "ocean", "candy", "glacier",
                                                                   "volcano"};
    static constexpr int MIN_COLORS = 1;
    static constexpr int MAX_COLORS = 6;
    // Bounds that keep every level playable and its cost small; the shipped levels stay far inside them
    // (docs/levels.md lists them with the reasons).
    // Waves and wave balls bound the balls a level brings (two paths of 40 waves of 500 balls and a pusher:
    // about 40,000, a 6 ms frame); objects bound the scene objects (100 bosses on one spot, each throwing
    // twice a second: a 2 ms frame at worst). Measured in bench/game_frame_bench.cpp and docs/levels.md.
    static constexpr int MAX_PATH_NODES = 1000;
    static constexpr int MAX_WAVES = 40;
    static constexpr int MAX_WAVE_BALLS = 500;
    static constexpr int MAX_SHIELDS = 100;
    static constexpr int MAX_OBJECTS = 100;
    static constexpr float MAX_SPEED = 10.0f;
    static constexpr float MAX_SECONDS = 3600.0f;

    // "Level_" + number: the record name, and the file name without ".json".
    static std::string RecordName(int level);
    static std::filesystem::path PathFor(const std::filesystem::path& levelsFolder, int level);

    static LevelLoad Load(const std::filesystem::path& file);
    // The same for text in memory; `source` stands for the file name in messages.
    static LevelLoad Parse(std::string_view text, const std::string& source);
};

// Member-by-member readers, found by the JSON reader for nested records. The members each one reads are
// the whole format: a member missing here is refused as unknown.
void ReadJson(engine::JsonReader& reader, ItemConfig& config);
void ReadJson(engine::JsonReader& reader, Attack& attack);
// `template` and `at`, then the members the named template's own reader takes.
void ReadJson(engine::JsonReader& reader, LevelObject& object);
void ReadJson(engine::JsonReader& reader, Attacks& level);
