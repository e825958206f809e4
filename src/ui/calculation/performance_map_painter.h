#pragma once

#include "ui/platform/page_output.h"

// The performance map on an A4 page: title, conditions, the chart drawn again
// as vector graphics, and the table.

namespace rooftop {

struct MapView;

// The view's map must outlive the page.
Page performanceMapPage(const MapView& view);

} // namespace rooftop
