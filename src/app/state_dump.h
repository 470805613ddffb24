// State dumps: what the screen shows after a step (the scene, its dialogs and the buttons a tap reaches) and,
// in the game scene, the match, as the headless runner writes it. Floats are rounded to kDumpDecimals so that
// the same run always gives the same text.
#pragma once

#include <cstdint>
#include <nlohmann/json.hpp>
#include <string>

namespace engine {
class Engine;
}

namespace app {

inline constexpr int kDumpDecimals = 4;

// `value` rounded to kDumpDecimals decimals (and never -0).
double Rounded(double value);

// The dump after step `frame` of the run. The match's members are there only while the game scene runs.
nlohmann::ordered_json StateDump(const engine::Engine& engine, int64_t frame);

// The dump file's text: the list of dumps, indented, one line per ball, with a final newline.
std::string DumpFileText(const nlohmann::ordered_json& dumps);

}  // namespace app
