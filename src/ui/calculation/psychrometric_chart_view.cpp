/*
 * Shows the chart in a widget and writes, beside its point, the values of the hovered state, or
 * else of the one pinned by a click. The painter is scaled so the chart is drawn in twips, and
 * areaTwips, pointOf and stateAt convert between those twips and pixels with the same factor.
 */
#include "ui/calculation/psychrometric_chart_view.h"

#include "core/geometry/twips.h"

#include <QLineF>
#include <QMouseEvent>
#include <QPaintEvent>
#include <QPainter>

namespace rooftop {

namespace {

constexpr double kHitRadius = 10; // pixels
// On screen the chart is drawn a little larger than on paper, so its figures
// read at a glance.
constexpr double kTwipsPerViewPixel = kTwipsPerPixel / 1.2;

} // namespace

PsychrometricChartView::PsychrometricChartView(QWidget* parent) : QWidget(parent) {
    setMouseTracking(true);
    // Qt then does not clear the widget first, so each paint must cover all of it.
    setAttribute(Qt::WA_OpaquePaintEvent);
    setMinimumSize(560, 400);
    content_ = chartContent(std::nullopt, 0, ',');
}

void PsychrometricChartView::setContent(ChartContent content) {
    content_ = std::move(content);
    // A state the new path lacks cannot stay shown.
    auto keep = [this](std::optional<AirStateKind>& kind) {
        if (kind && !(content_.path && content_.path->state(*kind))) {
            kind.reset();
        }
    };
    keep(hovered_);
    keep(pinned_);
    update();
}

QRectF PsychrometricChartView::areaTwips() const {
    return {0, 0, width() * kTwipsPerViewPixel, height() * kTwipsPerViewPixel};
}

std::optional<QPointF> PsychrometricChartView::pointOf(AirStateKind kind) const {
    const std::optional<QPointF> at = statePoint(areaTwips(), content_, kind);
    if (!at) {
        return std::nullopt;
    }
    return *at / kTwipsPerViewPixel;
}

std::optional<AirStateKind> PsychrometricChartView::shownState() const {
    // A hover wins over the pin while it lasts.
    return hovered_ ? hovered_ : pinned_;
}

std::optional<AirStateKind> PsychrometricChartView::stateAt(const QPointF& pixel) const {
    if (!content_.path) {
        return std::nullopt;
    }
    std::optional<AirStateKind> nearest;
    // Only points within 10 pixels count, and on an equal distance the later state wins, as the
    // test is <=. Every state of the path is expected to have a point.
    double nearestDistance = kHitRadius;
    for (const AirState& s : content_.path->states) {
        const double d = QLineF(pixel, *pointOf(s.kind)).length();
        if (d <= nearestDistance) {
            nearest = s.kind;
            nearestDistance = d;
        }
    }
    return nearest;
}

void PsychrometricChartView::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.scale(1 / kTwipsPerViewPixel, 1 / kTwipsPerViewPixel);
    paintPsychrometricChart(painter, areaTwips(), content_, shownState());
}

void PsychrometricChartView::mouseMoveEvent(QMouseEvent* event) {
    const std::optional<AirStateKind> over = stateAt(event->position());
    setCursor(over ? Qt::PointingHandCursor : Qt::ArrowCursor);
    if (over != hovered_) {
        hovered_ = over;
        update();
    }
}

void PsychrometricChartView::mousePressEvent(QMouseEvent* event) {
    const std::optional<AirStateKind> over = stateAt(event->position());
    // Clicking the pinned point or empty chart unpins; clicking another point moves the pin there.
    pinned_ = over == pinned_ ? std::nullopt : over;
    update();
}

void PsychrometricChartView::leaveEvent(QEvent*) {
    // Only the hover goes; a pinned state stays shown.
    if (hovered_) {
        hovered_.reset();
        update();
    }
}

} // namespace rooftop
