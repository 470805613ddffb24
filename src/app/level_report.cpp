// The preview is the real game scene a few seconds in (the first wave rolling in, the cannon, the objects),
// with marks drawn over it: chevrons along each path in its direction, a ring on each hole, the cannon's spot,
// each object's template name, and the first waves' balls as dots. The figures come from the bots playing the
// file as `--level-file` runs, each in an engine of its own with its store in memory.
#include "app/level_report.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <filesystem>
#include <map>
#include <nlohmann/json.hpp>
#include <sstream>

#include "app/game.h"
#include "app/replay.h"
#include "app/runner.h"
#include "app/shared_content.h"
#include "app/sweep.h"
#include "art/pictures.h"
#include "chain/level_file.h"
#include "chain/path_geometry.h"
#include "chain/paths.h"
#include "chain/sphere.h"
#include "engine/draw_list.h"
#include "engine/engine.h"
#include "engine/settings_store.h"
#include "engine/shown_text.h"
#include "platform/headless/offscreen.h"

namespace app {
namespace {

// The preview shows the level this far in: the first wave is on the path, nothing has been shot.
constexpr double kPreviewSeconds = 4.0;
constexpr float kChevronGap = 1.6f;  // world units between two marks along a path
constexpr int kWavesShown = 3;
// Names handed to the bot option. Each one is also part of a tally key and a member of the
// report's "profiles", in this order.
constexpr const char* kProfiles[] = {"expert", "skilled", "newcomer"};

const engine::Color kMark = engine::Color::Rgb(0xffffff, 0.9f);
const engine::Color kMarkEdge = engine::Color::Rgb(0x1b1f3a, 0.9f);
const engine::Color kHoleMark = engine::Color::Rgb(0xff5a5a, 0.95f);
const engine::Color kCannonMark = engine::Color::Rgb(0x4fd1ff, 0.95f);
const engine::Color kObjectMark = engine::Color::Rgb(0xffd24f, 0.95f);
const engine::Color kUnknownBall = engine::Color::Rgb(0x9aa0b4, 1.0f);

// Sums the straight distances between neighbouring points. Counting starts at 1, so an empty list
// or a single point gives 0.
float PathLength(const std::vector<glm::vec3>& w) {
    float length = 0.0f;
    for (size_t i = 1; i < w.size(); ++i) length += glm::distance(w[i - 1], w[i]);
    return length;
}

// The fewest and most balls one path gets from the waves (every path plays every wave), pushers left out.
std::pair<int, int> BallsPerPath(const Attacks& level) {
    int least = 0;
    int most = 0;
    for (const Attack& wave : level.attacks) {
        // A random wave may state its bounds in either order, so the smaller one goes to the least
        // and the larger one to the most.
        if (wave.IsRandom()) {
            least += std::min(wave.ballFrom, wave.ballTo);
            most += std::max(wave.ballFrom, wave.ballTo);
            continue;
        }
        // Codes are separated by white space, and "P" marks a pusher: "P 1 1 2" adds 3 to both
        // totals.
        std::istringstream codes(wave.listBalls);
        int n = 0;
        for (std::string code; codes >> code;) n += code == "P" ? 0 : 1;
        least += n;
        most += n;
    }
    return {least, most};
}

// Seconds the first wave's head takes from the entrance to the hole when nothing is shot: it enters at the
// entry speed, easing linearly down to the level's speed over the wave's slow-down time, then rolls on.
double SecondsToHole(float length, const Attacks& level, int firstWaveBalls) {
    // The floor of 0.01 keeps the division by v below finite for a level with speed 0.
    const double v = std::max(level.speed, 0.01f);
    const double entry = Sphere::ENTRY_SPEED;
    // With one path the easing lasts 3 s for ten or more balls and 5 s for fewer; otherwise half
    // of that, 1.5 s or 2.5 s.
    const double ease = (level.numPaths == 1 ? 1.0 : 0.5) * (firstWaveBalls > 9 ? 3.0 : 5.0);
    // Speed falls linearly, so the distance is the mean speed times the time: from 6 down to 1
    // over 3 s covers 10.5 units. A path of 20.5 units would then take 3 + 10 / 1 = 13 s.
    const double easeDistance = (entry + v) / 2.0 * ease;
    if (length >= easeDistance) return ease + (length - easeDistance) / v;
    // Still easing at the hole: solve length = entry t - (entry - v) t^2 / (2 ease).
    const double a = (entry - v) / (2.0 * ease);
    // When the level is at least as fast as the entry there is no slowing down, and the root below
    // would divide by zero or a negative number.
    if (a <= 0.0) return length / entry;
    // The smaller root is the first moment the head reaches the hole. With entry 5, v 1 and ease
    // 2, a is 1, and a length of 4 gives (5 - 3) / 2 = 1 s. The max only keeps rounding from
    // putting a negative number under the root.
    return (entry - std::sqrt(std::max(entry * entry - 4.0 * a * length, 0.0))) / (2.0 * a);
}

// Cuts a copy of the level down to its first wave and lets BallsPerPath count it, taking the upper
// bound of a random wave. The empty case leaves first, because resize(1) would otherwise add a
// default wave.
int FirstWaveBalls(const Attacks& level) {
    if (level.attacks.empty()) return 0;
    Attacks first = level;
    first.attacks.resize(1);
    return BallsPerPath(first).second;
}

// To `per` parts of one (10: one decimal), as the JSON line shows it.
double Round(double value, double per) { return std::round(value * per) / per; }

// ---------------------------------------------------------------- the preview's marks

engine::DrawCmd Panel(glm::vec2 at, glm::vec2 size, float degrees, engine::Color fill, float radius,
                      engine::Color border = engine::kClear, float borderWidth = 0.0f) {
    engine::DrawCmd cmd;
    cmd.kind = engine::DrawKind::Panel;
    cmd.center = at;
    cmd.size = size;
    cmd.rotationDeg = degrees;
    cmd.tint = fill;
    cmd.cornerRadius = radius;
    cmd.border = border;
    cmd.borderWidth = borderWidth;
    return cmd;
}

engine::DrawCmd Label(glm::vec2 at, const std::string& text, float height, engine::Color colour) {
    engine::DrawCmd cmd;
    cmd.kind = engine::DrawKind::Text;
    cmd.center = at;
    cmd.size = {6.0f, height};
    cmd.text = text;
    cmd.tint = colour;
    cmd.bold = true;
    cmd.outline = kMarkEdge;
    return cmd;
}

// A ">" pointing along `direction`: two short bars meeting at the tip.
void Chevron(std::vector<engine::DrawCmd>& out, glm::vec2 at, glm::vec2 direction) {
    const float degrees = glm::degrees(std::atan2(direction.y, direction.x));
    // Each bar's middle lies 0.14 behind the tip along the bar's own line. Half of its 0.32 length
    // is 0.16, so both bars run 0.02 past the tip and overlap there. For a direction of (1, 0) the
    // first middle is at about (-0.11, -0.08) from `at`.
    for (const float arm : {35.0f, -35.0f}) {
        const float a = glm::radians(degrees + 180.0f + arm);
        const glm::vec2 mid = at + 0.14f * glm::vec2(std::cos(a), std::sin(a));
        out.push_back(Panel(mid, {0.32f, 0.08f}, degrees + arm, kMark, 0.04f, kMarkEdge, 0.02f));
    }
}

void PathMarks(std::vector<engine::DrawCmd>& out, const std::vector<glm::vec3>& w, int number) {
    if (w.size() < 2) return;
    // Starting half a gap in puts the first chevron 0.8 units from the entrance instead of on top
    // of its label.
    float sinceLast = kChevronGap / 2;
    for (size_t i = 1; i < w.size(); ++i) {
        const glm::vec2 a(w[i - 1]);
        const glm::vec2 b(w[i]);
        const float length = glm::distance(a, b);
        // Repeated points have no direction, and normalising them would divide by zero.
        if (length <= 0.0f) continue;
        const glm::vec2 dir = (b - a) / length;
        // The distance since the last mark carries over corners, so spacing follows the whole path
        // and not each segment. If the first segment is 2 long, it gets a mark at 0.8 and leaves
        // 1.2, so the next segment's first mark comes at 0.4, which is 1.6 after the previous one.
        for (float t = kChevronGap - sinceLast; t < length; t += kChevronGap) Chevron(out, a + dir * t, dir);
        sinceLast = std::fmod(sinceLast + length, kChevronGap);
    }
    const glm::vec2 entrance(w.front());
    const glm::vec2 hole(w.back());
    // A corner radius of half the size turns the square panel into a circle, and the clear fill
    // leaves only its border as the ring.
    out.push_back(Panel(hole, {0.9f, 0.9f}, 0.0f, engine::kClear, 0.45f, kHoleMark, 0.08f));
    out.push_back(Label(hole + glm::vec2(0.0f, -0.7f), "hole " + std::to_string(number), 0.32f, kHoleMark));
    out.push_back(Label(entrance + glm::vec2(0.0f, 0.45f), "path " + std::to_string(number), 0.32f, kMark));
}

void WaveStrip(std::vector<engine::DrawCmd>& out, const Attacks& level, const engine::WorldRect& view) {
    const float dot = 0.22f;
    const int shown = std::min<int>(kWavesShown, static_cast<int>(level.attacks.size()));
    // Below the score bar, on a dark strip of its own.
    float y = view.max.y - 1.45f;
    // Rows are 0.36 apart going down from y, so the strip's centre is 0.18 lower for each row
    // after the first. Three rows give a centre 0.36 below y and a height of 1.18.
    if (shown > 0)
        out.push_back(Panel({view.Center().x, y - 0.18f * static_cast<float>(shown - 1)},
                            {view.Size().x - 0.2f, 0.36f * static_cast<float>(shown) + 0.1f}, 0.0f,
                            kMarkEdge.WithAlpha(0.75f), 0.12f));
    for (int k = 0; k < shown; ++k, y -= 0.36f) {
        const Attack& wave = level.attacks[static_cast<size_t>(k)];
        float x = view.min.x + 0.3f;
        out.push_back(Label({x + 0.35f, y}, "w" + std::to_string(k + 1), 0.28f, kMark));
        x += 0.8f;
        if (wave.IsRandom()) {
            // The dots stand for the wave's upper bound but stop at 24 to leave room for the
            // label, which still gives the real range. They are grey because a random wave lists
            // no colours.
            const int n = std::min(std::max(wave.ballFrom, wave.ballTo), 24);
            for (int i = 0; i < n; ++i, x += dot + 0.03f)
                out.push_back(Panel({x, y}, {dot, dot}, 0.0f, kUnknownBall, dot / 2, kMarkEdge, 0.02f));
            out.push_back(Label({x + 1.2f, y}, std::to_string(wave.ballFrom) + "-" + std::to_string(wave.ballTo) +
                                                   " random", 0.26f, kMark));
            continue;
        }
        std::istringstream codes(wave.listBalls);
        // A listed wave is cut off at the right edge of the view, however many codes it has.
        for (std::string code; codes >> code && x < view.max.x - 0.2f; x += dot + 0.03f) {
            engine::Color colour = kUnknownBall;
            // The first character picks the colour, '1' to '6' becoming index 0 to 5. Other codes,
            // pushers included, keep the grey.
            if (!code.empty() && code[0] >= '1' && code[0] <= '6') colour = art::NormalBallColor(code[0] - '1');
            out.push_back(Panel({x, y}, {dot, dot}, 0.0f, colour, dot / 2, kMarkEdge, 0.02f));
        }
    }
}

void LevelMarks(std::vector<engine::DrawCmd>& out, const Attacks& level, const Paths* paths,
                const engine::WorldRect& view) {
    for (int k = 0; k < static_cast<int>(level.paths.size()); ++k) {
        // Marks follow the scene's waypoints when it has them, else the points in the level file.
        // The index is capped at 1, so path 0 reads entry 0 and later paths read entry 1.
        std::vector<glm::vec3> w = paths ? paths->waypoints()[static_cast<size_t>(std::min(k, 1))] : level.paths[static_cast<size_t>(k)];
        if (w.empty()) w = level.paths[static_cast<size_t>(k)];
        PathMarks(out, w, k + 1);
    }
    const glm::vec2 cannon(level.cannonPosition);
    out.push_back(Panel(cannon, {1.1f, 1.1f}, 45.0f, engine::kClear, 0.1f, kCannonMark, 0.07f));
    out.push_back(Label(cannon + glm::vec2(0.0f, -0.85f), "cannon", 0.3f, kCannonMark));
    for (const LevelObject& object : level.objects) {
        const glm::vec2 at(object.at);
        out.push_back(Panel(at, {0.5f, 0.5f}, 45.0f, engine::kClear, 0.05f, kObjectMark, 0.06f));
        out.push_back(Label(at + glm::vec2(0.0f, 0.55f), object.templateName, 0.26f, kObjectMark));
    }
    WaveStrip(out, level, view);
}

std::filesystem::path PreviewPath(const Options& options) {
    // --screenshot wins; otherwise Level_3.json gives Level_3.png in the same folder.
    if (!options.screenshot.empty()) return options.screenshot;
    std::filesystem::path png = options.levelReport;
    png.replace_extension(".png");
    return png;
}

// Runs the level a few seconds without input and writes the marked frame; false (having said why) when the
// picture cannot be written.
bool WritePreview(const Options& options, const Attacks& level, const SharedContent& content,
                  const std::filesystem::path& png, std::vector<float>& lengths) {
    Options run = options;
    run.levelFile = options.levelReport;
    run.level = 1;
    // The preview plays the first seed of the sweep, so it shows the same seed as the first bot
    // runs, or seed 1 when none is listed.
    run.seed = options.sweepSeeds.empty() ? 1 : options.sweepSeeds.front();
    run.seedGiven = true;
    run.seconds = kPreviewSeconds;
    run.autoplay = false;
    // In this mode --screenshot names the marked picture, which is written at the end of this
    // method, so the run itself is not given it.
    run.screenshot.clear();
    Game game(run, engine::SettingsStore::InMemory(), content);
    HeadlessCalendar calendar(game.Engine());
    game.Start();
    std::string summary;
    if (PlayLevel(game, run, std::nullopt, summary) != 0) return false;
    engine::Engine& engine = game.Engine();
    engine::DrawList list;
    engine.BuildDrawList(list);
    const engine::WorldRect view = engine::VisibleWorld(list.camera, engine.ScreenWidth(), engine.ScreenHeight());
    const Paths* paths = Board::Of(engine).Find<Paths>();
    // The marks go in after the scene's own commands, and only into this list; the scene itself is
    // not changed.
    LevelMarks(list.cmds, level, paths, view);
    // The lengths the chains roll: along the smoothed paths.
    for (size_t k = 0; k < level.paths.size(); ++k) {
        // Uses the same capped index and fallback as LevelMarks, so the reported length belongs to
        // the path that was drawn.
        const std::vector<glm::vec3>* w = paths ? &paths->waypoints()[std::min<size_t>(k, 1)] : nullptr;
        lengths.push_back(PathLength(w && !w->empty() ? *w : level.paths[k]));
    }
    std::string error;
    if (!platform::RenderToPng(list, engine.Pictures(), engine.ScreenWidth(), engine.ScreenHeight(), png.string(),
                               &error)) {
        std::fprintf(stderr, "chainpop: could not write the preview %s: %s\n",
                     engine::ShownFileName(png.string()).c_str(), error.c_str());
        return false;
    }
    return true;
}

// ---------------------------------------------------------------- the figures

struct Tally {
    int runs = 0;
    int wins = 0;
    // Filled by wins only, whereas `fallen` gets an entry from every run that returned a summary.
    std::vector<double> winSeconds;
    std::vector<int> fallen;
    int stars[4] = {0, 0, 0, 0};  // wins by stars given (a loss gives none)
};

// Takes its own copy because it sorts. An even count averages the middle two: 4, 1, 3, 2 gives
// 2.5.
double Median(std::vector<double> values) {
    if (values.empty()) return 0.0;
    std::sort(values.begin(), values.end());
    const size_t n = values.size();
    return n % 2 ? values[n / 2] : (values[n / 2 - 1] + values[n / 2]) / 2.0;
}

nlohmann::ordered_json Figures(const Tally& t) {
    nlohmann::ordered_json j;
    j["runs"] = t.runs;
    // A percentage to one decimal: 2 wins in 3 runs give 66.7. The check for no runs avoids
    // dividing by zero when every run of a group failed.
    j["winRate"] = t.runs ? Round(100.0 * t.wins / t.runs, 10) : 0.0;
    // Without a win the value is null, so it can't be mistaken for a win in 0 seconds.
    j["medianWinSeconds"] = t.winSeconds.empty() ? nlohmann::ordered_json() : nlohmann::ordered_json(Round(Median(t.winSeconds), 10));
    j["stars"] = {t.stars[1], t.stars[2], t.stars[3]};
    std::vector<double> fallen(t.fallen.begin(), t.fallen.end());
    // The median of whole numbers is whole or ends in .5, so rounding to halves loses nothing.
    j["medianFallen"] = Round(Median(fallen), 2);
    return j;
}

}  // namespace

int RunLevelReport(const Options& options) {
    const LevelLoad load = LevelFile::Load(options.levelReport);
    if (!load) {
        std::fprintf(stderr, "chainpop: %s\n", load.error.c_str());
        return 1;
    }
    const Attacks& level = *load.attacks;
    const int threads = SweepThreads(options);
    const SharedContent content(threads);
    const std::filesystem::path png = PreviewPath(options);
    std::vector<float> lengths;
    // The preview comes before the bot runs, so a picture that can't be written ends the report
    // before the long part starts.
    if (!WritePreview(options, level, content, png, lengths)) return 1;

    // Every profile, with a new player's boosters and with none, on every seed.
    std::vector<Options> runs;
    // Kept in step with `runs`: entry k of both, and of the summaries below, is the same run.
    // Twenty seeds make 3 x 2 x 20 = 120 entries.
    std::vector<std::string> labels;
    for (const char* profile : kProfiles)
        for (const bool withBoosters : {true, false})
            for (uint64_t seed : options.sweepSeeds) {
                Options run = options;
                run.levelFile = options.levelReport;
                run.level = 1;
                run.seed = seed;
                run.seedGiven = true;
                run.untilEnd = true;
                run.autoplay = true;
                run.bot = profile;
                // An unset value leaves the new player's boosters in place, while 0 takes them
                // away. The tally key below relies on that difference.
                run.boosters = withBoosters ? std::nullopt : std::optional<int>(0);
                run.screenshot.clear();
                runs.push_back(run);
                labels.push_back(std::string(profile) + (withBoosters ? "" : " without boosters") + " seed " +
                                 std::to_string(seed));
            }
    const std::vector<std::string> summaries = PlayRuns(runs, labels, threads, content);
    std::map<std::string, Tally> tallies;
    int code = 0;
    for (size_t k = 0; k < runs.size(); ++k) {
        // A run without a summary turns the exit code to 1 but doesn't stop the report. It is left
        // out of its tally, so the win rate covers finished runs only.
        if (summaries[k].empty()) {
            code = 1;
            continue;
        }
        const nlohmann::json line = nlohmann::json::parse(summaries[k]);
        // This tests whether the option is set, not its number, so a stored 0 selects "/none".
        Tally& t = tallies[runs[k].bot + (runs[k].boosters ? "/none" : "/boosters")];
        ++t.runs;
        t.fallen.push_back(line["fallen"].get<int>());
        if (line["outcome"] != "win") continue;
        ++t.wins;
        // Steps are counted at 60 a second: 5400 frames make 90 s.
        t.winSeconds.push_back(line["frames"].get<double>() / 60.0);
        // The clamp keeps the index inside the four counters whatever the summary says.
        t.stars[std::clamp(line["stars"].get<int>(), 0, 3)] += 1;
    }

    nlohmann::ordered_json report;
    report["level"] = options.levelReport;
    report["png"] = png.string();
    const auto [least, most] = BallsPerPath(level);
    nlohmann::ordered_json paths = nlohmann::ordered_json::array();
    for (const float length : lengths) {
        nlohmann::ordered_json p;
        p["length"] = Round(length, 10);
        p["balls"] = {least, most};
        // Every path plays the same waves, so the paths differ here only by their length.
        p["secondsToHole"] = Round(SecondsToHole(length, level, FirstWaveBalls(level)), 10);
        paths.push_back(p);
    }
    report["paths"] = paths;
    report["speed"] = Round(level.speed, 1000);
    report["seeds"] = options.sweepSeeds.size();
    nlohmann::ordered_json profiles;
    for (const char* profile : kProfiles) {
        // Looking up a missing key creates an empty tally, so a group whose runs all failed still
        // appears, with 0 runs.
        profiles[profile]["boosters"] = Figures(tallies[std::string(profile) + "/boosters"]);
        profiles[profile]["none"] = Figures(tallies[std::string(profile) + "/none"]);
    }
    report["profiles"] = profiles;
    std::printf("%s\n", report.dump().c_str());
    return code;
}

}  // namespace app
