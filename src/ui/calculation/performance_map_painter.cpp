/*
 * Paints the performance map onto an A4 page measured in twips. Top to bottom it draws a bold
 * title with the map's subject, the wrapped conditions, the chart rebuilt in an offscreen scene
 * and rendered as vectors, and then the table with a rule under its header. The running `y` moves
 * down the page after each block, so each block starts where the one before ended.
 * `performanceMapPage` wraps `paintMapPage` in a `Page` whose callback captures the `MapView` by
 * value. When the table header is empty, the page stops after the conditions.
 */
#include "ui/calculation/performance_map_painter.h"

#include "core/geometry/twips.h"
#include "ui/calculation/performance_map_chart.h"
#include "ui/platform/fonts.h"
#include "ui/platform/own_words.h"
#include "ui/platform/qt_text.h"

#include <QGraphicsLayout>
#include <QGraphicsScene>
#include <QPainter>
#include <QtCharts/QChart>

#include <algorithm>

namespace rooftop {

namespace {

// Margin in twips on every side: 720 twips is half an inch. The same value is handed to the `Page`
// as its margin.
constexpr double kMargin = 720;

void paintMapPage(QPainter& painter, const MapView& view) {
    const PerformanceMap& map = view.map;
    const MapTable& table = view.table;
    // Printable width between the left and right margins.
    const double width = kA4WidthTwips - 2 * kMargin;
    double y = kMargin;
    auto font = [](double points, bool bold) {
        return pageFont(QStringLiteral("DejaVu Sans"), FontKind::Sans, points, bold);
    };
    painter.setPen(Qt::black);
    painter.setFont(font(14, true));
    painter.drawText(QRectF(kMargin, y, width, 400), Qt::AlignLeft | Qt::AlignTop,
                     ownWords("performance_map", view.languageCode) + " - " +
                         qtText(mapSubject(map)));
    // The title box is 400 high, so stepping 420 leaves a 20 twip gap before the conditions.
    y += 420;
    painter.setFont(font(8.5, false));
    painter.drawText(QRectF(kMargin, y, width, 400),
                     Qt::AlignLeft | Qt::AlignTop | Qt::TextWordWrap,
                     qtText(mapConditions(map, view.languageCode)));
    y += 460;
    const std::size_t columns = table.header.size();
    // The chart and table both depend on the header. With zero columns, `columns - 1` below would
    // wrap around, so the page ends here.
    if (columns == 0) {
        return; // no map was made
    }

    // The chart drawn again at a size whose lettering suits the page, as
    // vector graphics.
    const QSizeF chartPixels(860, 520);
    // The scene takes the chart as an item and deletes it when the scene goes out of scope at the
    // end of this function.
    QGraphicsScene scene;
    QChart* chart = buildPerformanceMapChart(view);
    scene.addItem(chart);
    chart->resize(chartPixels);
    // Activating the layout positions the chart's parts at the new size before the scene is
    // rendered.
    chart->layout()->activate();
    // Keeps the chart's 860:520 aspect at the page width.
    const double chartHeight = width * chartPixels.height() / chartPixels.width();
    // Maps the whole 860x520 source rectangle onto the target rectangle, scaling the scene to the
    // page.
    scene.render(&painter, QRectF(kMargin, y, width, chartHeight),
                 QRectF(QPointF(0, 0), chartPixels));
    y += chartHeight + 240;

    // The table: equal number columns, the notes take the rest.
    const double numberWidth = 1000;
    // With, say, 5 columns, the 4 number columns take 1000 twips each and the notes column gets
    // `width - 4000`.
    const double notesWidth = width - numberWidth * double(columns - 1);
    const double rowHeight = 210;
    // Column `c` starts at `c * 1000` twips. Number cells lose 80 twips on the right as a gap, and
    // the last column is the notes column.
    auto columnRect = [&](std::size_t c, double top, double height) {
        const double left = kMargin + numberWidth * double(c);
        return QRectF(left, top, c + 1 == columns ? notesWidth : numberWidth - 80, height);
    };
    painter.setFont(font(6, true));
    for (std::size_t c = 0; c < columns; ++c) {
        // Header cells are three rows tall and bottom-aligned, so captions that wrap to fewer
        // lines still sit on the rule.
        painter.drawText(columnRect(c, y, 3 * rowHeight),
                         (c + 1 == columns ? Qt::AlignLeft : Qt::AlignRight) | Qt::AlignBottom |
                             Qt::TextWordWrap,
                         qtText(table.header[c]));
    }
    y += 3 * rowHeight + 40;
    painter.drawLine(QPointF(kMargin, y), QPointF(kMargin + width, y));
    y += 30;
    // A long note wraps onto more lines of its row rather than being cut.
    for (std::size_t r = 0; r < table.rows.size(); ++r) {
        // `currentRow` only matches `r` when it holds a value equal to `r`, so without a current
        // row no row is highlighted.
        const bool current = table.currentRow == r;
        painter.setFont(font(7.5, current));
        const QRectF notesCell = columnRect(columns - 1, y, rowHeight);
        // A row is at least `rowHeight` tall. It grows to the notes' wrapped height, measured with
        // the row's own font so a bold current row is measured bold.
        const double height =
            std::max(rowHeight, painter
                                    .boundingRect(notesCell, Qt::AlignLeft | Qt::TextWordWrap,
                                                  qtText(table.rows[r][columns - 1]))
                                    .height());
        if (current) {
            painter.fillRect(QRectF(kMargin, y, width, height), kMapCurrentRowColour);
        }
        // Rows are taken to line up with `map.points`. A point without a result is drawn in the
        // gap colour.
        painter.setPen(map.points[r].hasResult() ? Qt::black : kMapGapColour);
        for (std::size_t c = 0; c < columns; ++c) {
            const bool notes = c + 1 == columns;
            painter.drawText(columnRect(c, y, height),
                             (notes ? Qt::AlignLeft | Qt::TextWordWrap : Qt::AlignRight) |
                                 Qt::AlignVCenter,
                             qtText(table.rows[r][c]));
        }
        y += height;
    }
}

} // namespace

// The page is the full A4 size in twips. The callback paints later from its captured copy of the
// view.
Page performanceMapPage(const MapView& view) {
    return {QSizeF(kA4WidthTwips, kA4HeightTwips),
            [view](QPainter& painter) { paintMapPage(painter, view); }, kMargin};
}

} // namespace rooftop
