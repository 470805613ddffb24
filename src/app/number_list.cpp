// The parser of --levels and --seeds.
#include "app/number_list.h"

#include <algorithm>
#include <charconv>

#include "engine/shown_text.h"

namespace app {
namespace {

std::optional<uint64_t> WholeNumber(std::string_view text) {
    uint64_t value = 0;
    const char* end = text.data() + text.size();
    const auto [stop, fault] = std::from_chars(text.data(), end, value);
    // Parsing stops at the first character that isn't a digit, so "12x" is refused for its rest; a
    // number too big for 64 bits is refused through `fault`.
    if (text.empty() || fault != std::errc() || stop != end) return std::nullopt;
    return value;
}

struct Range {
    uint64_t first = 0;
    uint64_t last = 0;
};

std::optional<Range> ReadItem(std::string_view item, std::string& error) {
    const size_t dash = item.find('-');
    const std::optional<uint64_t> first = WholeNumber(item.substr(0, dash));
    // Only the first dash splits the item. "5" becomes the range 5 to 5, while "-5" and "1-2-3"
    // fail because one side is not a whole number.
    const std::optional<uint64_t> last = dash == std::string_view::npos ? first : WholeNumber(item.substr(dash + 1));
    if (!first || !last) {
        error = "'" + engine::ShownText(item) + "' is neither a number nor a range A-B";
        return std::nullopt;
    }
    if (*first > *last) {
        error = "the range " + engine::ShownText(item) + " runs backwards";
        return std::nullopt;
    }
    return Range{*first, *last};
}

}  // namespace

std::optional<std::vector<uint64_t>> ParseNumberList(std::string_view text, uint64_t least, uint64_t most,
                                                     std::string& error) {
    std::vector<uint64_t> numbers;
    // The <= also reads the empty item after a last comma, so "1," and an empty text are refused.
    for (size_t start = 0; start <= text.size();) {
        const size_t comma = std::min(text.find(',', start), text.size());
        const std::optional<Range> range = ReadItem(text.substr(start, comma - start), error);
        if (!range) return std::nullopt;
        if (range->first < least) {
            error = std::to_string(range->first) + " is below " + std::to_string(least);
            return std::nullopt;
        }
        if (range->last > most) {
            error = std::to_string(range->last) + " is above " + std::to_string(most);
            return std::nullopt;
        }
        // The difference is one less than the count, and comparing it this way can't overflow.
        // With room for 2 more, 1-2 passes (1 < 2) and 1-3 is refused.
        if (range->last - range->first >= kMaxListedNumbers - numbers.size()) {
            error = "lists more than " + std::to_string(kMaxListedNumbers) + " numbers";
            return std::nullopt;
        }
        // The end test sits inside the loop because n <= last would hold forever for the largest
        // 64-bit number.
        for (uint64_t n = range->first;; ++n) {
            numbers.push_back(n);
            if (n == range->last) break;
        }
        start = comma + 1;
    }
    // Sorting puts equal numbers side by side, so the overlap in "1-3,2" is found too.
    std::sort(numbers.begin(), numbers.end());
    if (const auto twice = std::adjacent_find(numbers.begin(), numbers.end()); twice != numbers.end()) {
        error = std::to_string(*twice) + " is listed twice";
        return std::nullopt;
    }
    return numbers;
}

}  // namespace app
