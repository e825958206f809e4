/*
 * Paints a psychrometric chart in twips, with dry-bulb temperature along the bottom and humidity
 * ratio up the right side. It draws the unsaturated region and grid, the enthalpy lines and
 * humidity curves with their figures, and the axes. When there is a path of air states, it adds a
 * legend table, process lines with arrows, points, names and an optional callout for one state.
 * `paintPsychrometricChart` fixes the order: each labelled element adds its boxes to `taken`, so
 * later text is placed clear of earlier text. `PathMarks` and `nameField` describe what placement
 * should avoid. `Geometry` maps chart values to painter coordinates, and `statePoint` uses the
 * same mapping to give the painted position of one state.
 */
#include "ui/calculation/psychrometric_chart.h"

#include "core/geometry/label_placement.h"
#include "core/geometry/twips.h"
#include "core/strings/number_text.h"
#include "ui/platform/fonts.h"
#include "ui/platform/own_words.h"
#include "ui/platform/qt_text.h"

#include <QFontMetricsF>
#include <QLineF>
#include <QPainter>
#include <QPainterPath>
#include <QPolygonF>
#include <QTransform>

#include <algorithm>
#include <cmath>
#include <numbers>
#include <vector>

namespace rooftop {

namespace {

// Lengths in twips; kPixel is one pixel of the screen the chart was drawn for.
constexpr double kPixel = kTwipsPerPixel;
// Height kept for the title band, added to the top margin only when there is a title.
constexpr double kTitleHeight = 620;
constexpr double kMarginLeft = 360;
constexpr double kMarginTop = 330; // room for the enthalpy figures above the top edge
// The wide right margin leaves room for the humidity-ratio tick figures and the rotated axis
// title.
constexpr double kMarginRight = 1150;
// Room below the plot for the ticks, temperature figures and axis title.
constexpr double kMarginBottom = 800;
// Length of a major tick in twips; minor ticks are half as long.
constexpr double kTick = 70;
constexpr double kPointRadius = 5 * kPixel;
constexpr double kLabelGap = 4 * kPixel;
// A grid line is drawn at every unit; the frame's own steps decide which lines are major.
constexpr double kRatioGridStep = 1;       // g/kg
constexpr double kTemperatureGridStep = 1; // K

const QColor kInk(0x21, 0x25, 0x29);
const QColor kAxisColour(0x49, 0x50, 0x57);
const QColor kUnsaturatedTint(0xf6, 0xf9, 0xfc);
const QColor kMinorGrid(0xe6, 0xeb, 0xf0);
const QColor kMajorGrid(0xc8, 0xd2, 0xdc);
const QColor kHumidityColour(0x74, 0x93, 0xb4);
const QColor kSaturationColour(0x1d, 0x3b, 0x57);
const QColor kEnthalpyColour(0xc0, 0xa4, 0x6e);
const QColor kEnthalpyText(0x8c, 0x6d, 0x31);
const QColor kProcessColour(0x34, 0x3a, 0x40);
const QColor kNoResultColour(0x86, 0x8e, 0x96);

// A kind not listed falls back to the ink colour.
QColor stateColour(AirStateKind kind) {
    switch (kind) {
    case AirStateKind::Return:
        return {0x1c, 0x7e, 0xd6};
    case AirStateKind::Outdoor:
        return {0xe0, 0x31, 0x31};
    case AirStateKind::Mixed:
        return {0x70, 0x48, 0xe8};
    case AirStateKind::CoilLeaving:
        return {0x0c, 0x85, 0x99};
    case AirStateKind::Supply:
        return {0x2f, 0x9e, 0x44};
    }
    return kInk;
}

QFont chartFont(double points, bool bold = false) {
    return pageFont(QStringLiteral("DejaVu Sans"), FontKind::Sans, points, bold);
}

// Widths are given in screen pixels and scaled to twips, so `pen(c, 2)` is `2 * kPixel` twips
// wide.
QPen pen(const QColor& colour, double pixels, Qt::PenStyle style = Qt::SolidLine) {
    QPen p(colour, pixels * kPixel, style);
    p.setCapStyle(Qt::RoundCap);
    p.setJoinStyle(Qt::RoundJoin);
    return p;
}

// Chart coordinates to the painter's.
struct Geometry {
    QRectF plot;
    // This is a reference into the content's frame, so the content must outlive any `Geometry`
    // made from it.
    const PsychrometricFrame& frame;

