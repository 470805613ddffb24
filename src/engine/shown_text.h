// Text from outside the program (a member name from a file, a command-line value, a tap name, a server's
// answer) as a message shows it: on one line, readable, and short however long the text is.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace engine {

// Enough to recognise a value, short enough for a message of one line.
inline constexpr size_t kShownTextLength = 60;

// `text` with every control character (a NUL, a line break, ESC), DEL and byte that is not part of well-formed
// UTF-8 written as \xNN; when that comes to more than `length` bytes it is cut there, a character or an escape
// kept whole, and "..." follows. Only the start of `text` is read, however long it is.
std::string ShownText(std::string_view text, size_t length = kShownTextLength);

// A file's name for the start of a message: escaped as ShownText does, but never cut.
std::string ShownFileName(std::string_view name);

}  // namespace engine
