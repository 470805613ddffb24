// Writes a PNG contact sheet of every picture when CHAINPOP_CONTACT_SHEET names a file, so the art can be
// looked at; otherwise it is skipped. Pictures are shown in registration order, each scaled to fit a cell
// over a checkerboard that shows transparency. CHAINPOP_CONTACT_SHEET_CELL sets the cell size (160).
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "art/pictures.h"

namespace {

// Bitwise CRC-32 with the reflected polynomial. Subtracting the low bit from 0 gives a mask of all
// ones or all zeros, so the polynomial is applied only when the bit is 1. The result is not
// inverted at the end; the caller has to do that.
uint32_t Crc32(const uint8_t* data, size_t n, uint32_t crc = 0xffffffffu) {
    for (size_t i = 0; i < n; ++i) {
        crc ^= data[i];
        for (int k = 0; k < 8; ++k) crc = (crc >> 1) ^ (0xedb88320u & (0u - (crc & 1u)));
    }
    return crc;
}

// Most significant byte first, as PNG stores its integers: 0x01020304 is appended as 01 02 03 04.
void PutBig32(std::vector<uint8_t>& out, uint32_t v) {
    for (int shift = 24; shift >= 0; shift -= 8) out.push_back(static_cast<uint8_t>(v >> shift));
}

// RGBA8 to PNG with stored (uncompressed) deflate blocks: big files, no dependencies.
std::vector<uint8_t> EncodePng(int width, int height, const std::vector<uint8_t>& rgba) {
    std::vector<uint8_t> raw;
    const size_t row = static_cast<size_t>(width) * 4;
    for (int y = 0; y < height; ++y) {
        // Each row needs its own filter byte, so raw ends up with height * (1 + width * 4) bytes.
        raw.push_back(0);  // filter: none
        raw.insert(raw.end(), rgba.begin() + static_cast<long>(y * row), rgba.begin() + static_cast<long>((y + 1) * row));
    }
    // The zlib header: deflate with a 32 KB window. The second byte makes the pair, read as one
    // big-endian number, divisible by 31: 0x7801 is 30721, or 31 * 991.
    std::vector<uint8_t> z = {0x78, 0x01};
    for (size_t pos = 0; pos < raw.size();) {
        // A stored block keeps its length in 16 bits, so 65535 is the most it can hold.
        const size_t n = std::min<size_t>(65535, raw.size() - pos);
        // The lowest bit marks the final block and the two bits above it, both zero, mean stored.
        // A decoder stops at the marked block, so only the last one may carry the mark.
        z.push_back(pos + n == raw.size() ? 1 : 0);
        z.push_back(static_cast<uint8_t>(n & 0xff));
        z.push_back(static_cast<uint8_t>(n >> 8));
        // The length is repeated with its bits inverted, low byte first, and decoders check the
        // pair: 65535 is written as ff ff 00 00.
        z.push_back(static_cast<uint8_t>(~n & 0xff));
        z.push_back(static_cast<uint8_t>((~n >> 8) & 0xff));
        z.insert(z.end(), raw.begin() + static_cast<long>(pos), raw.begin() + static_cast<long>(pos + n));
        pos += n;
    }
    // Adler-32 is taken over the uncompressed bytes, filter bytes included, and closes the zlib
    // stream in big-endian order.
    uint32_t a = 1, b = 0;
    for (uint8_t v : raw) {
        a = (a + v) % 65521;
        b = (b + a) % 65521;
    }
    PutBig32(z, (b << 16) | a);

    std::vector<uint8_t> png = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1a, '\n'};
    // The length counts the data alone, while the checksum covers the type and the data. That is
    // why both are joined in body first. The type must have four characters.
    auto chunk = [&](const char* type, const std::vector<uint8_t>& data) {
        PutBig32(png, static_cast<uint32_t>(data.size()));
        std::vector<uint8_t> body(type, type + 4);
        body.insert(body.end(), data.begin(), data.end());
        png.insert(png.end(), body.begin(), body.end());
        PutBig32(png, ~Crc32(body.data(), body.size()));
    };
    std::vector<uint8_t> header;
    PutBig32(header, static_cast<uint32_t>(width));
    PutBig32(header, static_cast<uint32_t>(height));
    header.insert(header.end(), {8, 6, 0, 0, 0});  // 8-bit RGBA
    chunk("IHDR", header);
    chunk("IDAT", z);
    chunk("IEND", {});
    return png;
}

