/*
 * Lays out the part-load page in twips on an A4-wide sheet: title and notices, the capacity-step
 * table, the chart, then the standard rating sections. One writer walks the content top down and
 * runs twice. The first pass has no painter and only finds where the content ends; the second
 * draws. Both passes must therefore advance y by the same amounts. The page is that measured
 * height plus a bottom margin, never less than A4. The request overload builds the page data and
 * keeps it alive in a shared pointer that the paint closure holds.
 */
#include "ui/calculation/part_load_painter.h"

#include "core/geometry/twips.h"
#include "core/texts/own_texts.h"
#include "ui/platform/fonts.h"

#include <QFontMetricsF>
#include <QGraphicsLayout>
#include <QGraphicsScene>
#include <QPainter>
#include <QtCharts/QChart>

#include <algorithm>
#include <memory>

namespace rooftop {

namespace {

constexpr double kMargin = 720;
// The text width is the sheet's width less a 720-twip margin on each side, the same margin at
// which y starts.
constexpr double kWidth = kA4WidthTwips - 2 * kMargin;
constexpr double kNumberWidth = 800;   // a column of figures beside notes
constexpr double kWidestNumber = 1100; // one in a table without notes
constexpr double kCellGap = 60;
constexpr double kRowPadding = 50;
// The chart is laid out at this pixel size and scaled into the text width, so on the page it is
// 360/900 = 0.4 times kWidth tall.
const QSizeF kChartPixels(900, 360);

QFont font(double points, bool bold) {
    return pageFont(QStringLiteral("DejaVu Sans"), FontKind::Sans, points, bold);
}

// Writes the page from the top down; without a painter it only measures, so
// that the page can be made as tall as what it holds.
class PageWriter {
  public:
    explicit PageWriter(QPainter* painter) : painter_(painter) {}

    double y() const { return y_; }
    void skip(double twips) { y_ += twips; }

    // Text the width of the page, broken into lines.
    void line(const std::string& text, double points, bool bold, QColor colour = Qt::black) {
        const QFont f = font(points, bold);
        const QString value = qtText(text);
        const int flags = Qt::AlignLeft | Qt::AlignTop | Qt::TextWordWrap;
        // Measured in a box as wide as the text and practically unbounded in height, so the height
        // is that of the wrapped lines.
        const double height =
            QFontMetricsF(f).boundingRect(QRectF(0, 0, kWidth, 1e6), flags, value).height();
        if (painter_ != nullptr) {
            painter_->setFont(f);
            painter_->setPen(colour);
            painter_->drawText(QRectF(kMargin, y_, kWidth, height + 20), flags, value);
        }
        // Advances by the same measured height whether or not it drew, which keeps the measuring
        // pass in step with the drawing one.
        y_ += height + 60;
    }

    // Figures in columns of one width, right aligned; a last column of notes
    // takes the rest of the width and wraps, its row growing with it.
    void table(const RatingTable& table, bool notes) {
        const std::size_t columns = table.header.size();
        // Without notes the figures share out the width, up to a limit.
        const double numberWidth =
            notes ? kNumberWidth : std::min(kWidestNumber, kWidth / double(columns));
        const double notesWidth =
            notes ? std::max(numberWidth, kWidth - numberWidth * double(columns - 1)) : numberWidth;
        const auto left = [&](std::size_t c) { return kMargin + numberWidth * double(c); };
        const auto width = [&](std::size_t c) {
            // Each cell is kCellGap narrower than its column, which keeps a gap between
            // neighbouring columns.
            return (notes && c + 1 == columns ? notesWidth : numberWidth) - kCellGap;
        };
        const auto align = [&](std::size_t c) {
            return (notes && c + 1 == columns ? Qt::AlignLeft : Qt::AlignRight) | Qt::TextWordWrap;
        };
        const QFont headerFont = font(5, true);
        const QFont cellFont = font(7, false);
        double headerHeight = 0;
        for (std::size_t c = 0; c < columns; ++c) {
            // The header band is as tall as the tallest wrapped header, and headers are drawn
            // bottom aligned in it so short ones sit on the rule.
            headerHeight =
                std::max(headerHeight, QFontMetricsF(headerFont)
                                           .boundingRect(QRectF(0, 0, width(c), 1e6), align(c),
                                                         qtText(table.header[c]))
                                           .height());
        }
        if (painter_ != nullptr) {
            painter_->setPen(Qt::black);
            painter_->setFont(headerFont);
            for (std::size_t c = 0; c < columns; ++c) {
                painter_->drawText(QRectF(left(c), y_, width(c), headerHeight + 20),
                                   align(c) | Qt::AlignBottom, qtText(table.header[c]));
            }
        }
        y_ += headerHeight + 30;
        if (painter_ != nullptr) {
            painter_->drawLine(QPointF(kMargin, y_), QPointF(kMargin + kWidth, y_));
        }
        y_ += 40;
        const QFontMetricsF metrics(cellFont);
        for (const auto& row : table.rows) {
            // A row is at least one line of the cell font tall and grows to its tallest wrapped
            // cell; every row must have as many cells as the header.
            double height = metrics.height();
            for (std::size_t c = 0; c < columns; ++c) {
                height = std::max(
                    height,
                    metrics.boundingRect(QRectF(0, 0, width(c), 1e6), align(c), qtText(row[c]))
                        .height());
            }
            if (painter_ != nullptr) {
                painter_->setFont(cellFont);
                for (std::size_t c = 0; c < columns; ++c) {
                    painter_->drawText(QRectF(left(c), y_, width(c), height + 20),
                                       align(c) | Qt::AlignTop, qtText(row[c]));
                }
            }
            y_ += height + kRowPadding;
        }
        y_ += 120;
    }

