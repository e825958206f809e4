#include "core/ratings/part_load_rating.h"

#include "core/ratings/rating_standards.h"

#include <algorithm>
#include <cmath>
#include <cstddef>

namespace rooftop {

std::optional<StepPerformance> stepOnBasis(int compressors, double capacity, double absorbedPower,
                                           const RatingPowers& powers) {
    const double indoor = powers.indoorFan.value_or(0);
    const double outdoor = powers.outdoorFans.value_or(0);
    const double controls = powers.controls.value_or(0);
    StepPerformance p;
    p.compressors = compressors;
    p.capacity = capacity;
    p.absorbedPower = absorbedPower;
    // The fan's heat enters the air the coil cools.
    p.netCapacity = capacity - indoor;
    p.cyclingPower = absorbedPower + outdoor;
    p.steadyPower = indoor + controls;
    p.totalPower = p.cyclingPower + p.steadyPower;
    p.eer = p.netCapacity / p.totalPower;
    if (!(p.netCapacity > 0) || !std::isfinite(p.eer)) {
        return std::nullopt;
    }
    return p;
}

namespace {

LoadRating onStep(LoadMatch match, double load, const StepPerformance& step) {
    LoadRating rating;
    rating.match = match;
    rating.load = load;
    rating.lowerCompressors = step.compressors;
    rating.upperCompressors = step.compressors;
    rating.eer = step.eer;
    rating.stepFigures = {step};
    return rating;
}

LoadRating cycling(const StepPerformance& lowest, double load, CyclingRule rule) {
    LoadRating rating = onStep(LoadMatch::BelowLowestStep, load, lowest);
    const double lf = load / lowest.netCapacity;
    rating.loadFactor = lf;
    if (rule == CyclingRule::AhriDegradation) {
        using namespace standards::ahri340;
        const double cd = kDegradationIntercept + kDegradationSlope * lf;
        rating.coefficient = cd;
        rating.eer = lf * lowest.netCapacity / (lf * cd * lowest.cyclingPower + lowest.steadyPower);
    } else {
        const double factor = 1 - standards::en14825::kDefaultCdc * (1 - lf);
        rating.coefficient = factor;
        rating.eer = lowest.eer * factor;
    }
    rating.degradation = rating.eer / lowest.eer;
    return rating;
}

} // namespace

LoadRating rateLoad(std::span<const StepPerformance> steps, double load, CyclingRule rule) {
    const StepPerformance& lowest = steps.front();
    if (load < lowest.netCapacity) {
        return cycling(lowest, load, rule);
    }
    for (std::size_t i = 0; i < steps.size(); ++i) {
        const StepPerformance& step = steps[i];
        if (load == step.netCapacity) {
            return onStep(LoadMatch::Step, load, step);
        }
        if (i + 1 < steps.size() && load < steps[i + 1].netCapacity) {
            const StepPerformance& upper = steps[i + 1];
            LoadRating rating = onStep(LoadMatch::BetweenSteps, load, step);
            rating.upperCompressors = upper.compressors;
            const double share = (load - step.netCapacity) / (upper.netCapacity - step.netCapacity);
            rating.eer = step.eer + (upper.eer - step.eer) * share;
            rating.stepFigures.push_back(upper);
            return rating;
        }
    }
    return onStep(LoadMatch::AboveHighestStep, load, steps.back());
}

double ieerOf(const std::array<double, 4>& pointEers) {
    const auto& w = standards::ahri340::kWeights;
    return ((w[0] * pointEers[0] + w[1] * pointEers[1]) + w[2] * pointEers[2]) +
           w[3] * pointEers[3];
}

bool withinAhriScope(double kilowatts) {
    using namespace standards::ahri340;
    const double btuPerHour = kilowatts * standards::kBtuPerHourPerKilowatt;
    return btuPerHour >= kScopeFromBtuPerHour && btuPerHour < kScopeBelowBtuPerHour;
}

double binEer(std::span<const SeasonPoint> points, double temperature) {
    const auto warmer = [](const SeasonPoint& a, const SeasonPoint& b) {
        return a.temperature > b.temperature;
    };
    std::vector<SeasonPoint> sorted(points.begin(), points.end());
    std::sort(sorted.begin(), sorted.end(), warmer);
    if (temperature >= sorted.front().temperature) {
        return sorted.front().eer;
    }
    for (std::size_t i = 1; i < sorted.size(); ++i) {
        const SeasonPoint& above = sorted[i - 1];
        const SeasonPoint& below = sorted[i];
        if (temperature >= below.temperature) {
            const double share =
                (temperature - below.temperature) / (above.temperature - below.temperature);
            return below.eer + (above.eer - below.eer) * share;
        }
    }
    return sorted.back().eer;
}

double seerOnOf(std::span<const SeasonPoint> points) {
    double cooling = 0;
    double electricity = 0;
    for (const standards::en14825::CoolingBin& bin : standards::en14825::kCoolingSeason) {
        const double load = bin.hours * standards::en14825::partLoad(bin.temperature);
        cooling += load;
        electricity += load / binEer(points, bin.temperature);
    }
    return cooling / electricity;
}

double btuPerWattHour(double eer) {
    return eer * standards::kBtuPerWattHour;
}

} // namespace rooftop