// Box-filters the picture into the cell at (left, top) and blends it over what is there.
void Paste(std::vector<uint8_t>& sheet, int sheetWidth, const engine::Picture& p, int left, int top, int cell) {
    // Leaves a margin of 4 pixels on each side and never enlarges. With a cell of 160, a 304x152
    // picture gets scale 0.5 and is drawn 152x76, at 4 from the left and 42 from the top.
    const float scale = std::min(1.0f, std::min(static_cast<float>(cell - 8) / p.width, static_cast<float>(cell - 8) / p.height));
    const int w = std::max(1, static_cast<int>(p.width * scale)), h = std::max(1, static_cast<int>(p.height * scale));
    const int ox = left + (cell - w) / 2, oy = top + (cell - h) / 2;
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            // The source columns under this output pixel: at scale 0.5, x = 3 covers columns 6 and
            // 7. The outer max keeps the box at least one pixel wide, so the division by n below
            // is never by zero.
            const int x0 = static_cast<int>(x / scale), x1 = std::max(x0 + 1, std::min(p.width, static_cast<int>((x + 1) / scale)));
            const int y0 = static_cast<int>(y / scale), y1 = std::max(y0 + 1, std::min(p.height, static_cast<int>((y + 1) / scale)));
            std::array<float, 4> sum{};
            for (int sy = y0; sy < y1; ++sy)
                for (int sx = x0; sx < x1; ++sx) {
                    const uint8_t* s = p.At(sx, sy);
                    const float alpha = s[3] / 255.0f;
                    // Colour is weighted by alpha, so the colour stored in fully transparent
                    // pixels does not bleed into the edges.
                    for (int k = 0; k < 3; ++k) sum[static_cast<size_t>(k)] += s[k] * alpha;
                    sum[3] += alpha;
                }
            const float n = static_cast<float>((x1 - x0) * (y1 - y0));
            const float alpha = sum[3] / n;
            uint8_t* d = &sheet[(static_cast<size_t>(oy + y) * sheetWidth + ox + x) * 4];
            // The averaged colour already carries its alpha, so only the background is scaled. A
            // box that is half opaque white and half clear, over a value of 100, gives 127.5 + 50,
            // stored as 177. Alpha stays untouched because the sheet is opaque.
            for (int k = 0; k < 3; ++k)
                d[k] = static_cast<uint8_t>(std::min(255.0f, sum[static_cast<size_t>(k)] / n + d[k] * (1 - alpha)));
        }
}

TEST(ContactSheet, WritesEveryPictureWhenAsked) {
    const char* path = std::getenv("CHAINPOP_CONTACT_SHEET");
    if (!path || !*path) GTEST_SKIP() << "set CHAINPOP_CONTACT_SHEET to a .png path to write the sheet";
    const char* cellEnv = std::getenv("CHAINPOP_CONTACT_SHEET_CELL");
    // Text that is not a number becomes 0 in atoi and is then raised to 32. The lower bound also
    // keeps the cell larger than the margin that Paste takes off.
    const int cell = cellEnv ? std::clamp(std::atoi(cellEnv), 32, 1024) : 160;

    engine::PictureLibrary library;
    art::RegisterPictures(library);
    const int count = static_cast<int>(library.Count());
    // Rounds up so that a partly filled last row has room: 41 pictures need 5 rows.
    const int columns = 10, rows = (count + columns - 1) / columns;
    const int width = columns * cell, height = rows * cell;
    std::vector<uint8_t> sheet(static_cast<size_t>(width) * height * 4);
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x) {
            // Squares of 10 pixels that alternate between two brightness levels.
            const uint8_t v = ((x / 10 + y / 10) % 2) ? 196 : 150;
            uint8_t* d = &sheet[(static_cast<size_t>(y) * width + x) * 4];
            d[0] = static_cast<uint8_t>(v - 40);
            d[1] = static_cast<uint8_t>(v - 20);
            d[2] = v;
            d[3] = 255;
        }
    for (int i = 0; i < count; ++i) {
        // Ids start at 1 while sheet positions start at 0.
        const engine::Picture* p = library.Get(static_cast<engine::PictureId>(i + 1));
        ASSERT_NE(p, nullptr);
        // A picture without width leaves its cell bare, and the ones after it keep their places.
        if (p->width == 0) continue;
        Paste(sheet, width, *p, (i % columns) * cell, (i / columns) * cell, cell);
        // The printed number is the position from 0, so number 37 is in row 3, column 7, both
        // counted from 0.
        std::printf("%3d %s\n", i, library.Name(static_cast<engine::PictureId>(i + 1)).c_str());
    }
    const std::vector<uint8_t> png = EncodePng(width, height, sheet);
    // Binary mode, since a text mode that translates newlines would damage the PNG bytes.
    FILE* file = std::fopen(path, "wb");
    ASSERT_NE(file, nullptr) << "cannot write " << path;
    const size_t written = std::fwrite(png.data(), 1, png.size(), file);
    std::fclose(file);
    EXPECT_EQ(written, png.size());
}

}  // namespace
