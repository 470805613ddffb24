// Reading and checking level files. Every member of the format is named once, in the ReadJson of its record;
// the checks that follow a record's reads cover what a type alone cannot say.
#include "chain/level_file.h"

#include <algorithm>
#include <cstdio>
#include <map>
#include <span>

#include "chain/path_set.h"
#include "chain/wave_code.h"
#include "engine/json_read.h"
#include "engine/shown_text.h"
#include "engine/templates.h"

// The unnamed parameter only picks the overload for this enum. The table is static because the
// returned span points into it and must outlive the call.
std::span<const engine::EnumName<ShooterType>> JsonEnumNames(ShooterType) {
    static constexpr engine::EnumName<ShooterType> kNames[] = {
        {"Rotate", ShooterType::Rotate},
        {"Up", ShooterType::Up},
        {"Down", ShooterType::Down},
    };
    return kNames;
}

namespace {

// 3600, 2.5: as a number is written in a level file.
std::string Shown(float value) {
    char text[32];
    std::snprintf(text, sizeof text, "%g", static_cast<double>(value));
    return text;
}

std::string Range(const char* what, int low, int high) {
    return std::string(what) + " from " + std::to_string(low) + " to " + std::to_string(high);
}

// Both ends are allowed: with low 1, a count of 0 or 501 is refused and 1 or 500 passes.
void CheckCount(engine::JsonReader& reader, const char* member, int32_t value, int low = 0) {
    const std::string expected = Range("a ball count", low, LevelFile::MAX_WAVE_BALLS);
    reader.Check(value >= low && value <= LevelFile::MAX_WAVE_BALLS, member, expected.c_str());
}

// Waits are seconds of game time; a wait beyond an hour is a slip of the keyboard, not a level.
void CheckSeconds(engine::JsonReader& reader, const char* member, float value, const char* what) {
    const std::string expected = std::string(what) + " from 0 to " + Shown(LevelFile::MAX_SECONDS) + " seconds";
    reader.Check(value >= 0.0f && value <= LevelFile::MAX_SECONDS, member, expected.c_str());
}

void CheckAtLeast(engine::JsonReader& reader, const char* member, int32_t value, int32_t low, const char* what) {
    const std::string expected = std::string(what) + " of " + std::to_string(low) + " or more";
    reader.Check(value >= low, member, expected.c_str());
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

// A level without a path has nothing to play and would never end.
void CheckPaths(engine::JsonReader& reader, const Attacks& level) {
    const std::string count = "at least 1 and at most " + std::to_string(PathSet::MAX_PATHS) + " node lists";
    // Bounding the set first keeps the loop short and the cast to int32_t below exact.
    reader.Check(!level.paths.empty() && level.paths.size() <= PathSet::MAX_PATHS, "paths", count.c_str());
    for (size_t k = 0; k < level.paths.size(); ++k) {
        // The index is counted from 0, so the second list is reported with [1]. Check is given a
        // plain member name, so faults of one element are thrown by hand with the full path.
        const std::string member = reader.PathOf("paths") + "[" + std::to_string(k) + "]";
        if (level.paths[k].empty())
            throw engine::ContentError(reader.File() + ": member '" + member +
                                       "' has value [], expected at least one node [x, y, z]");
        if (level.paths[k].size() > LevelFile::MAX_PATH_NODES)
            throw engine::ContentError(reader.File() + ": member '" + member + "' holds " +
                                       std::to_string(level.paths[k].size()) + " nodes, expected at most " +
                                       std::to_string(LevelFile::MAX_PATH_NODES));
    }
    const std::string expected = "the number of node lists in 'paths' (" + std::to_string(level.paths.size()) + ")";
    // numPaths defaults to 1, so a file with two node lists has to state 2 or it is refused.
    reader.Check(level.numPaths == static_cast<int32_t>(level.paths.size()), "numPaths", expected.c_str());
}

// A level must give the chain something to roll: with no wave, or a wave of no ball, the spawner finishes at
// once and the level would be won before it began.
void CheckWaves(engine::JsonReader& reader, const Attacks& level) {
    const std::string count = "a list of 1 to " + std::to_string(LevelFile::MAX_WAVES) + " waves";
    // Only the number of waves is tested here. That a wave holds at least one ball is settled
    // earlier, when ReadJson for Attack reads it.
    reader.Check(!level.attacks.empty() && level.attacks.size() <= LevelFile::MAX_WAVES, "attacks", count.c_str());
}

std::string LevelObjectTemplateList() {
    const std::vector<std::string_view> names = engine::Templates().LevelObjectNames();
    if (names.empty()) return "the name of a level object template (none is registered)";
    return "the name of a level object template (one of " + engine::QuotedNames(names) + ")";
}

// A template that says how many of it one level may hold (one countdown, one ice bomb, a few ruby pickups)
// refuses the first entry beyond that, naming the entry that made the count.
void CheckObjectCounts(engine::JsonReader& reader, const Attacks& level) {
    // The keys are views of the template names inside level.objects, valid because the level is
    // not changed while the map lives. The values are the entry indices seen so far, in order.
    std::map<std::string_view, std::vector<size_t>> placed;
    for (size_t i = 0; i < level.objects.size(); ++i) {
        const std::string& name = level.objects[i].templateName;
        const engine::Template* made = engine::Templates().Find(name);
        // A limit of 0 or less means the template sets none, so its entries are not counted.
        if (!made || made->mostPerLevel <= 0) continue;
        std::vector<size_t>& entries = placed[name];
        entries.push_back(i);
        // With a limit of 1 and copies at objects 2 and 5, the loop throws at 5 and says that
        // objects[2] is one. With a limit of 3 the fourth copy is named as number 4.
        if (entries.size() <= static_cast<size_t>(made->mostPerLevel)) continue;
        const std::string at = reader.PathOf("objects") + "[" + std::to_string(i) + "].template";
        const std::string earlier = made->mostPerLevel == 1 ? "objects[" + std::to_string(entries.front()) + "] is one"
                                                            : "this is number " + std::to_string(entries.size());
        throw engine::ContentError(reader.File() + ": member '" + at + "' has value " + engine::JsonExcerpt(name) +
                                   ", expected at most " + std::to_string(made->mostPerLevel) + " \"" + name +
                                   "\" in a level (" + earlier + ")");
    }
}

LevelLoad Refused(std::string message) { return LevelLoad{std::nullopt, std::move(message)}; }

// Errors are thrown, not returned: an exception from the reader or the checks leaves the
// half-filled record behind, so a LevelLoad holds either a fully checked level or, through
// Refused, a message.
LevelLoad ReadLevel(const nlohmann::json& document, const std::string& source) {
    Attacks level;
    engine::JsonReader reader(source, document);
    ReadJson(reader, level);
    return LevelLoad{std::move(level), {}};
}

}  // namespace

// All members are read before RejectUnknownMembers, since a member counts as known by having been
// read; a new member must be added above that call. The range checks come last.
void ReadJson(engine::JsonReader& reader, ItemConfig& config) {
    reader.Read("maxItems", config.maxItems);
    reader.Read("randomCoef", config.randomCoef);
    reader.Read("minExplodeBalls", config.minExplodeBalls);
    reader.Read("gapTime", config.gapTime);
    reader.Read("items", config.items);
    reader.RejectUnknownMembers();

    CheckAtLeast(reader, "maxItems", config.maxItems, 0, "a number of items");
    reader.Check(config.randomCoef >= 0.0f, "randomCoef", "a weight of 0 or more");
    CheckAtLeast(reader, "minExplodeBalls", config.minExplodeBalls, 0, "a ball count");
    CheckSeconds(reader, "gapTime", config.gapTime, "a wait");
    // An empty list is accepted because ItemNames then supplies the default six. Any other length
    // would not fit the drop indices, which run from 0 to 5.
    reader.Check(config.items.empty() || config.items.size() == ItemConfig::ITEM_COUNT, "items",
                 "a list of the 6 drop templates");
    // Names are tested one by one against the nine allowed templates. Repeats pass, so a level may
    // give several indices the same item.
    for (const std::string& name : config.items) {
        const bool known = std::find(ItemConfig::ITEM_TEMPLATES.begin(), ItemConfig::ITEM_TEMPLATES.end(), name) !=
                           ItemConfig::ITEM_TEMPLATES.end();
        const std::string expected = "the names of 6 item templates (" +
                                     engine::QuotedNames({ItemConfig::ITEM_TEMPLATES.begin(), ItemConfig::ITEM_TEMPLATES.end()}) +
                                     "), and \"" + engine::ShownText(name) + "\" is none";
        reader.Check(known, "items", expected.c_str());
    }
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

    // A listed wave ignores the random-wave counts, but a wrong one is still a mistake worth naming.
    const int fewest = attack.IsRandom() ? 1 : 0;
    // ballFrom and ballTo default to 0, so a random wave has to give both, with at least 1 each.
    CheckCount(reader, "ballFrom", attack.ballFrom, fewest);
    CheckCount(reader, "ballTo", attack.ballTo, fewest);
    CheckCount(reader, "numHidden", attack.numHidden);
    CheckCount(reader, "numBlack", attack.numBlack);
    CheckCount(reader, "numGhost", attack.numGhost);
    CheckCount(reader, "numStone", attack.numStone);
    CheckSeconds(reader, "delay", attack.delay, "a delay");
    const std::string notAbove = "at most 'ballTo' (" + std::to_string(attack.ballTo) + ")";
    // Equal bounds pass; ballFrom 30 with ballTo 20 is refused, in a listed wave too.
    reader.Check(attack.ballFrom <= attack.ballTo, "ballFrom", notAbove.c_str());
    if (!attack.IsRandom()) {
        // Only the number of codes is tested, not what they mean. A non-empty text that splits
        // into no code is refused here, as it does not count as a random wave either.
        const size_t codes = WaveCode::Split(attack.listBalls).size();
        const std::string expected = "1 to " + std::to_string(LevelFile::MAX_WAVE_BALLS) +
                                     " ball codes separated by spaces (leave it out for a random wave)";
        reader.Check(codes >= 1 && codes <= LevelFile::MAX_WAVE_BALLS, "listBalls", expected.c_str());
    }
}

void ReadJson(engine::JsonReader& reader, LevelObject& object) {
    // The template name comes first because it decides which reader takes the remaining members.
    reader.Require("template", object.templateName);
    const engine::Template* made = engine::Templates().Find(object.templateName);
    const bool placeable = made && made->IsLevelObject();
    // made may be null here, and the code below uses it untested, so this call has to throw. The
    // name list is built only on failure.
    if (!placeable) reader.Check(false, "template", LevelObjectTemplateList().c_str());
    reader.Require("at", object.at);
    // No unknown-member check is made at this level: only the template's own reader knows which
    // further members belong to it.
    object.fields = made->readFields(reader);
}

// Nested records are checked by their own ReadJson while they are read, so a fault inside a wave
// or an object is reported before those of the level as a whole.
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
    // Tested only when present: the default empty name means no backdrop and is not among the
    // styles, so it would fail. An empty string written in the file is refused.
    if (reader.Has("quad")) reader.Check(IsQuadStyle(level.quad), "quad", QuadStyleList().c_str());
    CheckPaths(reader, level);
    CheckWaves(reader, level);
    // A chain at rest or rolling backwards never reaches the hole, and the level would never end.
    const std::string speed = "a speed above 0 and at most " + Shown(LevelFile::MAX_SPEED) +
                              " (world units per second)";
    reader.Check(level.speed > 0.0f && level.speed <= LevelFile::MAX_SPEED, "speed", speed.c_str());
    CheckAtLeast(reader, "maxSameBalls", level.maxSameBalls, 1, "a run of balls");
    CheckAtLeast(reader, "sameBallCoef", level.sameBallCoef, 0, "a weight");
    // The stars are measured against the score target: a target of 0 or less gives none on a win.
    CheckAtLeast(reader, "score", level.score, 1, "a score target");
    CheckAtLeast(reader, "pointShield", level.pointShield, 0, "a number of points");
    const std::string shields = Range("a number of shields", 0, LevelFile::MAX_SHIELDS);
    reader.Check(level.SoLuongKhien >= 0 && level.SoLuongKhien <= LevelFile::MAX_SHIELDS, "SoLuongKhien",
                 shields.c_str());
    CheckSeconds(reader, "time_min", level.time_min, "a wait");
    CheckSeconds(reader, "time_max", level.time_max, "a wait");
    const std::string notBelow = "at least 'time_min' (" + Shown(level.time_min) + ")";
    // time_max defaults to 0, so a level that sets time_min to 5 must set time_max as well, to 5
    // or more.
    reader.Check(level.time_max >= level.time_min, "time_max", notBelow.c_str());
    const std::string objects = "at most " + std::to_string(LevelFile::MAX_OBJECTS) + " scene objects";
    reader.Check(level.objects.size() <= LevelFile::MAX_OBJECTS, "objects", objects.c_str());
    CheckObjectCounts(reader, level);
}

