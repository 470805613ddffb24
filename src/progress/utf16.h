// UTF-8 text to and from the UTF-16LE bytes the stored-value encoding encrypts.
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace utf16 {

// Malformed UTF-8 (stray continuation bytes, overlong forms, surrogates, cut-off sequences) becomes U+FFFD,
// so every text can be stored.
std::string FromUtf8(std::string_view utf8);
// Empty when `bytes` is not UTF-16LE: an odd byte count or an unpaired surrogate.
std::optional<std::string> ToUtf8(std::string_view bytes);

}  // namespace utf16
