#pragma once

#include "ui/calculation/psychrometric_chart.h"

#include <QWidget>

#include <optional>

namespace rooftop {

// The chart in a window: hovering a point shows its values, a click keeps
// them shown until the next click.
class PsychrometricChartView : public QWidget {
  public:
    explicit PsychrometricChartView(QWidget* parent = nullptr);

    void setContent(ChartContent content);
    const ChartContent& content() const { return content_; }

    // Where the state's point is drawn, in this widget's pixels.
    std::optional<QPointF> pointOf(AirStateKind kind) const;
    // The state whose values are shown, if any.
    std::optional<AirStateKind> shownState() const;

    QSize sizeHint() const override { return {920, 640}; }

  protected:
    void paintEvent(QPaintEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void leaveEvent(QEvent* event) override;

  private:
    QRectF areaTwips() const;
    std::optional<AirStateKind> stateAt(const QPointF& pixel) const;

    ChartContent content_;
    std::optional<AirStateKind> hovered_;
    std::optional<AirStateKind> pinned_;
};

} // namespace rooftop
