// The addresses of the web pages the game opens (its store page, the other games' pages): build settings read
// at start-up, so a bad one stops the start instead of failing the day a player presses the button.
#pragma once

#include <algorithm>
#include <cstddef>
#include <string_view>

// Longer than any store page's address, short enough to show and to hand to any browser.
inline constexpr size_t kMaxWebPageAddress = 2000;

// "https://" and a host at least, every character printable and no space: no other scheme (javascript:,
// file://) and nothing that could end a line or a command.
inline bool IsWebPageAddress(std::string_view address) {
    constexpr std::string_view kScheme = "https://";
    if (address.size() <= kScheme.size() || address.size() > kMaxWebPageAddress || !address.starts_with(kScheme))
        return false;
    return std::all_of(address.begin(), address.end(), [](char c) { return c > ' ' && c < 0x7f; });
}
