#pragma once

#include <QString>

#include <algorithm>

#include <string>
#include <string_view>

// The core's texts are UTF-8; Qt's are QString. Every window converts through
// these two.

namespace rooftop {

inline QString qtText(std::string_view text) {
    return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

inline std::string stdText(const QString& text) {
    return text.toStdString();
}

// A heading broken at the blank that leaves the shorter longest line, so that
// a column of numbers under it stays narrow.
inline QString twoLines(QString title) {
    qsizetype best = -1;
    qsizetype bestWidth = title.size();
    for (qsizetype i = title.indexOf(' '); i >= 0; i = title.indexOf(' ', i + 1)) {
        const qsizetype width = std::max(i, title.size() - i - 1);
        if (width < bestWidth) {
            best = i;
            bestWidth = width;
        }
    }
    if (best >= 0) {
        title[best] = '\n';
    }
    return title;
}

} // namespace rooftop
