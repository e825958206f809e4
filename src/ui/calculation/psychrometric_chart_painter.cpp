/*
 * Lays out the psychrometric chart either as a whole page or as a picture for a report. Each is
 * returned as a Page holding its size and a painting function that captures copies of the content
 * it needs. On the page, paintChartPage works downwards with a running y in twips: title,
 * conditions, chart, table of states, note. The chart gets the height left once the parts below it
 * are reserved.
 */
#include "ui/calculation/psychrometric_chart_painter.h"

#include "core/geometry/twips.h"
#include "ui/calculation/psychrometric_chart.h"
#include "ui/platform/fonts.h"
#include "ui/platform/own_words.h"
#include "ui/platform/qt_text.h"

#include <QPainter>

#include <algorithm>
#include <vector>

namespace rooftop {

namespace {

// Twips throughout, 1440 to the inch: 720 is half an inch of margin on each side.
constexpr double kMargin = 720;
constexpr double kPictureWidth = kA4WidthTwips - 2 * kMargin;
constexpr double kPictureHeight = 7200;
constexpr double kPictureNoteHeight = 620; // three lines
constexpr double kTableHeaderHeight = 420; // two lines
constexpr double kTableRowHeight = 260;

QFont font(double points, bool bold = false) {
    return pageFont(QStringLiteral("DejaVu Sans"), FontKind::Sans, points, bold);
}

// Needs c.path, since the rows come from its states. The name column is 2400 twips and the number
// columns share the rest: for example, width 10000 with five headers gives (10000 - 2400) / 4 =
// 1900 each, of which the text uses 1700, leaving a 200-twip gap.
void paintTable(QPainter& painter, const ChartContent& c, double left, double top, double width) {
    const std::vector<std::string> header = stateTableHeader(c.languageCode);
    const std::vector<std::vector<std::string>> rows =
        stateTableRows(*c.path, c.languageCode, c.separator);
    const double nameWidth = 2400;
    const double numberWidth = (width - nameWidth) / double(header.size() - 1);
    auto cell = [&](std::size_t col, double y, double height) {
        const double x = col == 0 ? left : left + nameWidth + numberWidth * double(col - 1);
        return QRectF(x, y, col == 0 ? nameWidth : numberWidth - 200, height);
    };
    painter.setPen(Qt::black);
    painter.setFont(font(8, true));
    for (std::size_t col = 0; col < header.size(); ++col) {
        painter.drawText(cell(col, top, kTableHeaderHeight),
                         (col == 0 ? Qt::AlignLeft : Qt::AlignRight) | Qt::AlignBottom |
                             Qt::TextWordWrap,
                         // The unit on a line of its own, never broken.
                         qtText(header[col]).replace(" (", "\n("));
    }
    double y = top + kTableHeaderHeight + 30;
    painter.drawLine(QPointF(left, y), QPointF(left + width, y));
    y += 40;
    painter.setFont(font(8.5));
    for (const auto& row : rows) {
        for (std::size_t col = 0; col < row.size(); ++col) {
            painter.drawText(cell(col, y, kTableRowHeight),
                             (col == 0 ? Qt::AlignLeft : Qt::AlignRight) | Qt::AlignVCenter,
                             qtText(row[col]));
        }
        y += kTableRowHeight;
    }
}

constexpr double kNoteHeight = 1100; // up to six lines

void paintChartPage(QPainter& painter, const ChartContent& c, QSizeF size) {
    const double width = size.width() - 2 * kMargin;
    double y = kMargin;
    painter.setPen(Qt::black);
    painter.setFont(font(14, true));
    QString title = ownWords("psychrometric_chart", c.languageCode);
    if (c.path) {
        title += " - " + qtText(airPathSubject(*c.path));
    }
    // A long model and mode name on a narrow page: smaller, not cut.
    const QRectF titleBox(kMargin, y, width, 420);
    // Measured as one line at 14 points. When wider than the page, the size is scaled by width /
    // needed: for example, 12000 twips needed in 9000 gives 10.5 points.
    const double needed =
        painter.boundingRect(titleBox, Qt::AlignLeft | Qt::AlignTop, title).width();
    if (needed > width) {
        painter.setFont(font(14 * width / needed, true));
    }
    painter.drawText(titleBox, Qt::AlignLeft | Qt::AlignTop, title);
    y += 440;
    if (c.path) {
        painter.setFont(font(9));
        painter.drawText(QRectF(kMargin, y, width, 300), Qt::AlignLeft | Qt::AlignTop,
                         qtText(airPathConditions(*c.path, c.languageCode, c.separator)));
    }
    // The conditions' space is kept even without a result, so the chart starts at the same height
    // either way.
    y += 420;

    // The page paints its own title, so the chart's copy loses its title and subtitle, which
    // paintPsychrometricChart would otherwise paint above the chart a second time.
    ChartContent chart = c;
    chart.title.clear();
    chart.subtitle.clear();
    const double tableHeight =
        c.path ? kTableHeaderHeight + kTableRowHeight * double(c.path->states.size()) : 0;
    // Reserved below the chart: a 360 gap, the table, a 400 gap, the note and the bottom margin.
    // The note's room is kept even when there is no table.
    const double below = 360 + tableHeight + 400 + kNoteHeight + kMargin;
    // The chart is at most 0.84 as high as it is wide, and shrinks when the page cannot hold that
    // and the rest.
    const double chartHeight = std::min(width * 0.84, size.height() - y - below);
    paintPsychrometricChart(painter, QRectF(kMargin, y, width, chartHeight), chart);
    y += chartHeight + 360;
    if (!c.path) {
        return;
    }
    paintTable(painter, c, kMargin, y, width);
    y += tableHeight + 400;
    painter.setPen(QColor(0x49, 0x50, 0x57));
    painter.setFont(font(7.5));
    painter.drawText(QRectF(kMargin, y, width, kNoteHeight),
                     Qt::AlignLeft | Qt::AlignTop | Qt::TextWordWrap,
                     qtText(airPathNote(*c.path, c.languageCode) + "\n" +
                            enthalpyNote(c.languageCode, c.separator)));
}

} // namespace

Page psychrometricChartPage(const ChartContent& content) {
    return psychrometricChartPage(content, QSizeF(kA4WidthTwips, kA4HeightTwips));
}

Page psychrometricChartPage(const ChartContent& content, QSizeF sizeTwips) {
    return {
        sizeTwips,
        [content, sizeTwips](QPainter& painter) { paintChartPage(painter, content, sizeTwips); },
        kMargin};
}

Page psychrometricChartPicture(const ChartContent& content) {
    ChartContent titled = content;
    if (content.path) {
        titled.title = ownWords("psychrometric_chart", content.languageCode) + " - " +
                       qtText(airPathSubject(*content.path));
        titled.subtitle =
            qtText(airPathConditions(*content.path, content.languageCode, content.separator));
    }
    const QString note =
        content.path ? qtText(airPathNote(*content.path, content.languageCode)) : QString();
    return {QSizeF(kPictureWidth, kPictureHeight + kPictureNoteHeight),
            [titled, note](QPainter& painter) {
                paintPsychrometricChart(painter, QRectF(0, 0, kPictureWidth, kPictureHeight),
                                        titled);
                // The strip is painted white first; the note's box starts 80 twips above it and is
                // inset 360 twips on each side.
                painter.fillRect(QRectF(0, kPictureHeight, kPictureWidth, kPictureNoteHeight),
                                 Qt::white);
                painter.setPen(QColor(0x49, 0x50, 0x57));
                painter.setFont(font(7));
                painter.drawText(
                    QRectF(360, kPictureHeight - 80, kPictureWidth - 720, kPictureNoteHeight),
                    Qt::AlignLeft | Qt::AlignTop | Qt::TextWordWrap, note);
            }};
}

} // namespace rooftop