    // Maps linearly: `temperatureMin` is the plot's left edge, and a humidity ratio of 0 is its
    // bottom. For example, with a 0 to 40 temperature range, `t = 10` lands a quarter of the way
    // across. `humidityRatioMax` reaches the top.
    QPointF at(double t, double x) const {
        const double across =
            (t - frame.temperatureMin) / (frame.temperatureMax - frame.temperatureMin);
        return {plot.left() + across * plot.width(),
                plot.bottom() - x / frame.humidityRatioMax * plot.height()};
    }
    QPointF at(const ChartPoint& p) const { return at(p.temperature, p.humidityRatio); }
    QPointF at(const AirState& s) const { return at(s.temperature, s.humidityRatio); }
};

// The plot is the area less its four margins, pushed down by the title band when the content has a
// title.
Geometry geometryOf(const QRectF& area, const ChartContent& content) {
    const double top = area.top() + kMarginTop + (content.title.isEmpty() ? 0 : kTitleHeight);
    return {QRectF(QPointF(area.left() + kMarginLeft, top),
                   QPointF(area.right() - kMarginRight, area.bottom() - kMarginBottom)),
            content.frame};
}

// Text with a white halo, so it reads over grid and curves.
void drawHaloText(QPainter& painter, const QPointF& centre, const QString& s, const QFont& font,
                  const QColor& colour, double angleDegrees = 0) {
    // The text is centred on the origin: half its advance to the left, and the baseline lowered by
    // half of ascent minus descent.
    QPainterPath path;
    const QFontMetricsF metrics(font);
    path.addText(-metrics.horizontalAdvance(s) / 2, (metrics.ascent() - metrics.descent()) / 2,
                 font, s);
    painter.save();
    painter.translate(centre);
    painter.rotate(angleDegrees);
    // Stroking in white before filling leaves a 3.2 pixel halo around the glyphs, whose inner half
    // the fill then covers.
    painter.strokePath(path, pen(Qt::white, 3.2));
    painter.fillPath(path, colour);
    painter.restore();
}

// The angle of the line from `from` to `to` in degrees, turned so that text
// along it reads left to right.
double readingAngle(const QPointF& from, const QPointF& to) {
    // In painter coordinates y runs downward. An angle beyond ±90 degrees is turned by 180
    // degrees, so for example 135 becomes -45 and the text is never upside down.
    double angle = std::atan2(to.y() - from.y(), to.x() - from.x()) * 180 / std::numbers::pi;
    if (angle > 90) {
        angle -= 180;
    } else if (angle < -90) {
        angle += 180;
    }
    return angle;
}

// The last humidity curve is the saturation curve; `humidityCurves` must not be empty.
const HumidityCurve& saturationCurve(const PsychrometricFrame& frame) {
    return frame.humidityCurves.back();
}

// The part of the plot below the saturation curve.
QPainterPath unsaturatedRegion(const Geometry& g) {
    const PsychrometricFrame& f = g.frame;
    QPainterPath region;
    // The region runs from the bottom left, along the saturation curve, to the top-right corner if
    // the curve ends short of the top temperature, then down to the bottom right.
    region.moveTo(g.at(f.temperatureMin, 0));
    for (const ChartPoint& p : saturationCurve(f).points) {
        region.lineTo(g.at(p));
    }
    if (saturationCurve(f).points.back().temperature < f.temperatureMax) {
        region.lineTo(g.at(f.temperatureMax, f.humidityRatioMax));
    }
    region.lineTo(g.at(f.temperatureMax, 0));
    region.closeSubpath();
    return region;
}

// `remainder` lies within half a step of zero, so the check survives float drift from repeated `+=
// 1`. For example, 20 with step 5 gives 0.
bool isMultiple(double v, double step) {
    return std::abs(std::remainder(v, step)) < 1e-9;
}

void paintGrid(QPainter& painter, const Geometry& g, const QPainterPath& unsaturated) {
    const PsychrometricFrame& f = g.frame;
    painter.save();
    // Clipping to the unsaturated region stops the grid at the saturation curve. The `restore`
    // below removes the clip again.
    painter.setClipPath(unsaturated, Qt::IntersectClip);
    // The 1e-9 slack keeps the line at the top temperature when rounding leaves the loop value
    // slightly above it.
    for (double t = f.temperatureMin; t <= f.temperatureMax + 1e-9; t += kTemperatureGridStep) {
        const bool major = isMultiple(t, f.temperatureStep);
        painter.setPen(pen(major ? kMajorGrid : kMinorGrid, major ? 0.9 : 0.6));
        painter.drawLine(g.at(t, 0), g.at(t, f.humidityRatioMax));
    }
    for (double x = 0; x <= f.humidityRatioMax + 1e-9; x += kRatioGridStep) {
        const bool major = isMultiple(x, f.humidityRatioStep);
        painter.setPen(pen(major ? kMajorGrid : kMinorGrid, major ? 0.9 : 0.6));
        painter.drawLine(g.at(f.temperatureMin, x), g.at(f.temperatureMax, x));
    }
    painter.restore();
}

// The figures' boxes are returned for the names to keep clear of.
std::vector<QRectF> paintEnthalpyLines(QPainter& painter, const Geometry& g,
                                       const ChartContent& c) {
    std::vector<QRectF> figures;
    const QFont font = chartFont(6.5);
    const QFontMetricsF metrics(font);
    for (const EnthalpyLine& line : c.frame.enthalpyLines) {
        const QPointF upper = g.at(line.upper);
        const QPointF lower = g.at(line.lower);
        painter.setPen(pen(kEnthalpyColour, 0.8));
        painter.drawLine(upper, lower);
        // The figure sits on the line's continuation beyond the saturation curve.
        QLineF beyond(lower, upper);
        beyond.setLength(beyond.length() + 200);
        const QString figure = qtText(shortestText(line.enthalpy, c.separator));
        drawHaloText(painter, beyond.p2(), figure, font, kEnthalpyText);
        const QSizeF size(metrics.horizontalAdvance(figure), metrics.height());
        // The recorded box is the unrotated text box centred on the figure's position.
        figures.emplace_back(beyond.p2() - QPointF(size.width() / 2, size.height() / 2), size);
    }
    return figures;
}

// Returns the caption's box.
QRectF paintEnthalpyCaption(QPainter& painter, const Geometry& g, const ChartContent& c) {
    const std::vector<ChartPoint>& points = saturationCurve(c.frame).points;
    // With fewer than 3 points, an empty rectangle is returned; it is still added to `taken`.
    if (points.size() < 3) {
        return {};
    }
    // Low on the saturation curve, outside the figures, where the corner above
    // is empty.
    const std::size_t i = std::clamp<std::size_t>(points.size() / 4, 1, points.size() - 2);
    const QPointF a = g.at(points[i - 1]);
    const QPointF b = g.at(points[i + 1]);
    // The caption is moved 680 twips off the curve, at right angles to the chord between the
    // neighbours, and turned to read along that chord.
    QLineF normal = QLineF(a, b).normalVector();
    normal.setLength(680);
    const QPointF centre = g.at(points[i]) + (normal.p2() - normal.p1());
    const QString caption = ownWords("enthalpy_scale", c.languageCode);
    const QFont font = chartFont(7, true);
    const double angle = readingAngle(a, b);
    drawHaloText(painter, centre, caption, font, kEnthalpyText, angle);
    const QFontMetricsF metrics(font);
    const double width = metrics.horizontalAdvance(caption);
    QTransform turn;
    turn.translate(centre.x(), centre.y());
    turn.rotate(angle);
    // The returned box is the bounding rectangle of the rotated text box.
    return turn.mapRect(QRectF(-width / 2, -metrics.height() / 2, width, metrics.height()));
}

// What the figures and names on the chart keep clear of: the points of the
// path and its lines, as samples along them.
struct PathMarks {
    std::vector<QRectF> points;
    std::vector<QPointF> lineSamples;

