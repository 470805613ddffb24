// The procedural picture registry: names map to stable ids, pictures are made lazily and kept.
#include "engine/picture.h"

#include <utility>

namespace engine {

PictureId PictureLibrary::Register(std::string name, Maker make) {
    if (auto it = byName_.find(name); it != byName_.end()) {
        Entry& entry = entries_[it->second];
        entry.make = std::move(make);
        entry.picture = Picture{};
        entry.made = false;
        return it->second;
    }
    const auto id = static_cast<PictureId>(entries_.size());
    byName_.emplace(name, id);
    entries_.push_back(Entry{std::move(name), std::move(make), Picture{}, false});
    return id;
}

PictureId PictureLibrary::Find(std::string_view name) const {
    const auto it = byName_.find(std::string(name));
    return it == byName_.end() ? kNoPicture : it->second;
}

const Picture* PictureLibrary::Get(PictureId id) {
    if (id == kNoPicture || id >= entries_.size()) return nullptr;
    Entry& entry = entries_[id];
    if (!entry.made) {
        if (entry.make) entry.picture = entry.make();
        entry.made = true;
    }
    return &entry.picture;
}

const std::string& PictureLibrary::Name(PictureId id) const {
    return id < entries_.size() ? entries_[id].name : entries_[kNoPicture].name;
}

}  // namespace engine
