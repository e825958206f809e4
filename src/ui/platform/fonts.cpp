#include "ui/platform/fonts.h"

#include "core/geometry/twips.h"

#include <QFontDatabase>
#include <QStringList>

#include <cmath>

namespace rooftop {

namespace {

QString installedFamily(const QString& family, FontKind kind) {
    const QStringList installed = QFontDatabase::families();
    if (installed.contains(family, Qt::CaseInsensitive)) {
        return family;
    }
    const QStringList sameKind = kind == FontKind::Sans
                                     ? QStringList{"Liberation Sans", "DejaVu Sans"}
                                     : QStringList{"Liberation Serif", "DejaVu Serif"};
    for (const QString& candidate : sameKind) {
        if (installed.contains(candidate, Qt::CaseInsensitive)) {
            return candidate;
        }
    }
    return {};
}

} // namespace

QFont designedFont(const QString& family, FontKind kind, double pointSize, bool bold, bool italic) {
    QFont font;
    const QString chosen = installedFamily(family, kind);
    if (!chosen.isEmpty()) {
        font.setFamily(chosen);
    }
    // Lets the font system pick a face of the right kind when none above is there.
    font.setStyleHint(kind == FontKind::Sans ? QFont::SansSerif : QFont::Serif);
    font.setPointSizeF(pointSize);
    font.setBold(bold);
    font.setItalic(italic);
    return font;
}

QFont pageFont(const QString& family, FontKind kind, double pointSize, bool bold) {
    QFont font = designedFont(family, kind, pointSize, bold);
    font.setPixelSize(static_cast<int>(std::lround(pointSize * kTwipsPerPoint)));
    return font;
}

} // namespace rooftop
