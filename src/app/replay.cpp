// Reading and checking replay files, and playing their input step by step. The checks go beyond the JSON
// shape: input the game could never see as written (a release and a new press in one step, a tap while the
// finger is down) is refused rather than silently played as something else.
#include "app/replay.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <nlohmann/json.hpp>

#include "app/screen.h"
#include "engine/clock.h"
#include "engine/draw_list.h"
#include "engine/json_read.h"
#include "engine/shown_text.h"

namespace app {
namespace {

using nlohmann::json;

// Later than any run can last (the longest is capped at a few minutes); keeps the step count in range.
constexpr double kNeverSeconds = 1e9;
constexpr double kStepTolerance = 1e-6;  // a time written as k/60 to a few decimals still lands on step k
constexpr int kBoosterIds = 5;            // the footer's buttons, booster ids 0 to 4

std::string BoosterTapName(int id) { return "booster-" + std::to_string(id); }

std::string Seconds(double t) {
    char buf[32];
    std::snprintf(buf, sizeof buf, "%.4f s", t);
    return buf;
}

class ReplayReader {
public:
    explicit ReplayReader(std::string source) : source_(std::move(source)) {}

    Replay Read(std::string_view text) {
        json doc;
        try {
            // The content files' parser: a syntax error with its line and column, and a number too big for any
            // type (1e400) named by its entry and member, as a level's is.
            doc = engine::ParseJsonText(text, source_);
        } catch (const engine::ContentError& e) {
            throw ReplayError(e.what());
        }
        if (!doc.is_object()) Fail("expected an object {\"input\": [...], \"dump\": [...]}, got " + Shown(doc));
        for (const auto& [member, value] : doc.items())
            if (member != "input" && member != "dump")
                Fail("unknown member '" + engine::ShownText(member) + "' (a replay has \"input\" and \"dump\")");
        Replay replay;
        replay.source = source_;
        if (doc.contains("input")) ReadInput(doc["input"], replay);
        if (doc.contains("dump")) ReadDumps(doc["dump"], replay);
        if (replay.dumpTimes.empty() && !replay.dumpAtEnd) replay.dumpAtEnd = true;
        return replay;
    }

private:
    [[noreturn]] void Fail(const std::string& what) const { throw ReplayError(source_ + ": " + what); }
    [[noreturn]] void Fail(const std::string& where, const std::string& what) const { Fail(where + ": " + what); }

    static std::string Shown(const json& value) { return engine::JsonExcerpt(value); }
    static std::string Entry(size_t i) { return "input[" + std::to_string(i) + "]"; }

    double ReadTime(const json& value, const std::string& where) const {
        if (!value.is_number())
            Fail(where, "expected a time in seconds (a number of 0 or more), got " + Shown(value));
        const double t = value.get<double>();
        if (!(t >= 0.0) || t > kNeverSeconds)
            Fail(where, "expected a time in seconds from 0 to " + std::to_string(static_cast<long long>(kNeverSeconds)) +
                            ", got " + Shown(value));
        return t;
    }

    void ReadInput(const json& list, Replay& replay) {
        if (!list.is_array()) Fail("'input' must be a list of entries, got " + Shown(list));
        for (size_t i = 0; i < list.size(); ++i) {
            ReplayInput input = ReadEntry(list[i], i);
            if (!replay.input.empty() && input.at < replay.input.back().at)
                Fail(Entry(i), "'at' " + Shown(list[i]["at"]) + " is before the " + Shown(list[i - 1]["at"]) +
                                   " of " + Entry(i - 1) + "; entries go in time order");
            CheckFinger(input);
            replay.input.push_back(std::move(input));
        }
    }

