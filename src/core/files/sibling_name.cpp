#include "core/files/sibling_name.h"

#include "core/files/file_fingerprint.h"

#include <algorithm>
#include <cstdio>

namespace rooftop {

std::string siblingStem(std::string_view name, std::size_t added) {
    if (name.size() + added <= kLongestFileName) {
        return std::string(name);
    }
    constexpr std::size_t kHashText = 17; // "~" and 16 hex digits
    std::size_t keep =
        kLongestFileName > added + kHashText ? kLongestFileName - added - kHashText : 0;
    keep = std::min(keep, name.size());
    // Not in the middle of a character: UTF-8 continuation bytes are 10xxxxxx.
    while (keep > 0 && (static_cast<unsigned char>(name[keep]) & 0xC0) == 0x80) {
        --keep;
    }
    ContentHash hash;
    hash.add(name);
    char text[kHashText + 1];
    std::snprintf(text, sizeof text, "~%016llx", static_cast<unsigned long long>(hash.value()));
    return std::string(name.substr(0, keep)) + text;
}

} // namespace rooftop
