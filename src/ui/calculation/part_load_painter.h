#pragma once

#include "ui/calculation/part_load_view.h"
#include "ui/platform/page_output.h"

namespace rooftop {

// The part-load page on A4: what it is of and what the figures are, the steps,
// the chart, and both ratings with their points.
Page partLoadPage(const PartLoadView& view);

} // namespace rooftop
