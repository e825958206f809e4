#pragma once

#include "core/calculation/performance_map_table.h"
#include "core/documents/spreadsheet.h"

// The performance map's table as a workbook: the window's columns with their
// units, figures as numbers with the places the window shows, the point at
// the screen's own inputs in bold, and what the map is of.

namespace rooftop {

// `table` as mapTable made it for the window (aligned figures), in the
// language of its captions.
Spreadsheet mapSpreadsheet(const PerformanceMap& map, const MapTable& table, int languageCode);

} // namespace rooftop
