// Shortest round-trip text of a float or double, and its reader, with std::to_chars / std::from_chars where
// the standard library has them for floating point. Where it does not (the LLVM 14 libc++ of the browser
// build), the C library stands in: the fewest significant digits that read back to the same value, and
// strtof / strtod held to from_chars' rules (no leading space, no '+', no hexadecimal).
#pragma once

#include <charconv>
#include <system_error>

namespace engine {

// Writes `value` into [first, last) and returns the end of what was written (nullptr when it does not fit).
char* RealToChars(char* first, char* last, float value);
char* RealToChars(char* first, char* last, double value);

// Reads a number from [first, last) as std::from_chars does with the general format.
std::from_chars_result RealFromChars(const char* first, const char* last, float& value);
std::from_chars_result RealFromChars(const char* first, const char* last, double& value);

// The C library's stand-ins, which the four above use where the standard library lacks floating-point
// to_chars / from_chars; here on every build so that the desktop's tests hold them to the standard's answers.
char* CRealToChars(char* first, char* last, float value);
char* CRealToChars(char* first, char* last, double value);
std::from_chars_result CRealFromChars(const char* first, const char* last, float& value);
std::from_chars_result CRealFromChars(const char* first, const char* last, double& value);

}  // namespace engine
