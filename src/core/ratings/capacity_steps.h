#pragma once

// A unit's capacity steps: the cooling balance with one compressor, two, and so
// on up to every compressor fitted, at the same conditions, on a rating's
// basis.

#include "core/calculation/calculation_driver.h"
#include "core/data/model_catalogue.h"
#include "core/ratings/part_load_rating.h"
#include "core/ratings/rating_basis.h"
#include "core/strings/message.h"
#include "core/strings/text_table.h"
#include "core/thermo/balance_args.h"
#include "core/thermo/balance_outcome.h"
#include "core/thermo/coil_shortfall.h"

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace rooftop {

struct CapacityStep {
    int compressors = 0;
    BalanceOutcome outcome;  // how the balance ended, and why not
    CoolingBalanceArgs args; // as the routine left them; no model text
    // Without operating point: the compressors give less than the coil
    // model's least capacity, where that is why.
    std::optional<CoilShortfall> shortfall;
    // With an operating point: the step on the compressor basis, as the
    // screen shows its capacity and the compressors' power.
    std::optional<StepPerformance> compressorFigures;
    // The step on the rating's basis: none without an operating point, or
    // where the indoor fan is not below the step's capacity.
    std::optional<StepPerformance> performance;
    // The step's net capacity over that of every compressor; only when both
    // have figures.
    std::optional<double> capacityFraction;

    bool hasResult() const { return performance.has_value(); }
};

struct CapacitySteps {
    int fitted = 0;                  // compressors the unit carries; 0: no such model
    RatingPowers powers;             // the basis of `performance`
    std::vector<CapacityStep> steps; // 1 to `fitted` compressors
};

// The steps of `model` at the balance inputs of `conditions` (its model text is
// not read), on the basis of `powers`.
CapacitySteps capacitySteps(std::string_view model, Refrigerant refrigerant,
                            const CoolingBalanceArgs& conditions, const RatingPowers& powers = {});

// The same steps on another basis, without balancing them again.
CapacitySteps onBasis(CapacitySteps steps, const RatingPowers& powers);

// The steps at each outdoor temperature of `outdoorTemperatures`, the other
// conditions held.
std::vector<CapacitySteps> stepsOverOutdoorTemperature(
    std::string_view model, Refrigerant refrigerant, const CoolingBalanceArgs& conditions,
    const std::vector<double>& outdoorTemperatures, const RatingPowers& powers = {});

// The balance inputs a calculation screen's boxes hold, read as the Calculate
// command reads them; none when a box holds no number or the mode is not
// cooling.
std::optional<CoolingBalanceArgs> screenConditions(const CalculationRequest& request);

// The performance of the steps that have figures, in rising order of
// compressors.
std::vector<StepPerformance> balancedSteps(const CapacitySteps& steps);

// What a step without operating point says: the routine's stop message, or why
// the balance found none.
Message stepProblem(const CapacityStep& step, int languageCode, char decimalSeparator);

// Why a step of `steps` has no figures, in a few words for tables and files:
// the compressors' most against the coil model's least, an indoor fan as
// large as the step, or what the balance says.
std::string stepReason(const CapacitySteps& steps, const CapacityStep& step,
                       MessageLanguage language, char decimalSeparator);

} // namespace rooftop
