// The procedural picture registry: names map to stable ids, pictures are made lazily (or ahead, on warm-up
// threads) and kept.
#include "engine/picture.h"

#include <utility>

namespace engine {

PictureLibrary::PictureLibrary() { entries_.push_back(std::make_unique<Entry>()); }

PictureLibrary::~PictureLibrary() { StopWarmUp(); }

PictureId PictureLibrary::Register(std::string name, Maker make) {
    StopWarmUp();
    if (auto it = byName_.find(name); it != byName_.end()) {
        Entry& entry = *entries_[it->second];
        entry.make = std::move(make);
        entry.picture = Picture{};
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

// Whoever moves an entry from "not made" to "making" makes it; anyone else asking meanwhile waits for it.
PictureLibrary::Entry& PictureLibrary::Make(Entry& entry) {
    int state = entry.state.load(std::memory_order_acquire);
    if (state == kMade) return entry;
    if (state == kNotMade && entry.state.compare_exchange_strong(state, kMaking, std::memory_order_acq_rel)) {
        if (entry.make) entry.picture = entry.make();
        entry.state.store(kMade, std::memory_order_release);
        entry.state.notify_all();
        return entry;
    }
    while ((state = entry.state.load(std::memory_order_acquire)) != kMade) entry.state.wait(state);
    return entry;
}

const Picture* PictureLibrary::Get(PictureId id) {
    if (id == kNoPicture || id >= entries_.size()) return nullptr;
    return &Make(*entries_[id]).picture;
}

void PictureLibrary::Forget(PictureId id) {
    if (id == kNoPicture || id >= entries_.size()) return;
    StopWarmUp();
    Entry& entry = *entries_[id];
    entry.picture = Picture{};
    entry.state.store(kNotMade);
}

const std::string& PictureLibrary::Name(PictureId id) const {
    return id < entries_.size() ? entries_[id]->name : entries_[kNoPicture]->name;
}

void PictureLibrary::WarmUp(unsigned threads) {
    StopWarmUp();
    stopWarming_ = false;
    nextToWarm_ = 1;
    for (unsigned i = 0; i < threads; ++i)
        warmers_.emplace_back([this] {
            for (size_t k = nextToWarm_++; k < entries_.size() && !stopWarming_; k = nextToWarm_++) Make(*entries_[k]);
        });
}

void PictureLibrary::FinishWarmUp() {
    for (std::thread& t : warmers_) t.join();
    warmers_.clear();
}

void PictureLibrary::StopWarmUp() {
    stopWarming_ = true;
    FinishWarmUp();
}

size_t PictureLibrary::MadeCount() const {
    size_t made = 0;
    for (size_t i = 1; i < entries_.size(); ++i) made += entries_[i]->state.load() == kMade;
    return made;
}

}  // namespace engine
