#include "engine/real_chars.h"

#if defined(_LIBCPP_VERSION) && _LIBCPP_VERSION < 170000
#define CHAINPOP_REAL_CHARS_FROM_C 1
#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#endif

namespace engine {

#ifndef CHAINPOP_REAL_CHARS_FROM_C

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

#else

namespace {

template <class T>
T ReadC(const char* text, char** end) {
    if constexpr (sizeof(T) == sizeof(float)) {
        return std::strtof(text, end);
    } else {
        return std::strtod(text, end);
    }
}

template <class T>
char* Write(char* first, char* last, T value, int mostDigits) {
    char buffer[64];
    int length = 0;
    for (int digits = 1; digits <= mostDigits; ++digits) {
        length = std::snprintf(buffer, sizeof buffer, "%.*g", digits, static_cast<double>(value));
        if (ReadC<T>(buffer, nullptr) == value || value != value) break;  // NaN never compares equal
    }
    if (length <= 0 || length > last - first) return nullptr;
    std::memcpy(first, buffer, static_cast<size_t>(length));
    return first + length;
}

template <class T>
std::from_chars_result Read(const char* first, const char* last, T& value) {
    const std::string text(first, last);
    const char lead = text.empty() ? '\0' : text[0] == '-' && text.size() > 1 ? text[1] : text[0];
    const bool refused = text.empty() || lead == '+' || lead == ' ' || lead == '\t' || lead == '\n' ||
                         text.find_first_of("xX") != std::string::npos;
    if (refused) return {first, std::errc::invalid_argument};
    char* end = nullptr;
    errno = 0;
    const T read = ReadC<T>(text.c_str(), &end);
    if (end == text.c_str()) return {first, std::errc::invalid_argument};
    const char* stop = first + (end - text.c_str());
    if (errno == ERANGE) return {stop, std::errc::result_out_of_range};
    value = read;
    return {stop, std::errc()};
}

}  // namespace

char* RealToChars(char* first, char* last, float value) { return Write(first, last, value, 9); }
char* RealToChars(char* first, char* last, double value) { return Write(first, last, value, 17); }
std::from_chars_result RealFromChars(const char* first, const char* last, float& value) {
    return Read(first, last, value);
}
std::from_chars_result RealFromChars(const char* first, const char* last, double& value) {
    return Read(first, last, value);
}

#endif

}  // namespace engine
