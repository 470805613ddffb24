// The layering of src/: which module may include which, read from docs/layers.txt and held against every
// #include under src/ and against the link lines of CMakeLists.txt.
#pragma once

#include <filesystem>
#include <string>
#include <vector>

namespace layers {

// Every way the tree under `root` (holding docs/layers.txt, CMakeLists.txt and src/) breaks its layering,
// one line each, naming the file and line; empty when it keeps it. The class-wide values (`SceneLocal<`,
// `HasInstance<`) are part of it: the engine's own, and in a game module only those src/progress/run_state.h
// lists.
std::vector<std::string> CheckTree(const std::filesystem::path& root);

}  // namespace layers
