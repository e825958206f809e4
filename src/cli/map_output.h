#pragma once

#include "core/calculation/performance_map.h"
#include "core/calculation/performance_map_table.h"

#include <string>

namespace rooftop::cli {

// The map's table for a terminal: what it is of, the held conditions, the
// operating point and its limit, then the table with the operating point's
// row marked.
std::string mapText(const PerformanceMap& map, const MapTable& table, int languageCode,
                    MessageLanguage language);

// One JSON object: the request, the operating point, the limit and every
// point with its status, messages and the numbers its boxes show (null
// without a result).
std::string mapJson(const PerformanceMap& map, const MapTable& table, MessageLanguage language);

} // namespace rooftop::cli
