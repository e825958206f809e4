#pragma once

#include "core/calculation/performance_map.h"
#include "core/calculation/performance_map_table.h"

#include <QColor>

#include <vector>

class QChart;

namespace rooftop {

// A map as it is shown: the window holds these, the chart and the page read
// them.
struct MapView {
    const PerformanceMap& map;
    // Drawn beside the map's own capacity while the comparison is on.
    const std::vector<PerformanceMap>& otherRefrigerants;
    const MapTable& table;
    int languageCode;
};

// Points without a result, in the table, the chart and on the page.
inline const QColor kMapGapColour(0x86, 0x8e, 0x96);
// The row of the operating point.
inline const QColor kMapCurrentRowColour(0xff, 0xe8, 0xcc);

// An empty chart with the map's numbers and legend.
QChart* newPerformanceMapChart();

// Capacity and COP over the swept input, the gaps, the outdoor limit and the
// operating point; a new chart each call, owned by the caller.
QChart* buildPerformanceMapChart(const MapView& view);

} // namespace rooftop