    ReplayInput ReadEntry(const json& e, size_t i) const {
        const std::string where = Entry(i);
        if (!e.is_object()) Fail(where, "expected an object such as {\"at\": 1.5, \"press\": [0, 2]}, got " + Shown(e));
        if (!e.contains("at")) Fail(where, "missing 'at' (the time in seconds)");
        ReplayInput input;
        input.entry = i;
        input.at = ReadTime(e["at"], where + ": 'at'");
        int actions = 0;
        for (const auto& [member, value] : e.items()) {
            if (member == "at") continue;
            ++actions;
            if (member == "press") {
                input.kind = ReplayInput::Kind::Press;
                input.point = ReadPoint(value, where);
            } else if (member == "release") {
                if (value != json(true)) Fail(where, "'release' must be true, got " + Shown(value));
                input.kind = ReplayInput::Kind::Release;
            } else if (member == "tap") {
                if (!value.is_string() || value.get_ref<const std::string&>().empty())
                    Fail(where, "'tap' names what is tapped: \"cannon\" or a button's tap name, got " + Shown(value));
                input.kind = ReplayInput::Kind::Tap;
                input.name = value.get<std::string>();
            } else if (member == "booster") {
                // A press on the footer button of that booster: a tap on its name, refused the same way.
                if (!value.is_number_integer() || value.get<int64_t>() < 0 || value.get<int64_t>() >= kBoosterIds)
                    Fail(where, "'booster' is a booster id, a whole number from 0 to " + std::to_string(kBoosterIds - 1) +
                                    ", got " + Shown(value));
                input.kind = ReplayInput::Kind::Tap;
                input.name = BoosterTapName(value.get<int>());
            } else if (member == "key") {
                if (value != json(std::string(ReplayInput::KEY_BACK))) Fail(where, "'key' names a key: \"back\", got " + Shown(value));
                input.kind = ReplayInput::Kind::Key;
                input.name = value.get<std::string>();
            } else {
                Fail(where, "unknown member '" + engine::ShownText(member) +
                                "' (an entry has 'at' and one of press, release, tap, booster, key)");
            }
        }
        if (actions != 1)
            Fail(where, "expected exactly one of press, release, tap, booster, key besides 'at', got " + Shown(e));
        return input;
    }

    glm::vec2 ReadPoint(const json& value, const std::string& where) const {
        const bool ok = value.is_array() && value.size() == 2 && value[0].is_number() && value[1].is_number();
        if (!ok) Fail(where, "'press' must be [x, y], two numbers in world units, got " + Shown(value));
        // A finger is on the screen: the design canvas is 7.2 x 12.8 world units around the origin.
        const double x = value[0].get<double>(), y = value[1].get<double>();
        if (!(std::fabs(x) <= engine::kWorldHalfWidth) || !(std::fabs(y) <= engine::kWorldHalfHeight))
            Fail(where, "'press' " + Shown(value) + " is off the screen (x from -3.6 to 3.6, y from -6.4 to 6.4)");
        return {static_cast<float>(x), static_cast<float>(y)};
    }

    // The finger as the game will see it, step by step.
    void CheckFinger(const ReplayInput& input) {
        if (input.kind == ReplayInput::Kind::Key) return;
        const int64_t step = StepAt(input.at);
        const std::string where = Entry(input.entry);
        if (tapEntry_ && step <= tapEndStep_)
            Fail(where, "comes while the tap of " + Entry(*tapEntry_) + " is still going on (it holds the steps at " +
                            Seconds(StepTime(tapEndStep_ - 1)) + " and " + Seconds(StepTime(tapEndStep_)) +
                            "); put it after " + Seconds(StepTime(tapEndStep_)));
        switch (input.kind) {
            case ReplayInput::Kind::Press:
                if (!down_ && releaseEntry_ && releaseStep_ == step)
                    Fail(where, "presses in the same step (" + Seconds(StepTime(step)) + ") as the release of " +
                                    Entry(*releaseEntry_) + ", so the game would never see the finger lift; put it "
                                    "at least one step (1/60 s) later");
                if (!down_) downEntry_ = input.entry;
                down_ = true;
                break;
            case ReplayInput::Kind::Release:
                if (down_) {
                    releaseEntry_ = input.entry;
                    releaseStep_ = step;
                }
                down_ = false;
                break;
            case ReplayInput::Kind::Tap:
                if (down_)
                    Fail(where, "taps while the finger of " + Entry(downEntry_) + " is still down; release it first");
                tapEntry_ = input.entry;
                tapEndStep_ = step + 1;
                break;
            case ReplayInput::Kind::Key:
                break;
        }
    }

