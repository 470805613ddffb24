// Procedural pictures: CPU-side RGBA images made by code, registered by name and made once on first use.
// Renderers refer to them by PictureId and cache their own texture per id; one that keeps its own copy may
// release the library's, which is made again only if asked for again.
#pragma once

#include <atomic>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <thread>
#include <unordered_map>
#include <vector>

#include "engine/color.h"

namespace engine {

// Straight RGBA8, row-major, top row first.
struct Picture {
    int width = 0;
    int height = 0;
    std::vector<uint8_t> rgba;

    Picture() = default;
    Picture(int w, int h) : width(w), height(h), rgba(static_cast<size_t>(w) * h * 4, 0) {}
    uint8_t* At(int x, int y) { return &rgba[(static_cast<size_t>(y) * width + x) * 4]; }
    const uint8_t* At(int x, int y) const { return &rgba[(static_cast<size_t>(y) * width + x) * 4]; }
};

using PictureId = uint32_t;
inline constexpr PictureId kNoPicture = 0;

class PictureLibrary {
public:
    using Maker = std::function<Picture()>;
    PictureLibrary();
    ~PictureLibrary();
    PictureLibrary(const PictureLibrary&) = delete;
    PictureLibrary& operator=(const PictureLibrary&) = delete;

    // Registers (or replaces) a maker; returns the id the name will keep for the library's lifetime. Replacing
    // one stops a warm-up first; a new name does not (a warm-up makes what was registered when it began).
    PictureId Register(std::string name, Maker make);
    // The id of a registered name, or kNoPicture.
    PictureId Find(std::string_view name) const;
    // The picture, made on first request (or waited for, when a warm-up thread is making it). Null for
    // kNoPicture or an unknown id.
    const Picture* Get(PictureId id);
    // Drops a made picture's pixels; its name, id and maker stay, and the next Get makes it again. For a
    // picture a scene makes for itself (a level's grooves), when the scene goes. Stops a warm-up first.
    void Forget(PictureId id);
    const std::string& Name(PictureId id) const;
    size_t Count() const { return entries_.size() - 1; }
    // Changes whenever the name's maker is replaced, so a renderer can tell its copy is stale without
    // looking at the pixels; 0 for kNoPicture or an unknown id.
    uint32_t Version(PictureId id) const;
    // Whether the picture is made (Get would not have to make it or wait for it).
    bool Made(PictureId id) const;
    // Starts making the picture on a thread of its own unless it is made or asked for already (a renderer's
    // for what waits behind the fader); a Get meanwhile waits for it. Registering stops it as it stops a warm-up.
    void MakeSoon(PictureId id);
    // Frees the pixels of a made picture whose renderer keeps its own copy; a later Get makes it again.
    // A warm-up does not make it again.
    void Release(PictureId id);

    // Makes every picture not made yet on `threads` background threads, so that no frame waits for one
    // later (a new scene's backdrop takes tens of milliseconds). Makers must then be safe to run at the same
    // time as each other, which picture makers are: they only read their arguments.
    void WarmUp(unsigned threads);
    // Waits for the warm-up to finish (tests, benchmarks).
    void FinishWarmUp();
    size_t MadeCount() const;

private:
    enum State : int { kNotMade = 0, kMaking = 1, kMade = 2 };
    struct Entry {
        std::string name;
        Maker make;
        Picture picture;
        uint32_t version = 1;
        std::atomic<int> state{kNotMade};
        std::atomic<bool> released{false};
        bool askedSoon = false;  // main thread only
    };
    Entry& Make(Entry& entry, bool warming = false);
    void StopWarmUp();

    std::vector<std::unique_ptr<Entry>> entries_;  // index 0 is kNoPicture
    std::unordered_map<std::string, PictureId> byName_;
    std::vector<std::thread> warmers_;
    std::vector<Entry*> warmList_;  // what the running warm-up makes, fixed when it began
    std::atomic<bool> stopWarming_{false};
    std::atomic<size_t> nextToWarm_{0};
};

}  // namespace engine
