#pragma once

#include "core/documents/data_sheet_content.h"
#include "core/files/file_lock.h"
#include "ui/platform/qt_text.h"

#include <QDate>
#include <QDateTime>
#include <QLocale>
#include <QString>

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
            stdText(locale.monthName(m, QLocale::ShortFormat));
    }
    return sheetDateText(today.year(), today.month(), today.day(), months);
}

// A UTC date and time as files keep it ("2024-05-01T10:15:00Z") in the user's
// time zone and locale; empty for a text that is none.
inline QString localDateTime(const std::string& iso) {
    const QDateTime when = QDateTime::fromString(qtText(iso), Qt::ISODate);
    return when.isValid() ? QLocale().toString(when.toLocalTime(), QLocale::ShortFormat)
                          : QString();
}

// Who holds a file, since when in the user's time.
inline LockHolder withLocalTime(LockHolder holder) {
    if (const QString since = localDateTime(holder.since); !since.isEmpty()) {
        holder.since = stdText(since);
    }
    return holder;
}

} // namespace rooftop
