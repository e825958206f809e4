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

// The chart with its title above it and the note on the mix and the supply
// below, 18.5 cm wide, for a report.
Page psychrometricChartPicture(const ChartContent& content);

// Fine enough for print: 2180 pixels across.
inline constexpr int kChartPictureDotsPerInch = 300;

} // namespace rooftop