    void chart(const PartLoadView& view) {
        const double height = kWidth * kChartPixels.height() / kChartPixels.width();
        if (painter_ != nullptr) {
            // The scene is local, so the chart added to it is deleted with the scene at the end of
            // this block and each drawing builds a fresh chart.
            QGraphicsScene scene;
            QChart* chart = buildPartLoadChart(view);
            scene.addItem(chart);
            chart->resize(kChartPixels);
            // Activating the layout places the plot area and axes for the new size before the
            // scene renders.
            chart->layout()->activate();
            scene.render(painter_, QRectF(kMargin, y_, kWidth, height),
                         QRectF(QPointF(0, 0), kChartPixels));
        }
        y_ += height + 160;
    }

  private:
    QPainter* painter_;
    double y_ = kMargin;
};

const QColor kNoticeInk(0x9a, 0x3b, 0x00);

// The page's content in order; returns where it ends.
double writePartLoad(QPainter* painter, const PartLoadView& view) {
    const PartLoadPage& page = view.page;
    const UnitRatings& ratings = page.ratings;
    PageWriter w(painter);
    w.line(std::string(ownText("part_load_title", view.language)) + " - " + view.subject, 13, true);
    w.line(std::string(ownText("ratings_not_certified", view.language)), 8, true, kNoticeInk);
    w.line(basisNotice(ratings.powers, view.language, view.separator), 7, false, kNoticeInk);
    w.skip(60);
    w.line(std::string(page.atScreenConditions
                           ? ownText("capacity_steps_at_conditions", view.language)
                           : ownText("capacity_steps", view.language)),
           9, true);
    w.line(view.conditions, 7, false);
    w.table(stepsTable(page.steps, view.language, view.separator, view.language), true);
    w.chart(view);
    for (const RatingPart& part :
         standardParts(ratings, view.language, view.separator, view.language)) {
        switch (part.kind) {
        case RatingPart::Kind::Heading:
            w.line(part.text, 9, true);
            break;
        case RatingPart::Kind::Line:
        case RatingPart::Kind::Note:
            w.line(part.text, 7, false);
            break;
        case RatingPart::Kind::Value:
            w.line(part.text, 9, true);
            break;
        case RatingPart::Kind::Table:
            // A rating table gets a wrapping notes column only when its last header equals the
            // localised notes heading.
            w.table(part.table, part.table.header.back() == ownText("notes", view.language));
            break;
        }
    }
    return w.y();
}

} // namespace

Page partLoadPage(const PartLoadView& view) {
    // As tall as what it holds: a page longer than A4 is set smaller on the
    // paper as a whole.
    const double height = std::max<double>(kA4HeightTwips, writePartLoad(nullptr, view) + kMargin);
    return {QSizeF(kA4WidthTwips, height),
            [view](QPainter& painter) { writePartLoad(&painter, view); }};
}

std::optional<Page> partLoadPage(const CalculationRequest& request, int languageCode,
                                 const RatingPowers& powers) {
    std::optional<PartLoadPage> page = partLoadPage(request, powers);
    if (!page) {
        return std::nullopt;
    }
    // The view reads the page, so the painter keeps it.
    const auto held = std::make_shared<const PartLoadPage>(std::move(*page));
    const char separator = request.decimalSeparator;
    const MessageLanguage language = ownTextLanguage(languageCode);
    // The view refers to *held, and the closure below captures held, so the data lives as long as
    // the page's paint is kept.
    Page drawn = partLoadPage(PartLoadView{*held, language, separator,
                                           request.model + " - " + request.refrigerant,
                                           stepConditionsLine(held->conditions, separator)});
    return Page{drawn.sizeTwips,
                [held, paint = std::move(drawn.paint)](QPainter& painter) { paint(painter); },
                drawn.ownMarginTwips};
}

} // namespace rooftop
