#pragma once

#include "core/calculation/air_path.h"
#include "core/calculation/air_path_texts.h"

#include <QPointF>
#include <QRectF>
#include <QString>

#include <optional>

class QPainter;

namespace rooftop {

// What one chart shows: the frame, and the air's path when the screen has a
// result.
struct ChartContent {
    std::optional<AirPath> path;
    PsychrometricFrame frame;
    int languageCode = 0; // of the user, for the chart's words
    char separator = ',';
    // Painted above the chart when not empty: for a picture that stands alone.
    QString title;
    QString subtitle;
};

ChartContent chartContent(std::optional<AirPath> path, int languageCode, char separator);

// Paints the chart into `area` of a painter whose unit is the twip, as the
// pages are; `shown` is the state whose values are written beside its point.
void paintPsychrometricChart(QPainter& painter, const QRectF& area, const ChartContent& content,
                             std::optional<AirStateKind> shown = std::nullopt);

// Where the point of a state lies when the chart fills `area` (twips).
std::optional<QPointF> statePoint(const QRectF& area, const ChartContent& content,
                                  AirStateKind kind);

} // namespace rooftop
