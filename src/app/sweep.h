// Sweeps: the bot plays every (level, seed) pair of --levels x --seeds to its end in one process, each run in
// an engine of its own (its own store in memory, its own copy of the content), several at once on threads.
// The output is described in docs/runner.md.
#pragma once

#include <string>
#include <vector>

#include "app/options.h"

namespace app {

class SharedContent;

// Prints every run's summary line in level-then-seed order, then one table line per level; returns the exit
// code (1 when a level cannot be read or a run failed).
int RunSweep(const Options& options);

// Plays each of `runs` (a level run each, as its separate process would) on `jobs` threads, each in an engine
// of its own with a store in memory; returns their summary lines in order, empty for a run that failed (which
// says why on stderr, naming its label).
std::vector<std::string> PlayRuns(const std::vector<Options>& runs, const std::vector<std::string>& labels, int jobs,
                                  const SharedContent& content);
// --jobs, or one thread per core.
int SweepThreads(const Options& options);

}  // namespace app
