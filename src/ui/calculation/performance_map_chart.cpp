/*
 * Builds Qt Charts plots of a performance map. Capacity is drawn on a left axis and COP, dashed,
 * on a right axis, both over the swept outdoor temperature or flow. Capacity curves of other
 * refrigerants, marks for points without a result, the outdoor-temperature limit and the operating
 * point are added to the same plot. Each axis first gathers its values in a `Span`, and the range
 * is set before the series that hang on the axis's ends, the gap marks and the limit line, are
 * added. `addCurve` breaks a curve into separate series at missing results and lets only the first
 * piece into the legend. The caller owns the returned chart.
 */
#include "ui/calculation/performance_map_chart.h"

#include "core/data/model_catalogue.h"
#include "core/strings/number_text.h"
#include "ui/platform/own_words.h"
#include "ui/platform/qt_text.h"

#include <QLocale>
#include <QtCharts/QChart>
#include <QtCharts/QLegend>
#include <QtCharts/QLegendMarker>
#include <QtCharts/QLineSeries>
#include <QtCharts/QScatterSeries>
#include <QtCharts/QValueAxis>

#include <algorithm>
#include <cmath>
#include <iterator>
#include <limits>

namespace rooftop {

namespace {

const QColor kCapacityColour(0x1f, 0x5f, 0x99);
const QColor kCopColour(0x2b, 0x8a, 0x3e);
const QColor kOperatingColour(0xe8, 0x59, 0x0c);
const QColor kLimitColour(0xc9, 0x2a, 0x2a);
// One for each refrigerant beside the screen's, none like the colours above.
const QColor kOtherRefrigerantColours[] = {QColor(0x70, 0x48, 0xe8), QColor(0xb0, 0x89, 0x00)};
// One colour for each refrigerant except the screen's own. A change to the refrigerant list fails
// to compile until this array matches.
static_assert(std::size(kOtherRefrigerantColours) + 1 == kRefrigerants.size());

// Turns a `MapColumn` into an index into the table's header.
std::size_t column(MapColumn c) {
    return static_cast<std::size_t>(c);
}

// The smallest and largest of the values, padded a little; none when empty.
struct Span {
    // Starting at +infinity and -infinity makes `empty()` true until the first `add`.
    double low = std::numeric_limits<double>::infinity();
    double high = -std::numeric_limits<double>::infinity();

