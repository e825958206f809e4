#pragma once

// What the part-load window shows for a calculation screen's inputs: the
// unit's ratings, its steps at the screen's conditions and the steps over the
// outdoor temperature.

#include "core/calculation/calculation_driver.h"
#include "core/ratings/capacity_steps.h"
#include "core/ratings/rating_basis.h"
#include "core/ratings/unit_ratings.h"

#include <optional>
#include <vector>

namespace rooftop {

struct PartLoadPage {
    UnitRatings ratings;
    // At the screen's conditions in cooling; at the IEER's point A otherwise
    // (a heating calculation has no cooling conditions to hold).
    CapacitySteps steps;
    bool atScreenConditions = false;
    CoolingBalanceArgs conditions;           // those of `steps` and `sweep`
    std::vector<double> outdoorTemperatures; // 20 degC up to the refrigerant's cap, 1 K apart
    std::vector<CapacitySteps> sweep;        // the steps at each of them
};

// None when the request names no model of the catalogue in its refrigerant.
// The ratings and steps are on the basis of `powers`.
std::optional<PartLoadPage> partLoadPage(const CalculationRequest& request,
                                         const RatingPowers& powers = {});

// The same page on another basis, without balancing its steps again.
PartLoadPage onBasis(const PartLoadPage& page, const RatingPowers& powers);

} // namespace rooftop
