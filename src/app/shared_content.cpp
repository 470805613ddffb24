// The clips are shared, not copied: a copy of the ~8 MB of samples costs an engine about 2.6 ms, holding the
// same immutable ones about 7 us (bench/content_share_bench.cpp).
#include "app/shared_content.h"

#include <algorithm>
#include <atomic>
#include <string>
#include <thread>
#include <vector>

#include "art/pictures.h"
#include "art/sounds.h"
#include "engine/engine.h"

namespace app {

// Clips are made in parallel, the longest (the music loops, listed last) first, and registered in the order
// art::RegisterClips gives them.
SharedContent::SharedContent(int threads) {
    const std::vector<std::string_view> names = art::ClipNames();
    std::vector<engine::AudioClip> made(names.size());
    std::atomic<size_t> taken{0};
    const auto make = [&] {
        for (size_t k = taken++; k < names.size(); k = taken++) {
            const size_t index = names.size() - 1 - k;
            made[index] = art::MakeClip(names[index]);
        }
    };
    // One thread is this one: a build without threads (the browser's) never starts one.
    std::vector<std::thread> makers;
    for (int i = std::clamp(threads, 1, static_cast<int>(names.size())); i > 1; --i) makers.emplace_back(make);
    make();
    for (std::thread& maker : makers) maker.join();
    for (size_t i = 0; i < names.size(); ++i) clips_.Register(std::string(names[i]), std::move(made[i]));
}

void SharedContent::InstallInto(engine::Engine& engine) const {
    art::RegisterPictures(engine.Pictures());
    engine::ClipLibrary& clips = engine.Clips();
    for (engine::ClipId id = 1; id <= clips_.Count(); ++id) clips.Register(clips_.Name(id), clips_.Share(id));
}

}  // namespace app
