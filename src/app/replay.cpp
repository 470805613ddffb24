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
#include "engine/engine.h"
#include "engine/json_read.h"
#include "engine/shown_text.h"

namespace app {
namespace {

using nlohmann::json;

// Later than any run can last (the longest is capped at a few minutes); keeps the step count in range.
constexpr double kNeverSeconds = 1e9;
// Measured in steps, not seconds: 0.01666667 s is about 1.0000002 steps, which the tolerance
// brings back to step 1 where plain rounding up would give 2.
constexpr double kStepTolerance = 1e-6;  // a time written as k/60 to a few decimals still lands on step k
constexpr int kBoosterIds = 5;            // the footer's buttons, booster ids 0 to 4
constexpr double kMostNotches = 100;           // a wheel turned further within one step is no mouse
constexpr int64_t kMostFrames = 100'000'000;   // as --frames
constexpr const char* kActions = "press, release, tap, booster, key, hover, leave, wheel";

// Turns a booster id into the name a tap looks for, so id 2 becomes "booster-2".
std::string BoosterTapName(int id) { return "booster-" + std::to_string(id); }

std::string Seconds(double t) {
    char buf[32];
    std::snprintf(buf, sizeof buf, "%.4f s", t);
    return buf;
}

// Reads one file. The finger's state builds up from entry to entry, so a reader serves a single
// Read() call and entries must be checked in file order.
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
            // Rethrown as the replay's own error type, so that callers handle one kind of failure
            // for syntax and content alike.
            throw ReplayError(e.what());
        }
        if (!doc.is_object()) Fail("expected an object {\"input\": [...], \"dump\": [...]}, got " + Shown(doc));
        // Checked before anything is read, so a misspelt member such as "inputs" is an error and
        // not a replay that quietly does nothing.
        for (const auto& [member, value] : doc.items())
            if (!IsTopMember(member))
                Fail("unknown member '" + engine::ShownText(member) + "' (a replay has \"input\" and \"dump\", and a "
                     "recorded game \"seed\", \"screen\", \"level\", \"tutorial\" and \"frames\")");
        Replay replay;
        replay.source = source_;
        ReadRun(doc, replay);
        if (doc.contains("input")) ReadInput(doc["input"], replay);
        if (doc.contains("dump")) ReadDumps(doc["dump"], replay);
        // A replay that asks for no dump, by leaving the list out or empty, still gets one at the
        // end.
        if (replay.dumpTimes.empty() && !replay.dumpAtEnd) replay.dumpAtEnd = true;
        return replay;
    }

