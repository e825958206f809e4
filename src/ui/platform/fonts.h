#pragma once

#include <QFont>
#include <QString>

namespace rooftop {

enum class FontKind { Sans, Serif };

// The font a window was drawn with, or, where the machine lacks it, an
// installed font of the same kind (the metric-compatible Liberation fonts
// first, so texts keep the widths the windows were laid out for).
QFont designedFont(const QString& family, FontKind kind, double pointSize, bool bold = false,
                   bool italic = false);

// designedFont for a painter whose unit is the twip: the size is set in
// pixels of the painter, so a page keeps its lettering on every device.
QFont pageFont(const QString& family, FontKind kind, double pointSize, bool bold = false);

} // namespace rooftop
