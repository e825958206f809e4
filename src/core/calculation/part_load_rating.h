#pragma once

// The arithmetic of a part-load rating over a unit's capacity steps at one
// outdoor temperature: which step meets a load, the EER between two steps, the
// cycling of the lowest step, and the IEER's weighted sum.

#include <array>
#include <optional>
#include <span>

namespace rooftop {

// One capacity step as the screen shows it.
struct StepPerformance {
    int compressors = 0;
    double capacity = 0;      // kW: the compressors' capacity over the capacity factor
    double absorbedPower = 0; // kW, the compressors'
    double eer = 0;           // capacity over absorbed power, W/W
};

// How a load is met by the steps.
enum class LoadMatch {
    Step,             // one step gives exactly the load
    BetweenSteps,     // EER interpolated in capacity between the two steps around it
    BelowLowestStep,  // the lowest step cycles
    AboveHighestStep, // even every compressor falls short: the full step's EER
};

// How the lowest step's EER degrades when it cycles, by the load over its
// capacity.
enum class CyclingRule {
    AhriDegradation, // EER / (1.13 - 0.13 LF)
    EnCdc,           // EER x (1 - 0.25 (1 - CR))
};

struct LoadRating {
    LoadMatch match = LoadMatch::Step;
    double load = 0; // kW
    // The step run (lower and upper are the same step but between two steps).
    int lowerCompressors = 0;
    int upperCompressors = 0;
    // Cycling only: the load over the lowest step's capacity (LF, CR) and the
    // factor the step's EER is multiplied by (1 / CD, or 1 - Cdc (1 - CR)).
    std::optional<double> loadFactor;
    std::optional<double> degradation;
    double eer = 0; // W/W
};

// The EER at `load` kW from `steps`, in rising order of capacity (at least
// one).
LoadRating rateLoad(std::span<const StepPerformance> steps, double load, CyclingRule rule);

// 0.020 A + 0.617 B + 0.238 C + 0.125 D, the EERs of the four points in order.
double ieerOf(const std::array<double, 4>& pointEers);

// W/W to Btu/(W h).
double btuPerWattHour(double eer);

} // namespace rooftop