// The number is written without padding or a range test: 7 gives Level_7.
std::string LevelFile::RecordName(int level) { return "Level_" + std::to_string(level); }

std::filesystem::path LevelFile::PathFor(const std::filesystem::path& levelsFolder, int level) {
    return levelsFolder / (RecordName(level) + ".json");
}

// Failures to read, parse or check the file that throw a std::exception end here as a refused
// result, so the caller tests it instead of catching.
LevelLoad LevelFile::Load(const std::filesystem::path& file) {
    try {
        return ReadLevel(engine::ReadJsonFile(file), engine::ShownFileName(file.string()));
    } catch (const engine::ContentError& error) {
        return Refused(error.what());
    } catch (const std::exception& error) {
        // Other exceptions need not name the file, so its name is put in front; a ContentError is
        // passed on as it stands.
        return Refused(engine::ShownFileName(file.string()) + ": " + error.what());
    }
}

LevelLoad LevelFile::Parse(std::string_view text, const std::string& source) {
    try {
        // source goes to both the parser and the reader, so syntax errors and bad members can be
        // reported under the same name.
        return ReadLevel(engine::ParseJsonText(text, source), source);
    } catch (const engine::ContentError& error) {
        return Refused(error.what());
    } catch (const std::exception& error) {
        return Refused(source + ": " + error.what());
    }
}