    void ReadDumps(const json& list, Replay& replay) {
        if (!list.is_array()) Fail("'dump' must be a list of times and \"end\", got " + Shown(list));
        for (size_t i = 0; i < list.size(); ++i) {
            const std::string where = "dump[" + std::to_string(i) + "]";
            if (list[i] == json("end")) {
                if (i + 1 != list.size()) Fail(where, "\"end\" must be the last dump");
                replay.dumpAtEnd = true;
                continue;
            }
            const double t = ReadTime(list[i], where);
            if (!replay.dumpTimes.empty() && t < replay.dumpTimes.back())
                Fail(where, Shown(list[i]) + " is before the dump before it; dumps go in time order");
            replay.dumpTimes.push_back(t);
        }
    }

    std::string source_;
    bool down_ = false;
    size_t downEntry_ = 0;
    std::optional<size_t> releaseEntry_;
    int64_t releaseStep_ = 0;
    std::optional<size_t> tapEntry_;
    int64_t tapEndStep_ = 0;
};

}  // namespace

double StepTime(int64_t step) { return static_cast<double>(step) * engine::kFixedStep; }

int64_t StepAt(double seconds) {
    const double clamped = std::min(std::max(seconds, 0.0), kNeverSeconds);
    const auto step = static_cast<int64_t>(std::ceil(clamped / engine::kFixedStep - kStepTolerance));
    return std::max<int64_t>(step, 1);
}

Replay Replay::Parse(std::string_view text, const std::string& source) { return ReplayReader(source).Read(text); }

Replay Replay::Load(const std::filesystem::path& file) {
    // Bounded like every content file: a regular file under the cap, nesting checked before parsing.
    return Parse(engine::ReadJsonText<ReplayError>(file), engine::ShownFileName(file.string()));
}

ReplayPlayer::ReplayPlayer(const Replay& replay, TapFinder find, TapLister list)
    : replay_(replay), find_(std::move(find)), list_(std::move(list)) {}

void ReplayPlayer::Prepare(int64_t step, engine::RawInput& raw) {
    if (releaseTap_) {
        raw.pointerDown = false;
        releaseTap_ = false;
    }
    for (; next_ < replay_.input.size() && StepAt(replay_.input[next_].at) <= step; ++next_)
        Apply(replay_.input[next_], raw);
}

void ReplayPlayer::Apply(const ReplayInput& input, engine::RawInput& raw) {
    switch (input.kind) {
        case ReplayInput::Kind::Press:
            raw.pointerDown = true;
            raw.pointerWorld = input.point;
            ++raw.pointerPresses;
            return;
        case ReplayInput::Kind::Release:
            raw.pointerDown = false;
            return;
        case ReplayInput::Kind::Tap: {
            const std::optional<glm::vec2> at = find_ ? find_(input.name) : std::nullopt;
            if (!at) RefuseTap(input);
            raw.pointerDown = true;
            raw.pointerWorld = *at;
            ++raw.pointerPresses;
            releaseTap_ = true;
            return;
        }
        case ReplayInput::Kind::Key:
            ++raw.backPresses;
            return;
    }
}

void ReplayPlayer::RefuseTap(const ReplayInput& input) const {
    std::string why = "tap \"" + engine::ShownText(input.name) + "\" at " + Seconds(input.at) + ", but ";
    if (input.name == kCannonTap) {
        why += "the scene has no cannon at that time";
    } else {
        why += "no button \"" + engine::ShownText(input.name) + "\" can be tapped at that time (";
        const std::vector<std::string> names = list_ ? list_() : std::vector<std::string>{};
        if (names.empty()) why += "none can";
        for (size_t i = 0; i < names.size(); ++i) why += (i ? ", \"" : "buttons that can: \"") + names[i] + "\"";
        why += ")";
    }
    throw ReplayError(replay_.source + ": input[" + std::to_string(input.entry) + "]: " + why);
}

}  // namespace app
