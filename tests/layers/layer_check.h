// The layering of src/: which module may include which, read from docs/layers.txt and held against every
// #include under src/ and against the link lines of CMakeLists.txt.
#pragma once

#include <filesystem>
#include <string>
#include <vector>

namespace layers {

// Every way the tree under `root` (holding docs/layers.txt, CMakeLists.txt and src/) breaks its layering,
// one line each, naming the file and line; empty when it keeps it.
std::vector<std::string> CheckTree(const std::filesystem::path& root);

}  // namespace layers
