#pragma once

// A unit's capacity steps: the cooling balance with one compressor, two, and so
// on up to every compressor fitted, at the same conditions.

#include "core/calculation/calculation_driver.h"
#include "core/calculation/part_load_rating.h"
#include "core/common/message.h"
#include "core/data/model_catalogue.h"
#include "core/thermo/balance_args.h"
#include "core/thermo/balance_outcome.h"

#include <optional>
#include <string_view>
#include <vector>

namespace rooftop {

struct CapacityStep {
    int compressors = 0;
    BalanceOutcome outcome;  // how the balance ended, and why not
    CoolingBalanceArgs args; // as the routine left them; no model text
    // Capacity and EER as the screen shows them; only with an operating point.
    std::optional<StepPerformance> performance;
    // The step's capacity over the capacity with every compressor; only when
    // both have an operating point.
    std::optional<double> capacityFraction;

    bool hasResult() const { return performance.has_value(); }
};

struct CapacitySteps {
    int fitted = 0;                  // compressors the unit carries; 0: no such model
    std::vector<CapacityStep> steps; // 1 to `fitted` compressors
};

// The steps of `model` at the balance inputs of `conditions` (its model text is
// not read).
CapacitySteps capacitySteps(std::string_view model, Refrigerant refrigerant,
                            const CoolingBalanceArgs& conditions);

// The steps at each outdoor temperature of `outdoorTemperatures`, the other
// conditions held.
std::vector<CapacitySteps>
stepsOverOutdoorTemperature(std::string_view model, Refrigerant refrigerant,
                            const CoolingBalanceArgs& conditions,
                            const std::vector<double>& outdoorTemperatures);

// The balance inputs a calculation screen's boxes hold, read as the Calculate
// command reads them; none when a box holds no number or the mode is not
// cooling.
std::optional<CoolingBalanceArgs> screenConditions(const CalculationRequest& request);

// The performance of the steps that have an operating point, in rising order of
// compressors.
std::vector<StepPerformance> balancedSteps(const CapacitySteps& steps);

// What a step without operating point says: the routine's stop message, or why
// the balance found none.
Message stepProblem(const CapacityStep& step, int languageCode, char decimalSeparator);

} // namespace rooftop
