#pragma once

#include "core/documents/data_sheet_content.h"

#include <QDate>
#include <QLocale>

#include <array>
#include <string>

namespace rooftop {

// Today as the data sheet writes it, with the month abbreviations of the
// locale the user works in.
inline std::string todayText() {
    const QDate today = QDate::currentDate();
    const QLocale locale;
    std::array<std::string, 12> months;
    for (int m = 1; m <= 12; ++m) {
        months[static_cast<std::size_t>(m - 1)] =
            locale.monthName(m, QLocale::ShortFormat).toStdString();
    }
    return sheetDateText(today.year(), today.month(), today.day(), months);
}

} // namespace rooftop
