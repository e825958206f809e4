/*
 * Rates a load against a unit's capacity steps and combines point EERs into the IEER. rateLoad
 * finds where the load falls among the steps and builds its result through onStep. Below the
 * lowest step, it multiplies that step's EER by cyclingFactor. ieerOf and btuPerWattHour only
 * weight and convert numbers.
 */
#include "core/calculation/part_load_rating.h"

#include "core/calculation/rating_standards.h"

#include <cstddef>

namespace rooftop {

namespace {

// Returns the multiplier for the lowest step's EER; any rule other than AhriDegradation takes the
// EN branch.
double cyclingFactor(CyclingRule rule, double loadFactor) {
    if (rule == CyclingRule::AhriDegradation) {
        using namespace standards::ahri340;
        return 1 / (kDegradationIntercept + kDegradationSlope * loadFactor);
    }
    return 1 - standards::en14825::kDefaultCdc * (1 - loadFactor);
}

// A rating on one step, with the lower and upper step the same; callers then overwrite the EER or
// the upper step.
LoadRating onStep(LoadMatch match, double load, const StepPerformance& step) {
    LoadRating rating;
    rating.match = match;
    rating.load = load;
    rating.lowerCompressors = step.compressors;
    rating.upperCompressors = step.compressors;
    rating.eer = step.eer;
    return rating;
}

} // namespace

LoadRating rateLoad(std::span<const StepPerformance> steps, double load, CyclingRule rule) {
    // steps must hold at least one step, since front() on an empty span is undefined.
    const StepPerformance& lowest = steps.front();
    if (load < lowest.capacity) {
        LoadRating rating = onStep(LoadMatch::BelowLowestStep, load, lowest);
        rating.loadFactor = load / lowest.capacity;
        rating.degradation = cyclingFactor(rule, *rating.loadFactor);
        rating.eer = lowest.eer * *rating.degradation;
        return rating;
    }
    for (std::size_t i = 0; i < steps.size(); ++i) {
        const StepPerformance& step = steps[i];
        if (load == step.capacity) {
            return onStep(LoadMatch::Step, load, step);
        }
        // Reached only with the load above step i, so a load below the next step lies between
        // them; e.g. 10 kW at EER 3.0 and 20 kW at EER 3.5 with a 14 kW load give a share of 0.4
        // and an EER of 3.2.
        if (i + 1 < steps.size() && load < steps[i + 1].capacity) {
            const StepPerformance& upper = steps[i + 1];
            LoadRating rating = onStep(LoadMatch::BetweenSteps, load, step);
            rating.upperCompressors = upper.compressors;
            const double share = (load - step.capacity) / (upper.capacity - step.capacity);
            rating.eer = step.eer + (upper.eer - step.eer) * share;
            return rating;
        }
    }
    // A load above the last step's capacity keeps that step's EER without scaling.
    return onStep(LoadMatch::AboveHighestStep, load, steps.back());
}

double ieerOf(const std::array<double, 4>& pointEers) {
    const auto& w = standards::ahri340::kWeights;
    return ((w[0] * pointEers[0] + w[1] * pointEers[1]) + w[2] * pointEers[2]) +
           w[3] * pointEers[3];
}

double btuPerWattHour(double eer) {
    return eer * standards::kBtuPerWattHour;
}

} // namespace rooftop