private:
    static bool IsTopMember(const std::string& m) {
        return m == "input" || m == "dump" || m == "seed" || m == "screen" || m == "level" || m == "tutorial" ||
               m == "frames";
    }

    // The members a recording writes about its run. The screen comes first: the points of the input are
    // checked against what it shows.
    void ReadRun(const json& doc, Replay& replay) {
        if (doc.contains("seed")) {
            const json& v = doc["seed"];
            // The unsigned test comes first because seeds above INT64_MAX are valid, yet would
            // turn negative in get<int64_t>(): 18446744073709551615 would read as -1.
            if (!v.is_number_unsigned() && !(v.is_number_integer() && v.get<int64_t>() >= 0))
                Fail("'seed' must be a whole number from 0 to 18446744073709551615, got " + Shown(v));
            replay.seed = v.get<uint64_t>();
        }
        if (doc.contains("screen")) {
            const json& v = doc["screen"];
            // Demands whole numbers, so 720.0 is refused. A number too big for int64_t turns
            // negative in the conversion and fails the lower bound.
            const auto side = [](const json& s) {
                return s.is_number_integer() && s.get<int64_t>() >= 90 && s.get<int64_t>() <= 8192;
            };
            if (!v.is_array() || v.size() != 2 || !side(v[0]) || !side(v[1]))
                Fail("'screen' must be [width, height] in pixels, each from 90 to 8192, got " + Shown(v));
            replay.screenWidth = v[0].get<int>();
            replay.screenHeight = v[1].get<int>();
            // Replaces the design canvas as the area in which points are accepted. Both sides have
            // been checked by now, so the optionals can be read.
            screen_ = engine::VisibleWorld(engine::Camera{{0, 0}, engine::Engine::DesignHalfHeight(
                                                                      *replay.screenWidth, *replay.screenHeight)},
                                           *replay.screenWidth, *replay.screenHeight);
        }
        if (doc.contains("level")) {
            const json& v = doc["level"];
            // The upper bound keeps the get<int>() below exact.
            if (!v.is_number_integer() || v.get<int64_t>() < 1 || v.get<int64_t>() > INT32_MAX)
                Fail("'level' must be a level number, 1 or more, got " + Shown(v));
            replay.level = v.get<int>();
        }
        if (doc.contains("frames")) {
            const json& v = doc["frames"];
            if (!v.is_number_integer() || v.get<int64_t>() < 1 || v.get<int64_t>() > kMostFrames)
                Fail("'frames' must be the steps the game ran, 1 to " + std::to_string(kMostFrames) + ", got " + Shown(v));
            replay.frames = v.get<int64_t>();
        }
        if (doc.contains("tutorial")) {
            if (!doc["tutorial"].is_boolean()) Fail("'tutorial' must be true or false, got " + Shown(doc["tutorial"]));
            replay.tutorial = doc["tutorial"].get<bool>();
        }
    }

    // Being noreturn, it lets the code after a failed check rely on the value being good.
    [[noreturn]] void Fail(const std::string& what) const { throw ReplayError(source_ + ": " + what); }
    [[noreturn]] void Fail(const std::string& where, const std::string& what) const { Fail(where + ": " + what); }

    static std::string Shown(const json& value) { return engine::JsonExcerpt(value); }
    static std::string Entry(size_t i) { return "input[" + std::to_string(i) + "]"; }

    // `where` is the place to name in the message, so input entries and dumps can share this
    // check.
    double ReadTime(const json& value, const std::string& where) const {
        if (!value.is_number())
            Fail(where, "expected a time in seconds (a number of 0 or more), got " + Shown(value));
        const double t = value.get<double>();
        // Written as a negated comparison so that a value which is not a number would fail as
        // well. At the upper limit of 1e9 s the step number is about 6e10, too big for 32 bits but
        // well within int64_t.
        if (!(t >= 0.0) || t > kNeverSeconds)
            Fail(where, "expected a time in seconds from 0 to " + std::to_string(static_cast<long long>(kNeverSeconds)) +
                            ", got " + Shown(value));
        return t;
    }

    void ReadInput(const json& list, Replay& replay) {
        if (!list.is_array()) Fail("'input' must be a list of entries, got " + Shown(list));
        for (size_t i = 0; i < list.size(); ++i) {
            ReplayInput input = ReadEntry(list[i], i);
            // Equal times are allowed, and such entries are played in file order. Each earlier
            // entry was stored before this one is read, so list[i - 1] is the entry that back()
            // came from.
            if (!replay.input.empty() && input.at < replay.input.back().at)
                Fail(Entry(i), "'at' " + Shown(list[i]["at"]) + " is before the " + Shown(list[i - 1]["at"]) +
                                   " of " + Entry(i - 1) + "; entries go in time order");
            // Called exactly once per entry and in time order, because it updates the finger's
            // state as well as checking it.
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
        // Counts the members besides "at". If there are several, the last one visited sets
        // `input`, but the test after the loop then refuses the entry, so a mixed result does not
        // get out.
        int actions = 0;
        for (const auto& [member, value] : e.items()) {
            if (member == "at") continue;
            ++actions;
            if (member == "press" || member == "hover") {
                input.kind = member == "press" ? ReplayInput::Kind::Press : ReplayInput::Kind::Hover;
                input.point = ReadPoint(member, value, where);
            } else if (member == "leave") {
                // Compared as JSON values, so 1 or "true" is not accepted for true.
                if (value != json(true)) Fail(where, "'leave' must be true, got " + Shown(value));
                input.kind = ReplayInput::Kind::Leave;
            } else if (member == "wheel") {
                // Zero is refused because such an entry would do nothing.
                if (!value.is_number() || !(std::fabs(value.get<double>()) <= kMostNotches) || value.get<double>() == 0)
                    Fail(where, "'wheel' is the notches turned, a number from -100 to 100 other than 0, got " +
                                    Shown(value));
                input.kind = ReplayInput::Kind::Wheel;
                input.notches = value.get<float>();
            } else if (member == "release") {
                if (value != json(true)) Fail(where, "'release' must be true, got " + Shown(value));
                input.kind = ReplayInput::Kind::Release;
            } else if (member == "tap") {
                // The type is tested first, since get_ref() on anything but a string would throw
                // the JSON library's own error.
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
                Fail(where, "unknown member '" + engine::ShownText(member) + "' (an entry has 'at' and one of " +
                                kActions + ")");
            }
        }
        // {"at": 1} has 0 actions, and {"at": 1, "press": [0, 2], "release": true} has 2; both are
        // refused.
        if (actions != 1)
            Fail(where, std::string("expected exactly one of ") + kActions + " besides 'at', got " + Shown(e));
        return input;
    }

    glm::vec2 ReadPoint(const std::string& member, const json& value, const std::string& where) const {
        const bool ok = value.is_array() && value.size() == 2 && value[0].is_number() && value[1].is_number();
        if (!ok) Fail(where, "'" + member + "' must be [x, y], two numbers in world units, got " + Shown(value));
        // A finger is on the screen: the design canvas is 7.2 x 12.8 world units around the origin, and a
        // recorded game's screen may show more of the world beside or above and below it.
        const double x = value[0].get<double>(), y = value[1].get<double>();
        // Compared as doubles before the conversion to float. On the design canvas [4, 0] is
        // refused, as x ends near 3.6 there, but a wider recorded screen can include it.
        const bool inside = x >= screen_.min.x && x <= screen_.max.x && y >= screen_.min.y && y <= screen_.max.y;
        if (!inside)
            Fail(where, "'" + member + "' " + Shown(value) + " is off the screen (x from " + Bound(screen_.min.x) +
                            " to " + Bound(screen_.max.x) + ", y from " + Bound(screen_.min.y) + " to " +
                            Bound(screen_.max.y) + ")");
        return {static_cast<float>(x), static_cast<float>(y)};
    }

    // %g drops trailing zeros, so a bound appears as 3.6 and not as 3.600000.
    static std::string Bound(float v) {
        char buf[32];
        std::snprintf(buf, sizeof buf, "%g", static_cast<double>(v));
        return buf;
    }

    // The finger as the game will see it, step by step.
    void CheckFinger(const ReplayInput& input) {
        using Kind = ReplayInput::Kind;
        // These kinds do not move or lift the finger, so they may come at any time, even in the
        // middle of a tap.
        if (input.kind == Kind::Key || input.kind == Kind::Leave || input.kind == Kind::Wheel) return;
        // Uses the same rounding as the player, so two entries count as simultaneous here exactly
        // when they would be played in the same step.
        const int64_t step = StepAt(input.at);
        const std::string where = Entry(input.entry);
        // A tap holds two steps, one down and one up. A tap at 1 s falls on step 60 and sets
        // tapEndStep_ to 61, so the next finger entry may come at step 62 at the earliest.
        if (tapEntry_ && step <= tapEndStep_)
            Fail(where, "comes while the tap of " + Entry(*tapEntry_) + " is still going on (it holds the steps at " +
                            Seconds(StepTime(tapEndStep_ - 1)) + " and " + Seconds(StepTime(tapEndStep_)) +
                            "); put it after " + Seconds(StepTime(tapEndStep_)));
        switch (input.kind) {
            case ReplayInput::Kind::Hover:
                if (down_) Fail(where, "hovers while the finger of " + Entry(downEntry_) + " is down; release it first");
                break;
            case ReplayInput::Kind::Press:
                // Times that differ can still share a step: a release at 2.001 s and a press at
                // 2.01 s both round up to step 121 and are refused. A press while the finger is
                // down needs no such gap, since no lift has to be seen.
                if (!down_ && releaseEntry_ && releaseStep_ == step)
                    Fail(where, "presses in the same step (" + Seconds(StepTime(step)) + ") as the release of " +
                                    Entry(*releaseEntry_) + ", so the game would never see the finger lift; put it "
                                    "at least one step (1/60 s) later");
                // A press during a press keeps the finger down at a new point, so messages go on
                // naming the entry that first put it down.
                if (!down_) downEntry_ = input.entry;
                down_ = true;
                break;
            case ReplayInput::Kind::Release:
                // A release with no finger down is accepted but not remembered as a lift, so it
                // does not block a press in the same step.
                if (down_) {
                    releaseEntry_ = input.entry;
                    releaseStep_ = step;
                }
                down_ = false;
                break;
            case ReplayInput::Kind::Tap:
                if (down_)
                    Fail(where, "taps while the finger of " + Entry(downEntry_) + " is still down; release it first");
                // down_ stays false, because a tap lifts its own finger; the tap's end step guards
                // the time until then.
                tapEntry_ = input.entry;
                tapEndStep_ = step + 1;
                break;
            // Already returned above; listed so that the switch names each kind.
            case ReplayInput::Kind::Key:
            case ReplayInput::Kind::Leave:
            case ReplayInput::Kind::Wheel:
                break;
        }
    }

    void ReadDumps(const json& list, Replay& replay) {
        if (!list.is_array()) Fail("'dump' must be a list of times and \"end\", got " + Shown(list));
        for (size_t i = 0; i < list.size(); ++i) {
            const std::string where = "dump[" + std::to_string(i) + "]";
            // "end" sets a flag and adds no time: [1.5, 2, "end"] gives the times 1.5 and 2 plus a
            // dump at the end.
            if (list[i] == json("end")) {
                if (i + 1 != list.size()) Fail(where, "\"end\" must be the last dump");
                replay.dumpAtEnd = true;
                continue;
            }
            const double t = ReadTime(list[i], where);
            // Equal times pass, so the list is in rising order but may hold repeats.
            if (!replay.dumpTimes.empty() && t < replay.dumpTimes.back())
                Fail(where, Shown(list[i]) + " is before the dump before it; dumps go in time order");
            replay.dumpTimes.push_back(t);
        }
    }

    std::string source_;
    // The design canvas, in force unless the file has a "screen" member.
    engine::WorldRect screen_{{-engine::kWorldHalfWidth, -engine::kWorldHalfHeight},
                              {engine::kWorldHalfWidth, engine::kWorldHalfHeight}};
    // Whether the finger is down after the entries checked so far.
    bool down_ = false;
    size_t downEntry_ = 0;
    // Empty until the first real release; releaseStep_ means something only once this is set.
    std::optional<size_t> releaseEntry_;
    int64_t releaseStep_ = 0;
    std::optional<size_t> tapEntry_;
    // The step in which the latest tap lifts, which still belongs to the tap. Valid only when
    // tapEntry_ is set.
    int64_t tapEndStep_ = 0;
};

}  // namespace

