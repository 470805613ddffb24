// Level files are authored content today and downloaded content later: whatever text one holds, the reader
// must refuse it with one line or give a record, never crash, hang or run out of memory. A record it gives must
// be what the text says: the same bytes read again give the same record, and the record written back as a
// level file (its scene objects copied as they were written, since their fields are each template's own) reads
// back as the same record. The hazards are linked in, so their level objects' readers are fuzzed too.
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include <nlohmann/json.hpp>

#include "chain/level_file.h"
#include "engine/json_read.h"

namespace {

constexpr const char* kSource = "fuzz/Level_1.json";

void Require(bool ok) {
    if (!ok) __builtin_trap();
}

nlohmann::json Position(const glm::vec3& p) {
    return {static_cast<double>(p.x), static_cast<double>(p.y), static_cast<double>(p.z)};
}

// Every member of the record as the level format writes it; scene objects only by template and place.
nlohmann::json Written(const Attacks& level) {
    nlohmann::json attacks = nlohmann::json::array();
    for (const Attack& a : level.attacks) {
        attacks.push_back({{"listBalls", a.listBalls},
                           {"ballFrom", a.ballFrom},
                           {"ballTo", a.ballTo},
                           {"delay", static_cast<double>(a.delay)},
                           {"numHidden", a.numHidden},
                           {"numBlack", a.numBlack},
                           {"numGhost", a.numGhost},
                           {"numStone", a.numStone}});
    }
    nlohmann::json paths = nlohmann::json::array();
    for (const PathNodes& nodes : level.paths) {
        nlohmann::json path = nlohmann::json::array();
        for (const glm::vec3& node : nodes) path.push_back(Position(node));
        paths.push_back(std::move(path));
    }
    nlohmann::json objects = nlohmann::json::array();
    for (const LevelObject& o : level.objects) objects.push_back({{"template", o.templateName}, {"at", Position(o.at)}});
    const ItemConfig& items = level.itemConfig;
    nlohmann::json out = {
        {"speed", static_cast<double>(level.speed)},
        {"numPaths", level.numPaths},
        {"maxSameBalls", level.maxSameBalls},
        {"sameBallCoef", level.sameBallCoef},
        {"itemConfig",
         {{"maxItems", items.maxItems},
          {"randomCoef", static_cast<double>(items.randomCoef)},
          {"minExplodeBalls", items.minExplodeBalls},
          {"gapTime", static_cast<double>(items.gapTime)}}},
        {"colorball", level.colorball},
        {"attacks", std::move(attacks)},
        {"shooterType", static_cast<int>(level.shooterType)},
        {"cannonPosition", Position(level.cannonPosition)},
        {"paths", std::move(paths)},
        {"score", level.score},
        {"pointShield", level.pointShield},
        {"IsKhien", level.IsKhien},
        {"SoLuongKhien", level.SoLuongKhien},
        {"time_min", static_cast<double>(level.time_min)},
        {"time_max", static_cast<double>(level.time_max)},
        {"objects", std::move(objects)},
    };
    if (!level.quad.empty()) out["quad"] = level.quad;  // absent: no backdrop
    if (!items.items.empty()) out["itemConfig"]["items"] = items.items;  // absent: the game's own six
    return out;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    const LevelLoad load = LevelFile::Parse(text, kSource);
    if (!load) {
        // A refusal the player cannot act on is a fault too.
        Require(!load.error.empty() && load.error.find('\n') == std::string::npos);
        return 0;
    }
    const nlohmann::json record = Written(*load.attacks);
    const LevelLoad same = LevelFile::Parse(text, kSource);
    Require(same && Written(*same.attacks) == record);

    nlohmann::json back = record;
    const nlohmann::json original = engine::ParseJsonText(text, kSource);
    back["objects"] = original.contains("objects") ? original["objects"] : nlohmann::json::array();
    const LevelLoad reread = LevelFile::Parse(back.dump(), kSource);
    Require(reread && Written(*reread.attacks) == record);
    return 0;
}
