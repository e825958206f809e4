#pragma once

#include <QString>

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

} // namespace rooftop
