#include "core/calculation/unit_ratings.h"

#include "core/data/design_conditions.h"
#include "core/thermo/psychrometrics.h"

#include <array>
#include <cstddef>

namespace rooftop {

namespace {

struct StandardOf {
    standards::IndoorAir indoor;
    const std::array<standards::PartLoadPoint, 4>& points;
    CyclingRule cycling;
};

StandardOf standardOf(RatingStandard standard) {
    if (standard == RatingStandard::Ahri340) {
        return {standards::ahri340::kIndoor, standards::ahri340::kPoints,
                CyclingRule::AhriDegradation};
    }
    return {standards::en14825::kIndoor, standards::en14825::kPoints, CyclingRule::EnCdc};
}

// A step without operating point that the load would need: the one it lies
// below, above or at. A step that is not needed (the load lies between two
// balanced steps above it, say) does not matter.
std::optional<int> missingStepFor(const CapacitySteps& steps, double load) {
    int lastBalanced = 0;
    for (const CapacityStep& step : steps.steps) {
        if (!step.hasResult()) {
            continue;
        }
        if (load <= step.performance->capacity) {
            // The load is met by this step or between it and the last balanced
            // one (or the cycling first step): every step between them must
            // have balanced.
            if (load < step.performance->capacity && step.compressors - lastBalanced > 1) {
                return step.compressors - 1;
            }
            return std::nullopt;
        }
        lastBalanced = step.compressors;
    }
    // Above every balanced step: the full step must be among them.
    if (lastBalanced != steps.fitted) {
        return steps.fitted;
    }
    return std::nullopt;
}

StandardRating rate(RatingStandard standard, std::string_view model, Refrigerant refrigerant,
                    double nominalAirFlow) {
    const StandardOf of = standardOf(standard);
    StandardRating out;
    out.standard = standard;
    out.indoorDryBulb = of.indoor.dryBulb;
    out.indoorWetBulb = of.indoor.wetBulb;
    out.indoorHumidity = relativeHumidityFromWetBulb(of.indoor.dryBulb, of.indoor.wetBulb);
    for (const standards::PartLoadPoint& point : of.points) {
        RatedPoint& rated = out.points.emplace_back();
        rated.point = point;
        rated.steps =
            capacitySteps(model, refrigerant,
                          ratingConditions(standard, nominalAirFlow, point.outdoorTemperature));
    }
    // Point A's full load is what every load is a share of.
    const CapacitySteps& atA = out.points.front().steps;
    if (atA.steps.empty() || !atA.steps.back().hasResult()) {
        for (RatedPoint& rated : out.points) {
            rated.missingStep = atA.fitted;
        }
        return out;
    }
    out.fullLoadCapacity = atA.steps.back().performance->capacity;
    std::array<double, 4> eers{};
    bool every = true;
    for (std::size_t i = 0; i < out.points.size(); ++i) {
        RatedPoint& rated = out.points[i];
        // At A the load is the full step itself, to the last bit.
        const double load =
            i == 0 ? *out.fullLoadCapacity : rated.point.loadFraction * *out.fullLoadCapacity;
        rated.missingStep = missingStepFor(rated.steps, load);
        if (rated.missingStep) {
            every = false;
            continue;
        }
        rated.rating = rateLoad(balancedSteps(rated.steps), load, of.cycling);
        eers[i] = rated.rating->eer;
    }
    if (every && standard == RatingStandard::Ahri340) {
        out.value = ieerOf(eers);
    }
    return out;
}

} // namespace

CoolingBalanceArgs ratingConditions(RatingStandard standard, double nominalAirFlow,
                                    double outdoorTemperature) {
    const standards::IndoorAir indoor = standardOf(standard).indoor;
    CoolingBalanceArgs args;
    args.T_ricircolo = indoor.dryBulb;
    args.Umidita_ricircolo = relativeHumidityFromWetBulb(indoor.dryBulb, indoor.wetBulb);
    args.Portata_totale = nominalAirFlow;
    args.Percentuale_esterna = 0;
    args.T_aria_esterna = outdoorTemperature;
    // No outdoor air is mixed in: its humidity does not enter.
    args.Umidita_esterna = args.Umidita_ricircolo;
    args.distanza = kCoolingDefaults.distance;
    return args;
}

std::optional<UnitRatings> rateUnit(std::string_view model, Refrigerant refrigerant) {
    ModelRecord record;
    if (!lookupModel(model, refrigerant, record)) {
        return std::nullopt;
    }
    UnitRatings out;
    out.model = std::string(model);
    out.refrigerant = refrigerant;
    out.airFlow = record.nominalAirFlow;
    out.ahri = rate(RatingStandard::Ahri340, model, refrigerant, record.nominalAirFlow);
    out.en14825 = rate(RatingStandard::En14825, model, refrigerant, record.nominalAirFlow);
    return out;
}

std::optional<Message> pointProblem(const StandardRating& rating, const RatedPoint& point,
                                    int languageCode, char decimalSeparator) {
    if (point.rating || !point.missingStep) {
        return std::nullopt;
    }
    const CapacitySteps& steps =
        rating.fullLoadCapacity ? point.steps : rating.points.front().steps;
    for (const CapacityStep& step : steps.steps) {
        if (step.compressors == *point.missingStep) {
            return stepProblem(step, languageCode, decimalSeparator);
        }
    }
    return std::nullopt;
}

} // namespace rooftop
