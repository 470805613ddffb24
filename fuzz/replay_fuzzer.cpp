// Replay files come with bug reports, from outside: whatever text one holds, the reader must accept it or
// refuse it with a ReplayError, and an accepted replay must play. It is played at the steps its entries fall
// on, once with everything it taps on the screen (nothing may fail) and once with nothing (only a tap may
// fail, with a ReplayError).
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "app/replay.h"
#include "engine/input.h"

namespace {

void Play(const app::Replay& replay, app::ReplayPlayer::TapFinder find) {
    app::ReplayPlayer player(replay, std::move(find), [] { return std::vector<std::string>{"pause"}; });
    engine::RawInput raw;
    for (const app::ReplayInput& input : replay.input) {
        raw.backPresses = 0;
        raw.pointerPresses = 0;
        player.Prepare(app::StepAt(input.at), raw);
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    std::optional<app::Replay> replay;
    try {
        replay = app::Replay::Parse(text, "fuzz.json");
    } catch (const app::ReplayError&) {
        return 0;
    }
    try {
        Play(*replay, [](std::string_view) { return std::optional<glm::vec2>(glm::vec2(0.0f, -4.8f)); });
    } catch (const app::ReplayError&) {
        __builtin_trap();
    }
    try {
        Play(*replay, [](std::string_view) { return std::optional<glm::vec2>(); });
    } catch (const app::ReplayError&) {
    }
    return 0;
}