// The counterpart of StepAt(): step 60 is at 1 s, and 1 s falls on step 60.
double StepTime(int64_t step) { return static_cast<double>(step) * engine::kFixedStep; }

// Gives the first step at or after the time: 1.5 s is step 90, and 1.501 s, at 90.06 steps, is
// step 91.
int64_t StepAt(double seconds) {
    // Clamped before the cast, since converting a double outside int64_t's range is undefined.
    const double clamped = std::min(std::max(seconds, 0.0), kNeverSeconds);
    const auto step = static_cast<int64_t>(std::ceil(clamped / engine::kFixedStep - kStepTolerance));
    // Steps count from 1, so an entry at time 0 is played in the first step and not missed.
    return std::max<int64_t>(step, 1);
}

// A new reader for each text, so no finger state is carried from one replay to the next.
Replay Replay::Parse(std::string_view text, const std::string& source) { return ReplayReader(source).Read(text); }

Replay Replay::Load(const std::filesystem::path& file) {
    // Bounded like every content file: a regular file under the cap, nesting checked before parsing.
    return Parse(engine::ReadJsonText<ReplayError>(file), engine::ShownFileName(file.string()));
}

// Both callbacks may be empty: without `find` each tap is refused, and without `list` the refusal
// says that no button can be tapped.
ReplayPlayer::ReplayPlayer(const Replay& replay, TapFinder find, TapLister list)
    : replay_(replay), find_(std::move(find)), list_(std::move(list)) {}

