// Sweeps: the bot plays every (level, seed) pair of --levels x --seeds to its end in one process, each run in
// an engine of its own (its own store in memory, its own copy of the content), several at once on threads.
// The output is described in docs/runner.md.
#pragma once

#include "app/options.h"

namespace app {

// Prints every run's summary line in level-then-seed order, then one table line per level; returns the exit
// code (1 when a level cannot be read or a run failed).
int RunSweep(const Options& options);

}  // namespace app
