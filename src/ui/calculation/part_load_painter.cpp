#include "ui/calculation/part_load_painter.h"

#include "core/common/twips.h"
#include "ui/platform/fonts.h"

#include <QGraphicsLayout>
#include <QGraphicsScene>
#include <QPainter>
#include <QtCharts/QChart>

#include <memory>

namespace rooftop {

namespace {

constexpr double kMargin = 720;
constexpr double kWidth = kA4WidthTwips - 2 * kMargin;

QFont font(double points, bool bold) {
    return pageFont(QStringLiteral("DejaVu Sans"), FontKind::Sans, points, bold);
}

// A line of text the width of the page; returns the height it took.
double paintLine(QPainter& painter, double y, const std::string& line, double points, bool bold) {
    painter.setFont(font(points, bold));
    const QRectF box(kMargin, y, kWidth, 2000);
    const QRectF used =
        painter.boundingRect(box, Qt::AlignLeft | Qt::AlignTop | Qt::TextWordWrap, qtText(line));
    painter.drawText(box, Qt::AlignLeft | Qt::AlignTop | Qt::TextWordWrap, qtText(line));
    return used.height() + 60;
}

// Number columns of equal width, the last (notes) takes the rest.
double paintTable(QPainter& painter, double y, const RatingTable& table) {
    const std::size_t columns = table.header.size();
    const double numberWidth = 860;
    const double notesWidth = kWidth - numberWidth * double(columns - 1);
    const double rowHeight = 200;
    auto cell = [&](std::size_t c, double top, double height) {
        const double left = kMargin + numberWidth * double(c);
        return QRectF(left, top, c + 1 == columns ? notesWidth : numberWidth - 60, height);
    };
    painter.setFont(font(5, true));
    for (std::size_t c = 0; c < columns; ++c) {
        painter.drawText(cell(c, y, 3 * rowHeight),
                         (c + 1 == columns ? Qt::AlignLeft : Qt::AlignRight) | Qt::AlignBottom |
                             Qt::TextWordWrap,
                         qtText(table.header[c]));
    }
    y += 3 * rowHeight + 30;
    painter.drawLine(QPointF(kMargin, y), QPointF(kMargin + kWidth, y));
    y += 30;
    painter.setFont(font(7, false));
    for (const auto& row : table.rows) {
        for (std::size_t c = 0; c < columns; ++c) {
            const QRectF box = cell(c, y, rowHeight);
            const bool notes = c + 1 == columns;
            const QString value = qtText(row[c]);
            painter.drawText(
                box, (notes ? Qt::AlignLeft : Qt::AlignRight) | Qt::AlignVCenter,
                notes ? painter.fontMetrics().elidedText(value, Qt::ElideRight, int(box.width()))
                      : value);
        }
        y += rowHeight;
    }
    return y + 120;
}

void paintPartLoad(QPainter& painter, const PartLoadView& view) {
    const RatingTexts& t = view.texts;
    const PartLoadPage& page = view.page;
    const UnitRatings& ratings = page.ratings;
    painter.setPen(Qt::black);
    double y = kMargin;
    y += paintLine(painter, y, std::string(t.title) + " - " + view.subject, 13, true);
    painter.setPen(QColor(0x9a, 0x3b, 0x00));
    y += paintLine(painter, y, std::string(t.disclaimer), 8, true);
    painter.setPen(Qt::black);
    y += 80;
    y += paintLine(painter, y, std::string(page.atScreenConditions ? t.stepsAtConditions : t.steps),
                   9, true);
    y += paintLine(painter, y, view.conditions, 7, false);
    y = paintTable(painter, y,
                   stepsTable(page.steps, view.language, view.separator, view.language));

    const QSizeF chartPixels(900, 440);
    QGraphicsScene scene;
    QChart* chart = buildPartLoadChart(view);
    scene.addItem(chart);
    chart->resize(chartPixels);
    chart->layout()->activate();
    const double chartHeight = kWidth * chartPixels.height() / chartPixels.width();
    scene.render(&painter, QRectF(kMargin, y, kWidth, chartHeight),
                 QRectF(QPointF(0, 0), chartPixels));
    y += chartHeight + 160;

    for (const StandardRating* rating : {&ratings.ahri, &ratings.en14825}) {
        const bool ahri = rating->standard == RatingStandard::Ahri340;
        y += paintLine(painter, y, std::string(ahri ? t.ieerTitle : t.enTitle), 9, true);
        y += paintLine(painter, y,
                       indoorAirLine(*rating, ratings.airFlow, view.language, view.separator), 7,
                       false);
        y = paintTable(painter, y,
                       pointsTable(*rating, view.language, view.separator, view.language));
        y += paintLine(painter, y,
                       ahri ? ieerLine(*rating, view.language, view.separator)
                            : std::string(t.seerOnMissing),
                       ahri ? 9 : 7, ahri);
        y += 80;
    }
}

} // namespace

Page partLoadPage(const PartLoadView& view) {
    return {QSizeF(kA4WidthTwips, kA4HeightTwips),
            [view](QPainter& painter) { paintPartLoad(painter, view); }};
}

std::optional<Page> partLoadPage(const CalculationRequest& request, int languageCode) {
    std::optional<PartLoadPage> page = partLoadPage(request);
    if (!page) {
        return std::nullopt;
    }
    // The view reads the page, so the painter keeps it.
    const auto held = std::make_shared<const PartLoadPage>(std::move(*page));
    const char separator = request.decimalSeparator;
    const MessageLanguage language = ratingLanguage(languageCode);
    Page drawn = partLoadPage(PartLoadView{*held, ratingTexts(language), language, separator,
                                           request.model + " - " + request.refrigerant,
                                           stepConditionsLine(held->conditions, separator)});
    return Page{drawn.sizeTwips,
                [held, paint = std::move(drawn.paint)](QPainter& painter) { paint(painter); },
                drawn.ownMarginTwips};
}

} // namespace rooftop
