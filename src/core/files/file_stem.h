#pragma once

#include <string>

namespace rooftop {

// `text` with every character but ASCII letters, digits, '-' and '_' turned
// into '_': a file name every desktop and file system takes as it is.
inline std::string plainFileStem(std::string text) {
    for (char& ch : text) {
        const bool plain = (ch >= 'A' && ch <= 'Z') || (ch >= 'a' && ch <= 'z') ||
                           (ch >= '0' && ch <= '9') || ch == '-' || ch == '_';
        if (!plain) {
            ch = '_';
        }
    }
    return text;
}

} // namespace rooftop
