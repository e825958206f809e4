#pragma once

// A unit's part-load ratings: the IEER of AHRI 340/360, the part-load points
// of EN 14825 for air-to-air units and their seasonal SEERon, worked out from
// the unit model's own capacity steps at the standards' conditions, on the
// unit basis where its fan and control powers are given and on the
// compressors alone where not. They are this program's calculation, not
// certified figures.

#include "core/data/model_catalogue.h"
#include "core/ratings/capacity_steps.h"
#include "core/ratings/part_load_rating.h"
#include "core/ratings/rating_basis.h"
#include "core/ratings/rating_standards.h"
#include "core/strings/text_table.h"

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace rooftop {

enum class RatingStandard { Ahri340, En14825 };

struct RatedPoint {
    standards::PartLoadPoint point;
    CapacitySteps steps; // at the point's outdoor temperature
    // The load (kW) and how the steps meet it; none only where no step has
    // figures here, or the full load at A has none.
    std::optional<LoadRating> rating;
    // Steps without figures here that the load lies across: below the lowest
    // step with figures, which cycles in their place; between the two steps
    // interpolated; above the highest.
    std::vector<int> passedOver;
    // Without rating: the step whose reason says why.
    std::optional<int> missingStep;
};

struct StandardRating {
    RatingStandard standard = RatingStandard::Ahri340;
    double indoorDryBulb = 0;  // degC
    double indoorWetBulb = 0;  // degC
    double indoorHumidity = 0; // %, from the two bulbs
    // The net capacity with every compressor at point A, kW: what the loads are
    // shares of; none without figures there.
    std::optional<double> fullLoadCapacity;
    std::vector<RatedPoint> points; // A, B, C, D
    // When every point has its rating: the IEER (AHRI) or the SEERon over the
    // reference cooling season (EN), W/W.
    std::optional<double> value;
    // AHRI: whether the full load lies within the equipment the standard rates.
    std::optional<bool> withinScope;
};

struct UnitRatings {
    std::string model;
    Refrigerant refrigerant = Refrigerant::R407C;
    double airFlow = 0; // m3/h, the model's nominal flow
    RatingPowers powers;
    StandardRating ahri;
    StandardRating en14825;

    RatingBasis basis() const { return basisOf(powers); }
};

// The rating conditions of `standard` as balance inputs, at the outdoor
// temperature of a point: indoor air as the standard sets it, no outdoor air,
// the nominal air flow.
CoolingBalanceArgs ratingConditions(RatingStandard standard, double nominalAirFlow,
                                    double outdoorTemperature);

// None for a model the catalogue lacks in that refrigerant.
std::optional<UnitRatings> rateUnit(std::string_view model, Refrigerant refrigerant,
                                    const RatingPowers& powers = {});

// The same unit rated on another basis, without balancing its steps again.
UnitRatings rateAgain(const UnitRatings& ratings, const RatingPowers& powers);

// Why a point has no rating (what its missing step says), for tables and files.
std::optional<std::string> pointProblem(const StandardRating& rating, const RatedPoint& point,
                                        MessageLanguage language, char decimalSeparator);

} // namespace rooftop
