// Match dumps: the game scene's state after a step, as the headless runner writes it. Floats are rounded to
// kDumpDecimals so that the same run always gives the same text.
#pragma once

#include <cstdint>
#include <nlohmann/json.hpp>
#include <string>

namespace app {

inline constexpr int kDumpDecimals = 4;

// `value` rounded to kDumpDecimals decimals (and never -0).
double Rounded(double value);

// The dump of the running game scene after step `frame`.
nlohmann::ordered_json MatchDump(int64_t frame);

// The dump file's text: the list of dumps, indented, one line per ball, with a final newline.
std::string DumpFileText(const nlohmann::ordered_json& dumps);

}  // namespace app