// Call it once per step with rising step numbers and the same `raw`. Only changes are written, so
// a pressed finger stays down in later steps because `raw` still says so.
void ReplayPlayer::Prepare(int64_t step, engine::RawInput& raw) {
    // Lifts the finger of the previous step's tap before this step's entries are applied. A tap
    // played at step 60 is thus down in step 60 and up in step 61, the two steps the reader
    // reserved for it.
    if (releaseTap_) {
        raw.pointerDown = false;
        releaseTap_ = false;
    }
    // Plays all entries that are due, in file order, including those of steps that were skipped.
    // next_ moves on only after an entry was applied, so it still points at an entry whose tap was
    // refused.
    for (; next_ < replay_.input.size() && StepAt(replay_.input[next_].at) <= step; ++next_)
        Apply(replay_.input[next_], raw);
}

void ReplayPlayer::Apply(const ReplayInput& input, engine::RawInput& raw) {
    switch (input.kind) {
        case ReplayInput::Kind::Press:
            raw.pointerDown = true;
            raw.pointerWorld = input.point;
            // Counted besides the down state: a press and a release in one step leave pointerDown
            // false, and only the count shows that there was a press.
            ++raw.pointerPresses;
            return;
        case ReplayInput::Kind::Release:
            raw.pointerDown = false;
            return;
        case ReplayInput::Kind::Tap: {
            // The name is looked up when the tap is played and not when the file is read, because
            // what can be tapped depends on the scene at that moment.
            const std::optional<glm::vec2> at = find_ ? find_(input.name) : std::nullopt;
            // RefuseTap() throws on every path, so the point can be read below.
            if (!at) RefuseTap(input);
            raw.pointerDown = true;
            raw.pointerWorld = *at;
            ++raw.pointerPresses;
            // The release is left to the next Prepare() call, so that the game runs one step with
            // the finger down.
            releaseTap_ = true;
            return;
        }
        case ReplayInput::Kind::Key:
            ++raw.backPresses;
            return;
        // Moves the pointer without touching pointerDown or the press count.
        case ReplayInput::Kind::Hover:
            raw.mouseOver = true;
            raw.pointerWorld = input.point;
            return;
        case ReplayInput::Kind::Leave:
            raw.mouseOver = false;
            return;
        case ReplayInput::Kind::Wheel:
            // Added up, so turns of 2 and -1 in one step change the total by 1.
            raw.wheelNotches += input.notches;
            return;
    }
}

// Builds a message that lists what could have been tapped, since the usual cause is a wrong name
// or a wrong time. It does not return.
void ReplayPlayer::RefuseTap(const ReplayInput& input) const {
    std::string why = "tap \"" + engine::ShownText(input.name) + "\" at " + Seconds(input.at) + ", but ";
    if (input.name == kCannonTap) {
        why += "the scene has no cannon at that time";
    } else {
        why += "no button \"" + engine::ShownText(input.name) + "\" can be tapped at that time (";
        const std::vector<std::string> names = list_ ? list_() : std::vector<std::string>{};
        if (names.empty()) why += "none can";
        // The first name brings the introduction and later ones a comma, giving for two names:
        // buttons that can: "a", "b".
        for (size_t i = 0; i < names.size(); ++i) why += (i ? ", \"" : "buttons that can: \"") + names[i] + "\"";
        why += ")";
    }
    // Has the same form as the reader's errors, with the entry's index counted from 0, so the
    // entry can be found in the file.
    throw ReplayError(replay_.source + ": input[" + std::to_string(input.entry) + "]: " + why);
}

}  // namespace app
