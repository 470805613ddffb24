/*
 * Converts float and double values to text and back through two interchangeable routes. On the C
 * route, Write prints with growing precision and uses ReadC to test each attempt, while Read
 * screens the text before handing it to the same ReadC. The macro below decides whether
 * RealToChars and RealFromChars forward to that route or call the standard library. The CReal
 * functions are compiled either way.
 */
#include "engine/real_chars.h"

#include <cerrno>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

// LLVM's libc++ has floating-point to_chars from version 14 on, from_chars only from version 20.
#if defined(_LIBCPP_VERSION) && _LIBCPP_VERSION < 200000
#define CHAINPOP_REAL_CHARS_FROM_C 1
#endif

namespace engine {
namespace {

// A float goes through strtof so that it is rounded once, straight from the decimal text, not
// first to double.
template <class T>
T ReadC(const char* text, char** end) {
    if constexpr (sizeof(T) == sizeof(float)) {
        return std::strtof(text, end);
    } else {
        return std::strtod(text, end);
    }
}

// Stops at the first precision that reads back equal: 0.1f ends at one digit as "0.1", while
// 16777216.0f needs eight. No terminating zero is written, and text that exactly fills the range
// still fits.
template <class T>
char* Write(char* first, char* last, T value, int mostDigits) {
    char buffer[64];
    int length = 0;
    for (int digits = 1; digits <= mostDigits; ++digits) {
        length = std::snprintf(buffer, sizeof buffer, "%.*g", digits, static_cast<double>(value));
        if (value != value || ReadC<T>(buffer, nullptr) == value) break;  // NaN never compares equal
    }
    if (length <= 0 || length > last - first) return nullptr;
    std::memcpy(first, buffer, static_cast<size_t>(length));
    return first + length;
}

// `value` is assigned only on success. The copy supplies the terminating zero that strtof and
// strtod need.
template <class T>
std::from_chars_result Read(const char* first, const char* last, T& value) {
    // from_chars reads hexadecimal only when asked to: "0x10" is 0 followed by other text.
    std::string text(first, last);
    text = text.substr(0, text.find_first_of("xX"));
    // Skipping the minus lets the next test refuse "-", "-+5" and "- 5" too.
    const size_t sign = !text.empty() && text[0] == '-' ? 1 : 0;
    // It takes no leading space or '+' either.
    const bool refused = text.size() == sign || text[sign] == '+' || std::strchr(" \t\n\v\f\r", text[sign]);
    if (refused) return {first, std::errc::invalid_argument};
    char* end = nullptr;
    // The C functions set errno on a range error but never clear it, so an old ERANGE would be
    // taken for this call's.
    errno = 0;
    const T read = ReadC<T>(text.c_str(), &end);
    if (end == text.c_str()) return {first, std::errc::invalid_argument};
    // The copy starts at `first`, so offsets match: "1.5abc" stops at first + 3.
    const char* stop = first + (end - text.c_str());
    if (errno == ERANGE && (read == 0 || std::isinf(read)))  // a subnormal result is no error
        return {stop, std::errc::result_out_of_range};
    value = read;
    return {stop, std::errc()};
}

}  // namespace

// Nine significant digits identify any float and 17 any double.
char* CRealToChars(char* first, char* last, float value) { return Write(first, last, value, 9); }
char* CRealToChars(char* first, char* last, double value) { return Write(first, last, value, 17); }
std::from_chars_result CRealFromChars(const char* first, const char* last, float& value) {
    return Read(first, last, value);
}
std::from_chars_result CRealFromChars(const char* first, const char* last, double& value) {
    return Read(first, last, value);
}

#ifdef CHAINPOP_REAL_CHARS_FROM_C

char* RealToChars(char* first, char* last, float value) { return CRealToChars(first, last, value); }
char* RealToChars(char* first, char* last, double value) { return CRealToChars(first, last, value); }
std::from_chars_result RealFromChars(const char* first, const char* last, float& value) {
    return CRealFromChars(first, last, value);
}
std::from_chars_result RealFromChars(const char* first, const char* last, double& value) {
    return CRealFromChars(first, last, value);
}

#else

// Without a precision argument, std::to_chars itself picks the shortest text that reads back
// exactly.
char* RealToChars(char* first, char* last, float value) {
    const auto result = std::to_chars(first, last, value);
    return result.ec == std::errc() ? result.ptr : nullptr;
}
char* RealToChars(char* first, char* last, double value) {
    const auto result = std::to_chars(first, last, value);
    return result.ec == std::errc() ? result.ptr : nullptr;
}
std::from_chars_result RealFromChars(const char* first, const char* last, float& value) {
    return std::from_chars(first, last, value);
}
std::from_chars_result RealFromChars(const char* first, const char* last, double& value) {
    return std::from_chars(first, last, value);
}

#endif

}  // namespace engine
