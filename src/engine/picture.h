// Procedural pictures: CPU-side RGBA images made by code, registered by name and made once on first use.
// Renderers refer to them by PictureId and cache their own texture per id.
#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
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

    // Registers (or replaces) a maker; returns the id the name will keep for the library's lifetime.
    PictureId Register(std::string name, Maker make);
    // The id of a registered name, or kNoPicture.
    PictureId Find(std::string_view name) const;
    // The picture, made on first request. Null for kNoPicture or an unknown id.
    const Picture* Get(PictureId id);
    const std::string& Name(PictureId id) const;
    size_t Count() const { return entries_.size() - 1; }

private:
    struct Entry {
        std::string name;
        Maker make;
        Picture picture;
        bool made = false;
    };
    std::vector<Entry> entries_{Entry{}};  // index 0 is kNoPicture
    std::unordered_map<std::string, PictureId> byName_;
};

}  // namespace engine