    void add(double v) {
        low = std::min(low, v);
        high = std::max(high, v);
    }
    bool empty() const { return low > high; }
    void applyTo(QValueAxis* axis) const {
        if (empty()) {
            // An axis with nothing on it still gets a valid range.
            axis->setRange(0, 1);
            return;
        }
        // For values from 20 to 40, the pad is max(1.6, 0.9) = 1.6, giving 18.4 to 41.6 before
        // nice numbers round outward. For a single value of 35, the pad is 0.8, so a lone point
        // still gets a span.
        const double pad = std::max((high - low) * 0.08, std::abs(high) * 0.02 + 0.1);
        axis->setRange(low - pad, high + pad);
        axis->applyNiceNumbers();
    }
};

QLineSeries* newLine(const QString& name, const QColor& colour, qreal width,
                     Qt::PenStyle style = Qt::SolidLine) {
    // The series is not yet in any chart, so the caller must `place` it or delete it.
    auto* series = new QLineSeries();
    series->setName(name);
    QPen pen(colour);
    pen.setWidthF(width);
    pen.setStyle(style);
    series->setPen(pen);
    return series;
}

// Adds the series to the chart on the two axes; later pieces of one curve
// stay out of the legend.
void place(QChart* chart, QAbstractSeries* series, QAbstractAxis* x, QAbstractAxis* y,
           bool inLegend = true) {
    // Qt requires the series to be in the chart before it attaches axes, and the axes must already
    // be added to the chart.
    chart->addSeries(series);
    series->attachAxis(x);
    series->attachAxis(y);
    if (!inLegend) {
        for (QLegendMarker* marker : chart->legend()->markers(series)) {
            marker->setVisible(false);
        }
    }
}

// One curve through the points with a result, broken where a point has none.
void addCurve(QChart* chart, const PerformanceMap& map, double CurveValues::*value,
              const QString& name, const QColor& colour, qreal width, Qt::PenStyle style,
              QAbstractAxis* x, QAbstractAxis* y, Span& span, bool pointsVisible) {
    // A missing result ends the current piece, so the next result starts a new series. With
    // results at 20 and 25, none at 30 and one at 35, two series are drawn, and only the first is
    // in the legend.
    QLineSeries* piece = nullptr;
    bool named = false;
    for (const MapPoint& point : map.points) {
        const std::optional<CurveValues> shown = curveValues(point);
        if (!shown) {
            piece = nullptr;
            continue;
        }
        if (piece == nullptr) {
            piece = newLine(name, colour, width, style);
            piece->setPointsVisible(pointsVisible);
            place(chart, piece, x, y, !named);
            named = true;
        }
        // The span grows only from plotted values, so points without a result do not stretch the
        // y-axis.
        piece->append(point.value, (*shown).*value);
        span.add((*shown).*value);
    }
}

} // namespace

QChart* newPerformanceMapChart() {
    auto* chart = new QChart();
    // Numbers as the user writes them, without thousands separators, as in
    // the table.
    QLocale locale;
    // 12500 is shown as "12500", with no group separator.
    locale.setNumberOptions(QLocale::OmitGroupSeparator);
    chart->setLocale(locale);
    chart->setLocalizeNumbers(true);
    chart->legend()->setAlignment(Qt::AlignBottom);
    chart->setMargins(QMargins(4, 4, 4, 4));
    return chart;
}

QChart* buildPerformanceMapChart(const MapView& view) {
    const PerformanceMap& map = view.map;
    const MapTable& table = view.table;
    const auto words = [&view](OwnTextKey key) { return ownWords(key, view.languageCode); };
    const std::vector<PerformanceMap>& others = view.otherRefrigerants;
    QChart* chart = newPerformanceMapChart();
    // With the other refrigerants the entries no longer fit in a row under
    // the plot, where the legend would cut them short: they go in a column
    // beside it.
    if (!others.empty()) {
        // Applied before the early return, so even an empty chart has its legend on the right when
        // comparing.
        chart->legend()->setAlignment(Qt::AlignRight);
    }
    if (table.header.empty()) {
        // Every axis below reads captions from the header, so an empty header returns the bare
        // chart.
        return chart; // no map was made
    }
    const char separator = map.request.decimalSeparator;
    const bool outdoor = map.variable == MapVariable::OutdoorTemperature;
    // The capacity caption follows the map's mode.
    const OwnTextKey capacity = map.mode == ModeClass::Cooling ? OwnTextKey("cooling_capacity")
                                                               : OwnTextKey("heating_capacity");

    auto* x = new QValueAxis();
    x->setTitleText(qtText(table.header[column(MapColumn::Variable)]));
    x->setLabelFormat("%.0f");
    auto* capacityAxis = new QValueAxis();
    capacityAxis->setTitleText(qtText(table.header[column(MapColumn::Capacity)]));
    capacityAxis->setLabelFormat("%.0f");
    capacityAxis->setLinePenColor(kCapacityColour);
    capacityAxis->setLabelsColor(kCapacityColour);
    auto* copAxis = new QValueAxis();
    copAxis->setTitleText(words("cop"));
    copAxis->setLabelFormat("%.1f");
    copAxis->setLinePenColor(kCopColour);
    copAxis->setLabelsColor(kCopColour);
    // Only the capacity axis draws grid lines.
    copAxis->setGridLineVisible(false);
    chart->addAxis(x, Qt::AlignBottom);
    chart->addAxis(capacityAxis, Qt::AlignLeft);
    chart->addAxis(copAxis, Qt::AlignRight);

    Span xSpan;
    // Every swept point widens x, including points without a result, so their gap marks stay in
    // view.
    for (const MapPoint& point : map.points) {
        xSpan.add(point.value);
    }
    Span capacitySpan;
    Span copSpan;
    const QString refrigerant = qtText(map.request.refrigerant);
    // The refrigerant is named only when other refrigerants are drawn beside it.
    const QString capacityName = words(capacity) + (others.empty() ? QString() : " " + refrigerant);
    addCurve(chart, map, &CurveValues::capacity, capacityName, kCapacityColour, 2.5, Qt::SolidLine,
             x, capacityAxis, capacitySpan, true);
    for (std::size_t i = 0; i < others.size(); ++i) {
        const PerformanceMap& other = others[i];
        // Other refrigerants get thinner lines without point markers. If there are more of them
        // than colours, the extras share the last colour.
        addCurve(chart, other, &CurveValues::capacity,
                 words(capacity) + " " + qtText(other.request.refrigerant),
                 kOtherRefrigerantColours[std::min(i, std::size(kOtherRefrigerantColours) - 1)],
                 1.5, Qt::SolidLine, x, capacityAxis, capacitySpan, false);
        for (const MapPoint& point : other.points) {
            xSpan.add(point.value);
        }
    }
    // `addCurve` draws COP from the same map points as capacity, dashed and on the right-hand
    // axis.
    addCurve(chart, map, &CurveValues::cop, words("cop"), kCopColour, 2, Qt::DashLine, x, copAxis,
             copSpan, true);

    // Where the unit gives nothing, a mark on the axis says so.
    auto* gaps = new QScatterSeries();
    gaps->setName(words("without_result"));
    gaps->setMarkerShape(QScatterSeries::MarkerShapeRectangle);
    gaps->setMarkerSize(7);
    gaps->setColor(kMapGapColour);
    gaps->setBorderColor(kMapGapColour);

    // The operating point: the screen's own result.
    const MapPoint current = operatingPoint(map);
    const std::optional<CurveValues> currentShown = curveValues(current);
    // The operating point is added to the spans, so its marks fit even outside the sweep.
    if (currentShown) {
        xSpan.add(current.value);
        capacitySpan.add(currentShown->capacity);
        copSpan.add(currentShown->cop);
    }
    // Ranges must be fixed here, because the gap marks and the limit line read `capacityAxis` min
    // and max.
    capacitySpan.applyTo(capacityAxis);
    copSpan.applyTo(copAxis);
    xSpan.applyTo(x);
    if (outdoor) {
        // A kelvin of room either side keeps a limit at the sweep's end in
        // sight; the ticks stay on whole fives.
        x->setRange(xSpan.low - 1, xSpan.high + 1);
        x->setTickType(QValueAxis::TicksDynamic);
        x->setTickAnchor(0);
        x->setTickInterval(5);
    }
    for (const MapPoint& point : map.points) {
        if (!point.hasResult()) {
            // Gap marks sit on the bottom of the capacity axis.
            gaps->append(point.value, capacityAxis->min());
        }
    }
    if (gaps->count() > 0) {
        place(chart, gaps, x, capacityAxis);
    } else {
        // The scatter series was never added to the chart, so the chart does not own it.
        delete gaps;
    }

    // The outdoor-temperature limit: across an outdoor sweep one line at the
    // operating point's T_max or T_min; across a flow sweep each flow has its
    // own, drawn on a scale of its own.
    if (outdoor && map.outdoorLimit) {
        auto* limit = newLine(words("outdoor_temperature_limit") + " " +
                                  qtText(roundedText(*map.outdoorLimit, 1, separator)) + " °C",
                              kLimitColour, 2, Qt::DashDotLine);
        // A vertical line at the limit, spanning the full capacity range.
        limit->append(*map.outdoorLimit, capacityAxis->min());
        limit->append(*map.outdoorLimit, capacityAxis->max());
        place(chart, limit, x, capacityAxis);
    } else if (!outdoor) {
        auto* limitAxis = new QValueAxis();
        limitAxis->setTitleText(qtText(table.header[column(MapColumn::OutdoorLimit)]));
        limitAxis->setLabelFormat("%.0f");
        limitAxis->setLinePenColor(kLimitColour);
        limitAxis->setLabelsColor(kLimitColour);
        limitAxis->setGridLineVisible(false);
        chart->addAxis(limitAxis, Qt::AlignRight);
        auto* limit = newLine(words("outdoor_temperature_limit"), kLimitColour, 2, Qt::DashDotLine);
        Span limitSpan;
        for (const MapPoint& point : map.points) {
            if (point.hasResult()) {
                // The report is read only for points that have a result.
                const double value = outdoorLimitOf(*point.outcome.report, map.mode);
                limit->append(point.value, value);
                limitSpan.add(value);
            }
        }
        limitSpan.applyTo(limitAxis);
        place(chart, limit, x, limitAxis);
    }

    if (currentShown) {
        const QString name = words("operating_point") + " (" +
                             qtText(sweepText(current.value, separator)) +
                             (outdoor ? " °C)" : " m3/h)");
        // Capacity and COP each get a mark under the same name, and only the first enters the
        // legend.
        const std::pair<double, QAbstractAxis*> marks[] = {
            {currentShown->capacity, capacityAxis},
            {currentShown->cop, copAxis},
        };
        bool first = true;
        for (const auto& [value, axis] : marks) {
            auto* mark = new QScatterSeries();
            mark->setName(name);
            mark->setMarkerShape(QScatterSeries::MarkerShapeCircle);
            mark->setMarkerSize(13);
            mark->setColor(kOperatingColour);
            mark->setBorderColor(Qt::white);
            mark->append(current.value, value);
            place(chart, mark, x, axis, first);
            first = false;
        }
    }
    return chart;
}

} // namespace rooftop
