#pragma once

#include "ui/calculation/part_load_view.h"
#include "ui/platform/page_output.h"

#include <optional>

namespace rooftop {

// The part-load page on A4: what it is of and what the figures are, the steps,
// the chart, and both ratings with their points.
Page partLoadPage(const PartLoadView& view);

// The page of the model and refrigerant of `request` at its conditions, as
// the window draws it, holding what it draws; none for a model the catalogue
// lacks in that refrigerant.
std::optional<Page> partLoadPage(const CalculationRequest& request, int languageCode);

} // namespace rooftop
