#pragma once

#include "ui/calculation/part_load_view.h"
#include "ui/platform/page_output.h"

#include <optional>

namespace rooftop {

// The part-load page on A4 (taller where it holds more, to be set smaller):
// what it is of, what the figures are and their basis, the steps, the chart,
// and both ratings with their points and the figures of the steps they used.
Page partLoadPage(const PartLoadView& view);

// The page of the model and refrigerant of `request` at its conditions, on the
// basis of `powers`, as the window draws it, holding what it draws; none for a
// model the catalogue lacks in that refrigerant.
std::optional<Page> partLoadPage(const CalculationRequest& request, int languageCode,
                                 const RatingPowers& powers = {});

} // namespace rooftop
