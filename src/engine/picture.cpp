// The procedural picture registry: names map to stable ids, pictures are made lazily (or ahead, on warm-up
// threads) and kept.
#include "engine/picture.h"

#include <system_error>
#include <utility>

namespace engine {

// Fills index 0, so the first registered picture gets id 1 and kNoPicture never names a real one.
PictureLibrary::PictureLibrary() { entries_.push_back(std::make_unique<Entry>()); }

// The threads use the entries, and a std::thread destroyed while joinable ends the program, so
// they are joined first.
PictureLibrary::~PictureLibrary() { StopWarmUp(); }

// A new name leaves a warm-up running: it warms the entries of its own list, which a new one does not move.
PictureId PictureLibrary::Register(std::string name, Maker make) {
    if (auto it = byName_.find(name); it != byName_.end()) {
        StopWarmUp();  // a thread may be making the entry with the maker being replaced
        Entry& entry = *entries_[it->second];
        entry.make = std::move(make);
        entry.picture = Picture{};
        ++entry.version;
        entry.released.store(false);
        entry.askedSoon = false;
        entry.state.store(kNotMade);
        return it->second;
    }
    const auto id = static_cast<PictureId>(entries_.size());
    byName_.emplace(name, id);
    auto entry = std::make_unique<Entry>();
    entry->name = std::move(name);
    entry->make = std::move(make);
    entries_.push_back(std::move(entry));
    return id;
}

PictureId PictureLibrary::Find(std::string_view name) const {
    const auto it = byName_.find(std::string(name));
    return it == byName_.end() ? kNoPicture : it->second;
}

// Whoever moves an entry from "not made" to "making" makes it; anyone else asking meanwhile waits for it. A
// picture released while a waiter slept is made again only for a Get: a warm-up leaves it.
PictureLibrary::Entry& PictureLibrary::Make(Entry& entry, bool warming) {
    for (;;) {
        int state = entry.state.load(std::memory_order_acquire);
        if (state == kMade) return entry;
        if (state == kNotMade) {
            if (warming && entry.released.load(std::memory_order_relaxed)) return entry;
            if (!entry.state.compare_exchange_strong(state, kMaking, std::memory_order_acq_rel)) continue;
            if (entry.make) entry.picture = entry.make();
            entry.state.store(kMade, std::memory_order_release);
            entry.state.notify_all();
            return entry;
        }
        entry.state.wait(kMaking, std::memory_order_acquire);
    }
}

const Picture* PictureLibrary::Get(PictureId id) {
    if (id == kNoPicture || id >= entries_.size()) return nullptr;
    return &Make(*entries_[id]).picture;
}

bool PictureLibrary::Made(PictureId id) const {
    return id != kNoPicture && id < entries_.size() && entries_[id]->state.load(std::memory_order_acquire) == kMade;
}

void PictureLibrary::MakeSoon(PictureId id) {
    if (id == kNoPicture || id >= entries_.size()) return;
    Entry* entry = entries_[id].get();
    if (entry->askedSoon || entry->state.load(std::memory_order_acquire) != kNotMade) return;
    entry->askedSoon = true;
    try {
        warmers_.emplace_back([this, entry] {
            if (!stopWarming_) Make(*entry, true);
        });
    } catch (const std::system_error&) {
        Make(*entry);  // no thread to be had (none left, or a build without threads): made here and now
    }
}

uint32_t PictureLibrary::Version(PictureId id) const {
    return id == kNoPicture || id >= entries_.size() ? 0 : entries_[id]->version;
}

// Only a made picture is released: nobody else writes a made entry, and one being made is left to its maker.
void PictureLibrary::Release(PictureId id) {
    if (id == kNoPicture || id >= entries_.size()) return;
    Entry& entry = *entries_[id];
    if (entry.state.load(std::memory_order_acquire) != kMade) return;
    entry.released.store(true, std::memory_order_relaxed);
    entry.askedSoon = false;
    entry.picture = Picture{};
    entry.state.store(kNotMade, std::memory_order_release);
}

void PictureLibrary::Forget(PictureId id) {
    if (id == kNoPicture || id >= entries_.size()) return;
    StopWarmUp();
    Entry& entry = *entries_[id];
    entry.picture = Picture{};
    entry.askedSoon = false;
    entry.state.store(kNotMade);
}

// An unknown id gets the name of entry 0, so the reference is valid for every id.
const std::string& PictureLibrary::Name(PictureId id) const {
    return id < entries_.size() ? entries_[id]->name : entries_[kNoPicture]->name;
}

void PictureLibrary::WarmUp(unsigned threads) {
    StopWarmUp();
    stopWarming_ = false;
    nextToWarm_ = 0;
    warmList_.clear();
    for (size_t k = 1; k < entries_.size(); ++k) warmList_.push_back(entries_[k].get());
    for (unsigned i = 0; i < threads; ++i)
        warmers_.emplace_back([this] {
            for (size_t k = nextToWarm_++; k < warmList_.size() && !stopWarming_; k = nextToWarm_++)
                Make(*warmList_[k], true);
        });
}

void PictureLibrary::FinishWarmUp() {
    for (std::thread& t : warmers_) t.join();
    warmers_.clear();
}

void PictureLibrary::StopWarmUp() {
    stopWarming_ = true;
    FinishWarmUp();
    stopWarming_ = false;  // nothing runs now; a later MakeSoon may start again
}

size_t PictureLibrary::MadeCount() const {
    size_t made = 0;
    // Starts at 1 to skip the reserved entry; pictures still in the making don't count.
    for (size_t i = 1; i < entries_.size(); ++i) made += entries_[i]->state.load() == kMade;
    return made;
}

}  // namespace engine
