// The level report for designers (`chainpop --level-report FILE [--seeds 1-20]`): a PNG preview of the level
// and one JSON line of its figures, measured by letting every bot profile play it with and without boosters.
// docs/levels.md says how to use it while authoring.
#pragma once

#include "app/options.h"

namespace app {

// Writes the preview (to --screenshot, else beside FILE with the extension .png) and prints the JSON line;
// returns the exit code: 1, with the loader's message, for a level file that cannot be read.
int RunLevelReport(const Options& options);

}  // namespace app
