#include "ui/documents/data_sheet_painter.h"

#include "ui/platform/fonts.h"
#include "ui/platform/qt_text.h"

#include <QFontMetricsF>
#include <QPainter>
#include <QStringList>
#include <QSvgRenderer>

#include <algorithm>
#include <cmath>
#include <utility>

namespace rooftop {

namespace {

// A screen pixel of the design, 1/96 inch: the width of the page's rules.
constexpr double kRuleWidth = 15;

QRectF rectOf(const TwipsRect& r) {
    return QRectF(r.left, r.top, r.width, r.height);
}

void paintPicture(QPainter& painter, const SheetPicture& picture) {
    const QString resource = sheetPictureResource(picture.picture);
    if (resource.isEmpty()) {
        return;
    }
    QSvgRenderer renderer(resource);
    if (!renderer.isValid()) {
        return;
    }
    renderer.setAspectRatioMode(Qt::KeepAspectRatio);
    renderer.render(&painter, rectOf(picture.box));
}

} // namespace

void paintSheetText(QPainter& painter, const SheetText& text) {
    if (text.text.empty()) {
        return;
    }
    const QString s = qtText(text.text);
    const QRectF box = rectOf(text.box);
    const bool centred = text.align == SheetAlign::Centre;
    if (text.wrap) {
        painter.setFont(sheetFont(text.font));
        const Qt::Alignment horizontal = centred                           ? Qt::AlignHCenter
                                         : text.align == SheetAlign::Right ? Qt::AlignRight
                                                                           : Qt::AlignLeft;
        painter.drawText(box, Qt::AlignTop | Qt::TextWordWrap | horizontal, s);
        return;
    }
    // On the baseline of its role's font, made smaller or not, so a caption
    // keeps the line of its value.
    const QFont font = fittedSheetFont(text);
    const QFontMetricsF metrics(font);
    double baseline = box.top() + QFontMetricsF(sheetFont(text.font)).ascent();
    painter.setFont(font);
    for (const QString& line : s.split('\n')) {
        const double advance = metrics.horizontalAdvance(line);
        const double left = centred ? box.left() + (box.width() - advance) / 2
                            : text.align == SheetAlign::Right
                                ? box.right() - kSheetTextSlack - advance
                                : box.left();
        painter.drawText(QPointF(left, baseline), line);
        baseline += sheetLineSpacing(text.font);
    }
}

QFont sheetFont(SheetFont role) {
    const FontSpec design = sheetFontSpec(role);
    QFont font = pageFont(qtText(design.family), FontKind::Sans, design.pointSize, design.bold);
    // Unhinted advances scale with the size, so the fit holds on every device.
    font.setHintingPreference(QFont::PreferNoHinting);
    return font;
}

double sheetTextWidth(std::string_view text, SheetFont role) {
    return QFontMetricsF(sheetFont(role)).horizontalAdvance(qtText(text));
}

QFont fittedSheetFont(const SheetText& text) {
    QFont font = sheetFont(text.font);
    if (text.wrap) {
        return font;
    }
    // The widest of its lines decides.
    const QStringList lines = qtText(text.text).split('\n');
    const auto widest = [&lines](const QFont& candidate) {
        const QFontMetricsF metrics(candidate);
        double width = 0;
        for (const QString& line : lines) {
            width = std::max(width, metrics.horizontalAdvance(line));
        }
        return width;
    };
    const double room = text.box.width - kSheetTextSlack;
    const double advance = widest(font);
    if (advance <= room) {
        return font;
    }
    int size = static_cast<int>(std::floor(font.pixelSize() * room / advance));
    for (; size > 1; --size) {
        font.setPixelSize(size);
        if (widest(font) <= room) {
            break;
        }
    }
    return font;
}

QString sheetPictureResource(std::string_view key) {
    if (key.empty()) {
        return {};
    }
    if (key == "logo") {
        return QStringLiteral(":/pictures/logo.svg");
    }
    return QStringLiteral(":/pictures/datasheet_%1.svg").arg(qtText(key).toLower());
}

void paintDataSheet(QPainter& painter, const DataSheetPage& page) {
    painter.save();
    painter.setRenderHints(QPainter::Antialiasing | QPainter::TextAntialiasing |
                           QPainter::SmoothPixmapTransform);
    painter.fillRect(QRectF(0, 0, kSheetPageWidth, kSheetPageHeight), Qt::white);
    for (const SheetPicture& picture : page.pictures) {
        paintPicture(painter, picture);
    }
    painter.setPen(QPen(Qt::black, kRuleWidth, Qt::SolidLine, Qt::SquareCap));
    for (const SheetLine& line : page.lines) {
        painter.drawLine(QPointF(line.x1, line.y1), QPointF(line.x2, line.y2));
    }
    painter.setPen(Qt::black);
    for (const SheetText& text : page.texts) {
        paintSheetText(painter, text);
    }
    painter.restore();
}

Page dataSheetPrintPage(DataSheetPage page) {
    return {QSizeF(kSheetPageWidth, kSheetPageHeight),
            [page = std::move(page)](QPainter& painter) { paintDataSheet(painter, page); }};
}

} // namespace rooftop
