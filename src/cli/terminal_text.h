#pragma once

#include "core/strings/character_count.h"

#include <cstddef>
#include <string>
#include <string_view>

namespace rooftop::cli {

// Characters on a terminal: UTF-8 continuation bytes take no room.
inline std::size_t displayWidth(std::string_view text) {
    return characterCount(text);
}

// `text` filled with blanks to `width` characters, on the left when `right`.
inline void pad(std::string& out, std::string_view text, std::size_t width, bool right) {
    const std::size_t used = displayWidth(text);
    const std::string fill(width > used ? width - used : 0, ' ');
    out += right ? fill + std::string(text) : std::string(text) + fill;
}

} // namespace rooftop::cli
