#pragma once

// A unit's part-load ratings: the IEER of AHRI 340/360 and the part-load points
// of EN 14825 for air-to-air units, worked out from the unit model's own
// capacity steps at the standards' conditions. They are this program's
// calculation, not certified figures.

#include "core/calculation/capacity_steps.h"
#include "core/calculation/part_load_rating.h"
#include "core/calculation/rating_standards.h"
#include "core/data/model_catalogue.h"

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace rooftop {

enum class RatingStandard { Ahri340, En14825 };

struct RatedPoint {
    standards::PartLoadPoint point;
    CapacitySteps steps; // at the point's outdoor temperature
    // The load (kW) and how the steps meet it; none when a step the load
    // needs, or the full load at A, has no operating point.
    std::optional<LoadRating> rating;
    // Without rating: the compressors of the step that has no operating point.
    std::optional<int> missingStep;
};

struct StandardRating {
    RatingStandard standard = RatingStandard::Ahri340;
    double indoorDryBulb = 0;  // degC
    double indoorWetBulb = 0;  // degC
    double indoorHumidity = 0; // %, from the two bulbs
    // The capacity with every compressor at point A, kW: what the loads are
    // shares of; none without an operating point there.
    std::optional<double> fullLoadCapacity;
    std::vector<RatedPoint> points; // A, B, C, D
    // IEER, W/W (AHRI only), when every point has its rating.
    std::optional<double> value;
};

struct UnitRatings {
    std::string model;
    Refrigerant refrigerant = Refrigerant::R407C;
    double airFlow = 0; // m3/h, the model's nominal flow
    StandardRating ahri;
    StandardRating en14825;
};

// The rating conditions of `standard` as balance inputs, at the outdoor
// temperature of a point: indoor air as the standard sets it, no outdoor air,
// the nominal air flow.
CoolingBalanceArgs ratingConditions(RatingStandard standard, double nominalAirFlow,
                                    double outdoorTemperature);

// None for a model the catalogue lacks in that refrigerant.
std::optional<UnitRatings> rateUnit(std::string_view model, Refrigerant refrigerant);

// Why a point has no rating (what its missing step says), for tables and files.
std::optional<Message> pointProblem(const StandardRating& rating, const RatedPoint& point,
                                    int languageCode, char decimalSeparator);

} // namespace rooftop
