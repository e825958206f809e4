#pragma once

#include "ui/platform/page_output.h"

// The psychrometric chart on paper and as a picture.

namespace rooftop {

struct ChartContent;

// A page, A4 unless told: title, conditions, the chart, the table of the
// states and how the enthalpies are formed. The chart takes the height the
// rest leaves, up to its own proportions.
Page psychrometricChartPage(const ChartContent& content);
Page psychrometricChartPage(const ChartContent& content, QSizeF sizeTwips);

// The chart alone with its title above it, 18.5 x 12.7 cm, for a report.
Page psychrometricChartPicture(const ChartContent& content);

// Fine enough for print: 2180 x 1500 pixels.
inline constexpr int kChartPictureDotsPerInch = 300;

} // namespace rooftop
