#pragma once

#include <QLocale>

namespace rooftop {

// The decimal separator of the locale the user works in, as the core takes it.
inline char decimalSeparator() {
    const QString separator = QLocale().decimalPoint();
    return separator.size() == 1 && separator.at(0).unicode() < 0x80
               ? static_cast<char>(separator.at(0).unicode())
               : '.';
}

} // namespace rooftop
