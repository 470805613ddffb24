// Lists of numbers as the command line writes them: "3", "1-15", "1,3,5-7".
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace app {

// A sweep lists at most this many levels (and as many seeds), so a typo such as 1-10000000000 is refused
// instead of filling the memory.
inline constexpr size_t kMaxListedNumbers = 100000;

// The numbers `text` lists, ascending, each within [least, most]. On a fault: none, and `error` says what is
// wrong (an item that is neither a number nor a range, a range running backwards, a number out of bounds or
// listed twice, too many numbers).
std::optional<std::vector<uint64_t>> ParseNumberList(std::string_view text, uint64_t least, uint64_t most,
                                                     std::string& error);

}  // namespace app