    double cover(const QRectF& box) const;
};

QRectF pointBox(const QPointF& p) {
    return {p.x() - kPointRadius, p.y() - kPointRadius, 2 * kPointRadius, 2 * kPointRadius};
}

double overlap(const QRectF& a, const QRectF& b) {
    const QRectF both = a.intersected(b);
    return both.isEmpty() ? 0 : both.width() * both.height();
}

// A line sample weighs as much as a small square of cover.
constexpr double kSampleWeight = 40000;

// Cover adds the overlap area with each point box, plus a fixed weight for each line sample inside
// `box`. Zero means the box touches no part of the path.
double PathMarks::cover(const QRectF& box) const {
    double covered = 0;
    for (const QRectF& p : points) {
        covered += overlap(box, p);
    }
    for (const QPointF& sample : lineSamples) {
        if (box.contains(sample)) {
            covered += kSampleWeight;
        }
    }
    return covered;
}

PathMarks pathMarks(const Geometry& g, const std::optional<AirPath>& path) {
    PathMarks marks;
    // Without a path there are no marks, so every box has zero cover.
    if (!path) {
        return marks;
    }
    for (const AirState& s : path->states) {
        marks.points.push_back(pointBox(g.at(s)));
    }
    for (const ProcessLine& line : processLines(*path)) {
        const QLineF segment(g.at(*path->state(line.from)), g.at(*path->state(line.to)));
        // 19 samples per process line at twentieths, leaving out the ends, which the point boxes
        // already cover.
        for (int i = 1; i < 20; ++i) {
            marks.lineSamples.push_back(segment.pointAt(i / 20.0));
        }
    }
    return marks;
}

// The humidity curves with their figures, each figure where it covers least of
// the path; the figures' boxes are returned for the names to keep clear of.
std::vector<QRectF> paintHumidityCurves(QPainter& painter, const Geometry& g, const ChartContent& c,
                                        const PathMarks& marks) {
    std::vector<QRectF> figures;
    const QFont font = chartFont(6.5);
    for (const HumidityCurve& curve : c.frame.humidityCurves) {
        // A curve with fewer than 3 points is neither drawn nor labelled, since its figure needs a
        // point with two neighbours.
        if (curve.points.size() < 3) {
            continue;
        }
        // The saturation curve is recognised by address, not by value.
        const bool saturation = &curve == &saturationCurve(c.frame);
        QPainterPath path;
        path.moveTo(g.at(curve.points.front()));
        for (const ChartPoint& p : curve.points) {
            path.lineTo(g.at(p));
        }
        painter.setPen(saturation ? pen(kSaturationColour, 2.2) : pen(kHumidityColour, 0.9));
        painter.setBrush(Qt::NoBrush);
        painter.drawPath(path);

        // Near the end of each curve, where they fan out.
        const QString figure = qtText(humidityCurveLabel(curve.relativeHumidity, c.separator));
        const QFont figureFont = saturation ? chartFont(7, true) : font;
        const QFontMetricsF metrics(figureFont);
        // 60 twips are added to the width to take in the halo.
        const QSizeF size(metrics.horizontalAdvance(figure) + 60, metrics.height());
        // Fractions along the curve to try in order. The saturation curve's figure starts nearer
        // its middle.
        const double saturationPlaces[] = {0.62, 0.7, 0.54, 0.78, 0.46};
        const double otherPlaces[] = {0.8, 0.72, 0.88, 0.64, 0.56};
        QRectF best;
        QPointF bestCentre;
        double bestAngle = 0;
        double bestCover = -1;
        for (const double place : saturation ? saturationPlaces : otherPlaces) {
            // A fraction becomes a point index clamped to `[1, size - 2]`. For example, 50 points
            // at 0.8 gives index 40.
            const std::size_t i = std::clamp<std::size_t>(
                static_cast<std::size_t>(double(curve.points.size()) * place), 1,
                curve.points.size() - 2);
            const QPointF centre = g.at(curve.points[i]);
            const double angle = readingAngle(g.at(curve.points[i - 1]), g.at(curve.points[i + 1]));
            QTransform turn;
            turn.translate(centre.x(), centre.y());
            turn.rotate(angle);
            const QRectF box = turn.mapRect(
                QRectF(-size.width() / 2, -size.height() / 2, size.width(), size.height()));
            const double covered = marks.cover(box);
            // The lowest cover wins; on a tie the earlier place stays.
            if (bestCover < 0 || covered < bestCover) {
                best = box;
                bestCentre = centre;
                bestAngle = angle;
                bestCover = covered;
            }
            // The first place that covers nothing of the path is taken at once.
            if (covered == 0) {
                break;
            }
        }
        drawHaloText(painter, bestCentre, figure, figureFont,
                     saturation ? kSaturationColour : kHumidityColour.darker(130), bestAngle);
        figures.push_back(best);
    }
    return figures;
}

void paintAxes(QPainter& painter, const Geometry& g, const ChartContent& c) {
    const PsychrometricFrame& f = c.frame;
    const QRectF& plot = g.plot;
    painter.setPen(pen(kAxisColour, 1.2));
    // Only the bottom and right edges are drawn; the left and top edges are left open.
    painter.drawLine(plot.bottomLeft(), plot.bottomRight());
    painter.drawLine(plot.topRight(), plot.bottomRight());

    const QFont tickFont = chartFont(7.5);
    painter.setFont(tickFont);
    const QFontMetricsF metrics(tickFont);
    for (double t = f.temperatureMin; t <= f.temperatureMax + 1e-9; t += kTemperatureGridStep) {
        const QPointF foot = g.at(t, 0);
        const bool major = isMultiple(t, f.temperatureStep);
        painter.setPen(pen(kAxisColour, 1));
        // Temperature ticks hang below the bottom edge, and only major ticks get a figure.
        painter.drawLine(foot, foot + QPointF(0, major ? kTick : kTick / 2));
        if (major) {
            painter.setPen(kInk);
            painter.drawText(QRectF(foot.x() - 400, foot.y() + kTick + 20, 800, metrics.height()),
                             Qt::AlignHCenter | Qt::AlignTop, qtText(shortestText(t, c.separator)));
        }
    }
    for (double x = 0; x <= f.humidityRatioMax + 1e-9; x += kRatioGridStep) {
        const QPointF end = g.at(f.temperatureMax, x);
        const bool major = isMultiple(x, f.humidityRatioStep);
        painter.setPen(pen(kAxisColour, 1));
        // Humidity-ratio ticks stick out to the right of the right edge, with figures beyond them.
        painter.drawLine(end, end + QPointF(major ? kTick : kTick / 2, 0));
        if (major) {
            painter.setPen(kInk);
            painter.drawText(
                QRectF(end.x() + kTick + 40, end.y() - metrics.height() / 2, 600, metrics.height()),
                Qt::AlignLeft | Qt::AlignVCenter, qtText(shortestText(x, c.separator)));
        }
    }

    const QFont titleFont = chartFont(8, true);
    painter.setFont(titleFont);
    painter.setPen(kInk);
    const double titleHeight = QFontMetricsF(titleFont).height();
    painter.drawText(QRectF(plot.left(), plot.bottom() + kTick + metrics.height() + 80,
                            plot.width(), titleHeight),
                     Qt::AlignHCenter | Qt::AlignTop, ownWords("dry_bulb_axis", c.languageCode));
    painter.save();
    // The rotated title sits to the right of the ratio figures. The width of "00" stands in for
    // the figures' width, plus a 200 twip gap.
    painter.translate(plot.right() + kTick + 40 + metrics.horizontalAdvance("00") + 200,
                      plot.center().y());
    // After a 90 degree turn, the text rectangle's x runs along the plot's height, centred on the
    // plot's middle.
    painter.rotate(90);
    painter.drawText(QRectF(-plot.height() / 2, -titleHeight, plot.height(), titleHeight),
                     Qt::AlignHCenter | Qt::AlignBottom,
                     ownWords("humidity_ratio_axis", c.languageCode));
    painter.restore();
}

void paintTitle(QPainter& painter, const QRectF& area, const ChartContent& c) {
    if (c.title.isEmpty()) {
        return;
    }
    // The band spans the plot's width, starting 120 twips below the area's top. The title is drawn
    // at its top and the subtitle at its bottom.
    const QRectF band(area.left() + kMarginLeft, area.top() + 120,
                      area.width() - kMarginLeft - kMarginRight, kTitleHeight);
    painter.setPen(kInk);
    painter.setFont(chartFont(10.5, true));
    painter.drawText(band, Qt::AlignLeft | Qt::AlignTop, c.title);
    painter.setPen(kAxisColour);
    painter.setFont(chartFont(8));
    painter.drawText(band, Qt::AlignLeft | Qt::AlignBottom, c.subtitle);
}

// Where the legend goes: the empty corner above the saturation curve, or,
// where the chart is too small for it there, the lower right corner when that
// hides nothing of the path.
QRectF legendPlace(const Geometry& g, const QSizeF& size, const QPainterPath& unsaturated,
                   const std::vector<QRectF>& figures, const PathMarks& marks) {
    const double inset = 140;
    // The legend is inset 140 twips from the plot's top-left corner.
    const QRectF upperLeft(g.plot.topLeft() + QPointF(inset, inset), size);
    // The upper left is used only when the box stays outside the unsaturated region and hits none
    // of the figures.
    const bool clear = !unsaturated.intersects(upperLeft) &&
                       std::none_of(figures.begin(), figures.end(), [&](const QRectF& figure) {
                           return figure.intersects(upperLeft);
                       });
    if (clear) {
        return upperLeft;
    }
    const QRectF lowerRight(
        g.plot.bottomRight() - QPointF(inset, inset) - QPointF(size.width(), size.height()), size);
    // The lower right is checked with its box grown by the inset on each side. If even that covers
    // some of the path, the legend goes in the upper left anyway.
    return marks.cover(lowerRight.adjusted(-inset, -inset, inset, inset)) == 0 ? lowerRight
                                                                               : upperLeft;
}

// The table of the states.
QRectF paintLegend(QPainter& painter, const Geometry& g, const ChartContent& c,
                   const QPainterPath& unsaturated, const std::vector<QRectF>& figures,
                   const PathMarks& marks) {
    // Only called when the content has a path.
    const AirPath& path = *c.path;
    const std::vector<std::string> header = stateLegendHeader(c.languageCode);
    const std::vector<std::vector<std::string>> rows =
        stateTableRows(path, c.languageCode, c.separator);
    const QFont font = chartFont(7.5);
    const QFont bold = chartFont(7.5, true);
    const QFontMetricsF metrics(font);
    const QFontMetricsF boldMetrics(bold);
    const double dot = 130;
    const double padding = 110;
    const double columnGap = 220;
    const double rowHeight = metrics.height() * 1.35;

    // Each column is as wide as its widest text, with the header measured in bold.
    std::vector<double> widths(header.size(), 0);
    for (std::size_t col = 0; col < header.size(); ++col) {
        widths[col] = boldMetrics.horizontalAdvance(qtText(header[col]));
        for (const auto& row : rows) {
            widths[col] = std::max(widths[col], metrics.horizontalAdvance(qtText(row[col])));
        }
    }
    // The first column also holds the coloured dot and its 90 twip gap.
    widths[0] += dot + 90;
    double width = 2 * padding;
    for (const double w : widths) {
        width += w;
    }
    width += columnGap * double(widths.size() - 1);
    // Height covers the padding, the header row plus one row per state, and 40 twips for the rule.
    const double height = 2 * padding + rowHeight * double(rows.size() + 1) + 40;
    const QRectF box = legendPlace(g, QSizeF(width, height), unsaturated, figures, marks);

    painter.setPen(pen(kMajorGrid, 1));
    painter.setBrush(QColor(255, 255, 255, 235));
    painter.drawRoundedRect(box, 60, 60);
    painter.setBrush(Qt::NoBrush);

    // A cell's left edge is the sum of the earlier columns' widths and gaps.
    auto cell = [&](std::size_t col, double top) {
        double left = box.left() + padding;
        for (std::size_t i = 0; i < col; ++i) {
            left += widths[i] + columnGap;
        }
        return QRectF(left, top, widths[col], rowHeight);
    };
    double top = box.top() + padding;
    painter.setFont(bold);
    painter.setPen(kAxisColour);
    for (std::size_t col = 0; col < header.size(); ++col) {
        painter.drawText(cell(col, top),
                         (col == 0 ? Qt::AlignLeft : Qt::AlignRight) | Qt::AlignVCenter,
                         qtText(header[col]));
    }
    top += rowHeight;
    painter.setPen(pen(kMajorGrid, 0.8));
    painter.drawLine(QPointF(box.left() + padding, top + 20),
                     QPointF(box.right() - padding, top + 20));
    top += 40;
    painter.setFont(font);
    for (std::size_t r = 0; r < rows.size(); ++r) {
        const QRectF first = cell(0, top);
        painter.setPen(Qt::NoPen);
        // Row `r` takes the colour of `path.states[r]`, so the rows are drawn in the states'
        // order.
        painter.setBrush(stateColour(path.states[r].kind));
        painter.drawEllipse(QPointF(first.left() + dot / 2, first.center().y()), dot / 2, dot / 2);
        painter.setBrush(Qt::NoBrush);
        painter.setPen(kInk);
        painter.drawText(first.adjusted(dot + 90, 0, 0, 0), Qt::AlignLeft | Qt::AlignVCenter,
                         qtText(rows[r][0]));
        for (std::size_t col = 1; col < rows[r].size(); ++col) {
            painter.drawText(cell(col, top), Qt::AlignRight | Qt::AlignVCenter,
                             qtText(rows[r][col]));
        }
        top += rowHeight;
    }
    return box;
}

void paintArrowHead(QPainter& painter, const QPointF& from, const QPointF& to,
                    const QColor& colour) {
    const QLineF line(from, to);
    const double size = 7 * kPixel;
    // Lines shorter than three arrow lengths (21 pixels) get no head.
    if (line.length() < 3 * size) {
        return;
    }
    // The tip sits half an arrow length past the line's midpoint, so the head is centred on the
    // middle.
    const QPointF tip = line.pointAt(0.5) + (line.p2() - line.p1()) * (size / 2 / line.length());
    const double angle = std::atan2(to.y() - from.y(), to.x() - from.x());
    const double spread = 0.42;
    // Each barb points back from the tip at 0.42 radians either side of the line's direction.
    const QPointF left(tip.x() - size * std::cos(angle - spread),
                       tip.y() - size * std::sin(angle - spread));
    const QPointF right(tip.x() - size * std::cos(angle + spread),
                        tip.y() - size * std::sin(angle + spread));
    painter.setPen(Qt::NoPen);
    painter.setBrush(colour);
    painter.drawPolygon(QPolygonF({tip, left, right}));
    painter.setBrush(Qt::NoBrush);
}

void paintProcess(QPainter& painter, const Geometry& g, const AirPath& path) {
    for (const ProcessLine& line : processLines(path)) {
        // Both ends of every process line are taken to be present in the path.
        const QPointF from = g.at(*path.state(line.from));
        const QPointF to = g.at(*path.state(line.to));
        // Mixing is drawn dashed, what the unit does to the air solid.
        const bool mixing = line.to == AirStateKind::Mixed;
        painter.setPen(
            pen(kProcessColour, mixing ? 1.6 : 2.4, mixing ? Qt::DashLine : Qt::SolidLine));
        painter.drawLine(from, to);
        paintArrowHead(painter, from, to, kProcessColour);
    }
}

PlaneRect planeRect(const QRectF& r) {
    return {r.left(), r.top(), r.width(), r.height()};
}

PlanePoint planePoint(const QPointF& p) {
    return {p.x(), p.y()};
}

// Converts chart points into the placement library's plane coordinates through the same mapping as
// the painting.
std::vector<PlanePoint> planePolyline(const Geometry& g, const std::vector<ChartPoint>& points) {
    std::vector<PlanePoint> line;
    for (const ChartPoint& p : points) {
        line.push_back(planePoint(g.at(p)));
    }
    return line;
}

// Close enough that no name fits between two samples of a curve.
constexpr double kCurveSampleStep = 40;

// What the names keep clear of: the plot's edge, the points, figures and
// legend, the saturation curve and the path's lines; the other curves where
// a place near the point allows.
LabelField nameField(const Geometry& g, const ChartContent& c, const std::vector<QRectF>& taken) {
    LabelField field;
    // Names must stay inside the plot.
    field.bounds = planeRect(g.plot);
    for (const QRectF& box : taken) {
        field.taken.push_back(planeRect(box));
    }
    for (const AirState& s : c.path->states) {
        field.taken.push_back(planeRect(pointBox(g.at(s))));
    }
    for (const HumidityCurve& curve : c.frame.humidityCurves) {
        const bool saturation = &curve == &saturationCurve(c.frame);
        // The saturation curve goes among the hard curves, and the other humidity curves among the
        // faint ones.
        samplePolyline(planePolyline(g, curve.points), kCurveSampleStep,
                       saturation ? field.curves : field.faintCurves);
    }
    for (const EnthalpyLine& line : c.frame.enthalpyLines) {
        samplePolyline(planePolyline(g, {line.upper, line.lower}), kCurveSampleStep,
                       field.faintCurves);
    }
    // Process lines are sampled as hard curves, like the saturation curve.
    for (const ProcessLine& line : processLines(*c.path)) {
        samplePolyline(planePolyline(g, {{c.path->state(line.from)->temperature,
                                          c.path->state(line.from)->humidityRatio},
                                         {c.path->state(line.to)->temperature,
                                          c.path->state(line.to)->humidityRatio}}),
                       kCurveSampleStep, field.curves);
    }
    return field;
}

// Each state's name beside its point, clear of the plot's edge, the curves,
// the figures, the legend and the other names; moved further out with a
// leader where nothing near is clear. Returns the names' boxes.
std::vector<QRectF> paintPointNames(QPainter& painter, const Geometry& g, const ChartContent& c,
                                    const std::vector<QRectF>& taken) {
    const AirPath& path = *c.path;
    const QFont font = chartFont(7.5, true);
    const QFontMetricsF metrics(font);
    std::vector<LabelToPlace> labels;
    std::vector<QString> names;
    for (const AirState& s : path.states) {
        names.push_back(qtText(stateName(s.kind, c.languageCode)));
        // The halo's width on each side.
        labels.push_back(
            {planePoint(g.at(s)), metrics.horizontalAdvance(names.back()) + 60, metrics.height()});
    }
    const std::vector<PlacedLabel> placed =
        placeLabels(labels, nameField(g, c, taken), kPointRadius + kLabelGap);
    std::vector<QRectF> boxes;
    // Placed boxes are taken to line up with `labels`, and so with `path.states`.
    for (std::size_t i = 0; i < placed.size(); ++i) {
        const PlaneRect& b = placed[i].box;
        const QRectF box(b.left, b.top, b.width, b.height);
        boxes.push_back(box);
        const QColor colour = stateColour(path.states[i].kind).darker(125);
        if (placed[i].leader) {
            const PlanePoint end = leaderEnd(b, labels[i].anchor);
            QLineF leader(g.at(path.states[i]), QPointF(end.x, end.y));
            // The leader starts one point radius out from the point's centre. The `max` guards
            // against a zero length and stops the start from passing the far end of a short
            // leader.
            leader.setP1(leader.pointAt(kPointRadius / std::max(leader.length(), kPointRadius)));
            painter.setPen(pen(colour, 0.9));
            painter.drawLine(leader);
        }
        drawHaloText(painter, box.center(), names[i], font, colour);
    }
    return boxes;
}

// `shown` matches only when it holds the state's kind. That state gets a ring at twice the point
// radius.
void paintPoints(QPainter& painter, const Geometry& g, const AirPath& path,
                 std::optional<AirStateKind> shown) {
    for (const AirState& s : path.states) {
        const QPointF p = g.at(s);
        if (shown == s.kind) {
            painter.setPen(pen(stateColour(s.kind), 1.5));
            painter.setBrush(Qt::NoBrush);
            painter.drawEllipse(p, kPointRadius * 2, kPointRadius * 2);
        }
        // A white outline keeps each point clear of the lines through it.
        painter.setPen(pen(Qt::white, 1.6));
        painter.setBrush(stateColour(s.kind));
        painter.drawEllipse(p, kPointRadius, kPointRadius);
    }
    painter.setBrush(Qt::NoBrush);
}

// The four values of a state in a box beside its point, clear of the path,
// the saturation curve and what is `taken` (names, figures, legend).
void paintCallout(QPainter& painter, const Geometry& g, const ChartContent& c,
                  const std::vector<QRectF>& taken, AirStateKind kind) {
    const AirState* s = c.path->state(kind);
    // A kind missing from the path draws no callout.
    if (s == nullptr) {
        return;
    }
    const std::vector<std::string> lines = stateLines(*s, c.languageCode, c.separator);
    const QFont font = chartFont(8);
    const QFont bold = chartFont(8, true);
    const QFontMetricsF metrics(font);
    const double padding = 110;
    // The first line is set in bold and the rest in the regular font; the box fits the widest
    // line.
    double width = QFontMetricsF(bold).horizontalAdvance(qtText(lines[0]));
    for (std::size_t i = 1; i < lines.size(); ++i) {
        width = std::max(width, metrics.horizontalAdvance(qtText(lines[i])));
    }
    const double lineHeight = metrics.height() * 1.15;
    const QSizeF size(width + 2 * padding, lineHeight * double(lines.size()) + 2 * padding);
    const QPointF p = g.at(*s);
    // Placed as the names are, clear of them too.
    const PlacedLabel placed = placeLabels({{planePoint(p), size.width(), size.height()}},
                                           nameField(g, c, taken), 3 * kPointRadius)
                                   .front();
    const QRectF box(placed.box.left, placed.box.top, placed.box.width, placed.box.height);
    if (placed.leader) {
        const PlanePoint end = leaderEnd(placed.box, planePoint(p));
        QLineF leader(p, QPointF(end.x, end.y));
        // The leader starts two radii out, at the ring drawn around the shown point.
        leader.setP1(leader.pointAt(2 * kPointRadius / std::max(leader.length(), kPointRadius)));
        painter.setPen(pen(stateColour(kind), 0.9));
        painter.drawLine(leader);
    }
    painter.setPen(pen(stateColour(kind), 1.4));
    painter.setBrush(QColor(255, 255, 255, 245));
    painter.drawRoundedRect(box, 70, 70);
    painter.setBrush(Qt::NoBrush);
    painter.setPen(kInk);
    double top = box.top() + padding;
    for (std::size_t i = 0; i < lines.size(); ++i) {
        painter.setFont(i == 0 ? bold : font);
        painter.drawText(QRectF(box.left() + padding, top, width, lineHeight),
                         Qt::AlignLeft | Qt::AlignVCenter, qtText(lines[i]));
        top += lineHeight;
    }
}

void paintNoResult(QPainter& painter, const Geometry& g, const ChartContent& c) {
    painter.setPen(kNoResultColour);
    painter.setFont(chartFont(10, true));
    // The message fills a box in the upper left, 55% of the plot's width and 30% of its height.
    const QRectF corner(g.plot.left() + 200, g.plot.top() + 200, g.plot.width() * 0.55,
                        g.plot.height() * 0.3);
    painter.drawText(corner, Qt::AlignLeft | Qt::AlignTop | Qt::TextWordWrap,
                     ownWords("no_result_on_screen", c.languageCode));
}

} // namespace

ChartContent chartContent(std::optional<AirPath> path, int languageCode, char separator) {
    ChartContent c;
    // Without a path, the frame is built from an empty argument, so the axes and curves are still
    // drawn.
    c.frame = path ? chartFrame(*path) : psychrometricFrame({});
    c.path = std::move(path);
    c.languageCode = languageCode;
    c.separator = separator;
    return c;
}

void paintPsychrometricChart(QPainter& painter, const QRectF& area, const ChartContent& c,
                             std::optional<AirStateKind> shown) {
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setRenderHint(QPainter::TextAntialiasing);
    // The whole area is filled white first, so the chart does not depend on what was painted
    // before.
    painter.fillRect(area, Qt::white);
    const Geometry g = geometryOf(area, c);
    paintTitle(painter, area, c);
    const QPainterPath unsaturated = unsaturatedRegion(g);
    // The tint goes down before the grid, so the grid lines lie over it.
    painter.fillPath(unsaturated, kUnsaturatedTint);
    paintGrid(painter, g, unsaturated);
    std::vector<QRectF> taken = paintEnthalpyLines(painter, g, c);
    // The enthalpy figures and caption go into `taken` first; the humidity figures avoid only the
    // path marks.
    taken.push_back(paintEnthalpyCaption(painter, g, c));
    const PathMarks marks = pathMarks(g, c.path);
    for (const QRectF& figure : paintHumidityCurves(painter, g, c, marks)) {
        taken.push_back(figure);
    }
    paintAxes(painter, g, c);
    if (c.path) {
        // The legend is placed after all figures are known, and its box is then added to `taken`.
        taken.push_back(paintLegend(painter, g, c, unsaturated, taken, marks));
        paintProcess(painter, g, *c.path);
        // Points are drawn after the process lines so they sit on top. Names come after the legend
        // so they can avoid it.
        paintPoints(painter, g, *c.path, shown);
        for (const QRectF& name : paintPointNames(painter, g, c, taken)) {
            taken.push_back(name);
        }
        if (shown) {
            // The callout comes last, clear of the names, figures and legend.
            paintCallout(painter, g, c, taken, *shown);
        }
    } else {
        paintNoResult(painter, g, c);
    }
    // `restore` undoes this function's render hints and pen, brush and font changes.
    painter.restore();
}

std::optional<QPointF> statePoint(const QRectF& area, const ChartContent& content,
                                  AirStateKind kind) {
    if (!content.path) {
        return std::nullopt;
    }
    const AirState* s = content.path->state(kind);
    if (s == nullptr) {
        return std::nullopt;
    }
    // Uses the same `geometryOf` as painting, so for the same area and content the point matches
    // where the state was drawn.
    return geometryOf(area, content).at(*s);
}

} // namespace rooftop
