// Small pictures for rendering tests: solid colours and two-coloured halves to see orientation.
#pragma once

#include <cstdint>

#include "engine/picture.h"

namespace platform::testing_pictures {

inline engine::Picture Solid(int w, int h, uint8_t r, uint8_t g, uint8_t b, uint8_t a = 255) {
    engine::Picture p(w, h);
    for (int y = 0; y < h; ++y) {
        for (int x = 0; x < w; ++x) {
            uint8_t* px = p.At(x, y);
            px[0] = r, px[1] = g, px[2] = b, px[3] = a;
        }
    }
    return p;
}

// Green on the left half, blue on the right; the top quarter rows are red, so both axes can be told apart.
inline engine::Picture Quadrants(int size) {
    engine::Picture p(size, size);
    for (int y = 0; y < size; ++y) {
        for (int x = 0; x < size; ++x) {
            uint8_t* px = p.At(x, y);
            const bool top = y < size / 4;
            px[0] = top ? 255 : 0;
            px[1] = !top && x < size / 2 ? 255 : 0;
            px[2] = !top && x >= size / 2 ? 255 : 0;
            px[3] = 255;
        }
    }
    return p;
}

}  // namespace platform::testing_pictures
