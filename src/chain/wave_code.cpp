// Wave-code reading: an exact table match first, then the "n" and "i" markers anywhere in the code.
#include "chain/wave_code.h"

#include <cctype>

#include "chain/const.h"

WaveCode WaveCode::Parse(std::string_view code) {
    WaveCode result;
    // The two tables run in parallel: the position of the matching string selects the kind.
    for (size_t i = 0; i < Const::ballTypeStrings.size(); ++i)
        if (code == Const::ballTypeStrings[i]) result.kind = Const::ballTypes[i];
    // Runs after the table lookup so that "n" can clear a kind found there.
    if (code.find('n') != std::string_view::npos) {
        result.kind.reset();
        result.anyOrdinaryColor = true;
    }
    // Only one digit counts: "ni2" gives 2 layers, "i12" gives 1. The cast keeps isdigit defined
    // for negative chars.
    const size_t ice = code.find('i');
    if (ice != std::string_view::npos && ice + 1 < code.size() &&
        std::isdigit(static_cast<unsigned char>(code[ice + 1])))
        result.iceLayers = code[ice + 1] - '0';
    return result;
}

std::vector<std::string> WaveCode::Split(std::string_view listBalls) {
    std::vector<std::string> codes;
    size_t i = 0;
    while (i < listBalls.size()) {
        while (i < listBalls.size() && std::isspace(static_cast<unsigned char>(listBalls[i]))) ++i;
        const size_t start = i;
        while (i < listBalls.size() && !std::isspace(static_cast<unsigned char>(listBalls[i]))) ++i;
        // White space at the end leaves an empty word, which is dropped: " 1  h " gives "1" and
        // "h".
        if (i > start) codes.emplace_back(listBalls.substr(start, i - start));
    }
    return codes;
}
