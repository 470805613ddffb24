// The synthesised sounds made once per process and handed to each engine of a sweep, so a run no longer pays
// for the synthesis; every engine has libraries of its own, holding the same immutable samples.
#pragma once

#include "engine/audio.h"

namespace engine {
class Engine;
}

namespace app {

class SharedContent {
public:
    // Synthesises every clip (the slow part of a run's start-up), on up to `threads` threads.
    explicit SharedContent(int threads);
    SharedContent(const SharedContent&) = delete;
    SharedContent& operator=(const SharedContent&) = delete;

    // Fills the engine's empty libraries as art::RegisterPictures and art::RegisterClips would (same names, same
    // ids): the clips are the finished ones, the pictures their makers, since a picture is made only when first
    // drawn and a sweep draws none. Safe to call from several threads at once.
    void InstallInto(engine::Engine& engine) const;

private:
    engine::ClipLibrary clips_;  // only read once made
};

}  // namespace app
