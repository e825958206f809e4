#pragma once

#include <cstddef>
#include <string_view>

namespace rooftop {

// The characters of a UTF-8 text: continuation bytes do not count. What a
// person counts, and what a box's length limit counts.
inline std::size_t characterCount(std::string_view utf8) {
    std::size_t n = 0;
    for (const char ch : utf8) {
        n += (static_cast<unsigned char>(ch) & 0xC0) != 0x80 ? 1 : 0;
    }
    return n;
}

} // namespace rooftop
