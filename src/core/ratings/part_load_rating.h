#pragma once

// The arithmetic of a part-load rating over a unit's capacity steps at one
// outdoor temperature: which step meets a load, the EER between two steps, the
// cycling of the lowest step, the IEER's weighted sum and the seasonal SEERon.

#include "core/ratings/rating_basis.h"

#include <array>
#include <optional>
#include <span>
#include <vector>

namespace rooftop {

// One capacity step on a rating's basis.
struct StepPerformance {
    int compressors = 0;
    double capacity = 0; // kW, before the fan: the compressors' capacity over the capacity factor
    double absorbedPower = 0; // kW, the compressors'
    // The capacity less the indoor fan's heat and the power of compressors,
    // fans and controls; on the compressor basis the two above.
    double netCapacity = 0; // kW
    double totalPower = 0;  // kW
    // What cycles with the compressors (they and the outdoor fans) and what
    // runs on (the indoor fan and the controls), kW.
    double cyclingPower = 0;
    double steadyPower = 0;
    double eer = 0; // netCapacity over totalPower, W/W
};

// The step's figures on the basis `powers` give; with a net capacity not above
// 0 (an indoor fan as large as the step) it has none.
std::optional<StepPerformance> stepOnBasis(int compressors, double capacity, double absorbedPower,
                                           const RatingPowers& powers);

// How a load is met by the steps.
enum class LoadMatch {
    Step,             // one step gives exactly the load
    BetweenSteps,     // EER interpolated in net capacity between the two steps around it
    BelowLowestStep,  // the lowest step cycles
    AboveHighestStep, // even the highest step falls short: its EER
};

// How the lowest step's EER degrades when it cycles, by the load over its
// net capacity.
enum class CyclingRule {
    AhriDegradation, // LF Qnet / (LF CD (Pcomp + Pout) + Pin + Pctrl), CD = 1.13 - 0.13 LF
    EnCdc,           // EER x (1 - 0.25 (1 - CR))
};

struct LoadRating {
    LoadMatch match = LoadMatch::Step;
    double load = 0; // kW
    // The step run (lower and upper are the same step but between two steps).
    int lowerCompressors = 0;
    int upperCompressors = 0;
    // Cycling only: the load over the lowest step's net capacity (LF, CR), the
    // standard's coefficient (CD, or 1 - Cdc (1 - CR)) and the factor the
    // step's EER comes out multiplied by.
    std::optional<double> loadFactor;
    std::optional<double> coefficient;
    std::optional<double> degradation;
    double eer = 0; // W/W
    // The steps the rating used, as a reader redoes it.
    std::vector<StepPerformance> stepFigures;
};

// The EER at `load` kW from `steps`, in rising order of capacity (at least
// one).
LoadRating rateLoad(std::span<const StepPerformance> steps, double load, CyclingRule rule);

// 0.020 A + 0.617 B + 0.238 C + 0.125 D, the EERs of the four points in order.
double ieerOf(const std::array<double, 4>& pointEers);

// Whether a full load of `kilowatts` lies within the equipment AHRI 340/360
// rates.
bool withinAhriScope(double kilowatts);

// A point of EN 14825: its outdoor temperature and its EER.
struct SeasonPoint {
    double temperature; // degC
    double eer;         // W/W
};

// The EER at a bin temperature: linear in temperature between the points, the
// warmest point's above it and the coolest's below.
double binEer(std::span<const SeasonPoint> points, double temperature);

// SEERon over the reference cooling season: sum hj Pc(Tj) / sum hj Pc(Tj) /
// EER(Tj), Pc in proportion to (Tj - 16) / (35 - 16) of the design load (which
// divides out).
double seerOnOf(std::span<const SeasonPoint> points);

// W/W to Btu/(W h).
double btuPerWattHour(double eer);

} // namespace rooftop
