// Reading and checking level files. Every member of the format is named once, in the ReadJson of its record;
// the checks that follow a record's reads cover what a type alone cannot say.
#include "chain/level_file.h"

#include <algorithm>
#include <span>

#include "engine/json_read.h"
#include "engine/templates.h"

std::span<const engine::EnumName<ShooterType>> JsonEnumNames(ShooterType) {
    static constexpr engine::EnumName<ShooterType> kNames[] = {
        {"Rotate", ShooterType::Rotate},
        {"Up", ShooterType::Up},
        {"Down", ShooterType::Down},
    };
    return kNames;
}

namespace {

void CheckCount(engine::JsonReader& reader, const char* member, int32_t value) {
    reader.Check(value >= 0, member, "a ball count of 0 or more");
}

bool IsQuadStyle(const std::string& name) {
    const auto& styles = LevelFile::QUAD_STYLES;
    return std::find(styles.begin(), styles.end(), name) != styles.end();
}

std::string QuadStyleList() {
    std::string list;
    for (std::string_view style : LevelFile::QUAD_STYLES)
        list += (list.empty() ? "one of \"" : ", \"") + std::string(style) + "\"";
    return list;
}

void CheckPaths(engine::JsonReader& reader, const Attacks& level) {
    reader.Check(level.paths.size() <= 2, "paths", "at most 2 node lists");
    for (size_t k = 0; k < level.paths.size(); ++k) {
        if (!level.paths[k].empty()) continue;
        throw engine::ContentError(reader.File() + ": member 'paths[" + std::to_string(k) +
                                   "]' has value [], expected at least one node [x, y, z]");
    }
    const std::string wanted = std::to_string(level.numPaths) + " node list(s), as 'numPaths' says";
    reader.Check(reader.Has("paths") || level.numPaths == 0, "paths", wanted.c_str());
    const std::string expected = "the number of node lists in 'paths' (" + std::to_string(level.paths.size()) + ")";
    reader.Check(level.numPaths == static_cast<int32_t>(level.paths.size()), "numPaths", expected.c_str());
}

std::string LevelObjectTemplateList() {
    const std::vector<std::string_view> names = engine::Templates().LevelObjectNames();
    if (names.empty()) return "the name of a level object template (none is registered)";
    return "the name of a level object template (one of " + engine::QuotedNames(names) + ")";
}

LevelLoad Refused(std::string message) { return LevelLoad{std::nullopt, std::move(message)}; }

LevelLoad ReadLevel(const nlohmann::json& document, const std::string& source) {
    Attacks level;
    engine::JsonReader reader(source, document);
    ReadJson(reader, level);
    return LevelLoad{std::move(level), {}};
}

}  // namespace

void ReadJson(engine::JsonReader& reader, ItemConfig& config) {
    reader.Read("maxItems", config.maxItems);
    reader.Read("randomCoef", config.randomCoef);
    reader.Read("minExplodeBalls", config.minExplodeBalls);
    reader.Read("gapTime", config.gapTime);
    reader.RejectUnknownMembers();
}

void ReadJson(engine::JsonReader& reader, Attack& attack) {
    reader.Read("listBalls", attack.listBalls);
    reader.Read("ballFrom", attack.ballFrom);
    reader.Read("ballTo", attack.ballTo);
    reader.Read("delay", attack.delay);
    reader.Read("numHidden", attack.numHidden);
    reader.Read("numBlack", attack.numBlack);
    reader.Read("numGhost", attack.numGhost);
    reader.Read("numStone", attack.numStone);
    reader.RejectUnknownMembers();

    CheckCount(reader, "ballFrom", attack.ballFrom);
    CheckCount(reader, "ballTo", attack.ballTo);
    CheckCount(reader, "numHidden", attack.numHidden);
    CheckCount(reader, "numBlack", attack.numBlack);
    CheckCount(reader, "numGhost", attack.numGhost);
    CheckCount(reader, "numStone", attack.numStone);
    reader.Check(attack.delay >= 0.0f, "delay", "a delay of 0 or more seconds");
    const std::string notAbove = "at most 'ballTo' (" + std::to_string(attack.ballTo) + ")";
    reader.Check(attack.ballFrom <= attack.ballTo, "ballFrom", notAbove.c_str());
}

void ReadJson(engine::JsonReader& reader, LevelObject& object) {
    reader.Require("template", object.templateName);
    const engine::Template* made = engine::Templates().Find(object.templateName);
    const bool placeable = made && made->IsLevelObject();
    if (!placeable) reader.Check(false, "template", LevelObjectTemplateList().c_str());
    reader.Require("at", object.at);
    object.fields = made->readFields(reader);
}

void ReadJson(engine::JsonReader& reader, Attacks& level) {
    reader.Read("speed", level.speed);
    reader.Read("numPaths", level.numPaths);
    reader.Read("maxSameBalls", level.maxSameBalls);
    reader.Read("sameBallCoef", level.sameBallCoef);
    reader.Read("itemConfig", level.itemConfig);
    reader.Read("colorball", level.colorball);
    reader.Read("attacks", level.attacks);
    reader.Read("shooterType", level.shooterType);
    reader.Read("cannonPosition", level.cannonPosition);
    reader.Read("quad", level.quad);
    reader.Read("paths", level.paths);
    reader.Read("score", level.score);
    reader.Read("pointShield", level.pointShield);
    reader.Read("IsKhien", level.IsKhien);
    reader.Read("SoLuongKhien", level.SoLuongKhien);
    reader.Read("time_min", level.time_min);
    reader.Read("time_max", level.time_max);
    reader.Read("objects", level.objects);
    reader.RejectUnknownMembers();

    const std::string colors = "a number of colours from " + std::to_string(LevelFile::MIN_COLORS) + " to " +
                               std::to_string(LevelFile::MAX_COLORS);
    reader.Check(level.colorball >= LevelFile::MIN_COLORS && level.colorball <= LevelFile::MAX_COLORS, "colorball",
                 colors.c_str());
    if (reader.Has("quad")) reader.Check(IsQuadStyle(level.quad), "quad", QuadStyleList().c_str());
    CheckPaths(reader, level);
}

std::string LevelFile::RecordName(int level) { return "Level_" + std::to_string(level); }

std::filesystem::path LevelFile::PathFor(const std::filesystem::path& levelsFolder, int level) {
    return levelsFolder / (RecordName(level) + ".json");
}

LevelLoad LevelFile::Load(const std::filesystem::path& file) {
    try {
        return ReadLevel(engine::ReadJsonFile(file), file.string());
    } catch (const engine::ContentError& error) {
        return Refused(error.what());
    } catch (const std::exception& error) {
        return Refused(file.string() + ": " + error.what());
    }
}

LevelLoad LevelFile::Parse(std::string_view text, const std::string& source) {
    try {
        return ReadLevel(engine::ParseJsonText(text, source), source);
    } catch (const engine::ContentError& error) {
        return Refused(error.what());
    } catch (const std::exception& error) {
        return Refused(source + ": " + error.what());
    }
}
