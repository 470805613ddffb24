// A list of registered things (renderers, interface elements, bodies) kept in registration order, whose
// entries leave without shifting the rest: a leaving entry leaves a hole (null) that a compaction closes once
// holes make up half the list. Adding and removing cost O(1); a pass over the list skips the holes.
#pragma once

#include <cstddef>
#include <unordered_map>
#include <vector>

namespace engine {

template <class T>
class SlotList {
public:
    void Add(T& item) {
        if (slots_.count(&item)) return;
        slots_.emplace(&item, items_.size());
        items_.push_back(&item);
    }

    // May compact the list: never called during a pass over Items().
    void Remove(const T& item) {
        auto it = slots_.find(&item);
        if (it == slots_.end()) return;
        items_[it->second] = nullptr;
        slots_.erase(it);
        ++holes_;
        if (holes_ * 2 > items_.size()) Compact();
    }

    // In registration order, with null where an entry left.
    const std::vector<T*>& Items() const { return items_; }
    size_t Count() const { return slots_.size(); }

private:
    void Compact() {
        size_t kept = 0;
        for (T* item : items_) {
            if (!item) continue;
            slots_[item] = kept;
            items_[kept++] = item;
        }
        items_.resize(kept);
        holes_ = 0;
    }

    std::vector<T*> items_;
    std::unordered_map<const T*, size_t> slots_;
    size_t holes_ = 0;
};

}  // namespace engine
