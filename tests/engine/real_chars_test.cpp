// The C library's stand-ins for floating-point to_chars / from_chars (the browser build's) against the
// standard library's answers on this build: the same shortest digits, the same value read back, the same
// refusals.
#include <gtest/gtest.h>

#include <charconv>
#include <cmath>
#include <cstring>
#include <limits>
#include <random>
#include <string>

#include "engine/real_chars.h"

namespace {

// Writes floats and doubles with CRealToChars, reads the text back with CRealFromChars and holds
// both against std::to_chars and std::from_chars. Layout may differ between the two writers, so
// the texts are compared by significant digits, and the value read back covers sign and exponent.
// A second test feeds fixed texts to both readers and compares error code, stopping point and
// value.
template <class T>
std::string CText(T value) {
    char buffer[64];
    char* end = engine::CRealToChars(buffer, buffer + sizeof buffer, value);
    return end ? std::string(buffer, end) : "<none>";
}

// The significant digits of a number's text, without sign, point, leading zeros or exponent.
std::string Digits(const std::string& text) {
    std::string digits;
    for (char c : text.substr(0, text.find_first_of("eE"))) {
        // Zeros are skipped until another digit has been seen: 0.00120 gives 12 once the trailing
        // zero is dropped below. Zero and infinity give an empty string.
        if (c >= '0' && c <= '9' && !(digits.empty() && c == '0')) digits += c;
    }
    while (!digits.empty() && digits.back() == '0') digits.pop_back();
    return digits;
}

template <class T>
void ExpectSameAsStandard(T value) {
    char standard[64];
    // Scientific: the plain form writes a whole number of up to 17 digits out in full, past its shortest digits.
    const auto written = std::to_chars(standard, standard + sizeof standard, value, std::chars_format::scientific);
    const std::string expected(standard, written.ptr);
    const std::string text = CText(value);
    T back{};
    const auto read = engine::CRealFromChars(text.data(), text.data() + text.size(), back);
    ASSERT_EQ(read.ec, std::errc()) << text;
    EXPECT_EQ(read.ptr, text.data() + text.size()) << text;
    if (std::isnan(value)) {
        EXPECT_TRUE(std::isnan(back)) << text;
        return;
    }
    EXPECT_EQ(back, value) << text << " vs " << expected;
    // -0.0 equals 0.0, so a lost sign would pass the comparison above.
    EXPECT_EQ(std::signbit(back), std::signbit(value)) << text;
    // Reading back alone would let too long a text pass: 0.100000001 reads back as 0.1f, but its
    // digits are 100000001 where the shortest are just 1.
    EXPECT_EQ(Digits(text), Digits(expected)) << text << " vs " << expected;
}

TEST(RealChars, ShortestDigitsThatReadBackAsTheStandardLibrarys) {
    for (float f : {0.0f, -0.0f, 0.1f, 1.0f, -2.5f, 1.0f / 3, 123456.79f, 1e-7f, 3.4028235e38f, 1.17549435e-38f,
                    1e-45f, 100000000.0f, 0.0001f, std::numeric_limits<float>::infinity()})
        ExpectSameAsStandard(f);
    for (double d : {0.0, 0.1, 1.0 / 3, -1e300, 5e-324, 2.2250738585072014e-308, 123456789012345678.0})
        ExpectSameAsStandard(d);
    std::mt19937 random(7);
    for (int i = 0; i < 20000; ++i) {
        // Random bits rather than random values spread the samples over all exponents, subnormals
        // included; patterns that are infinities or NaNs are skipped.
        const uint32_t bits = random();
        float f;
        std::memcpy(&f, &bits, sizeof f);
        if (std::isfinite(f)) ExpectSameAsStandard(f);
        const uint64_t wide = (uint64_t{random()} << 32) | random();
        double d;
        std::memcpy(&d, &wide, sizeof d);
        if (std::isfinite(d)) ExpectSameAsStandard(d);
    }
}

TEST(RealChars, ReadingAcceptsAndRefusesWhatFromCharsDoes) {
    // Several of these part from_chars from the C library's strtof, which skips leading space and
    // takes a plus sign and hexadecimal; from_chars reads 0x10 as 0 and stops at the x.
    for (const char* text : {"", "-", " 1", "+1", "0x10", "abc", "1e999", "-1e999", "1e-999", "2.5x", "-0.75", "1e-40",
                             "inf", "-infinity", "nan", ".5", "5.", "1e", "1e+", "00012"}) {
        const char* end = text + std::strlen(text);
        // No text in the table reads as 42, so a changed value shows that a refusal wrote to it.
        float standard = 42, ours = 42;
        const auto expected = std::from_chars(text, end, standard);
        const auto read = engine::CRealFromChars(text, end, ours);
        EXPECT_EQ(read.ec, expected.ec) << '"' << text << '"';
        EXPECT_EQ(read.ptr, expected.ptr) << '"' << text << '"';
        if (expected.ec == std::errc() && !std::isnan(standard)) {
            EXPECT_EQ(ours, standard) << '"' << text << '"';
        } else if (expected.ec != std::errc()) {
            EXPECT_EQ(ours, 42) << "a refused text leaves the value: " << text;
        }
    }
}

}  // namespace
