/*
 * Rates a catalogue model at the part-load points of AHRI 340/360 and EN 14825. rateUnit looks up
 * the model, and for each standard rate computes capacity steps at that standard's indoor air and
 * at each point's outdoor temperature. ratePoints then sets each load as a share of point A's
 * full-load net capacity, rates it from the balanced steps, and combines the EERs into IEER or
 * SEERon. rateAgain only switches the stored steps to a new basis and reruns ratePoints, without
 * computing the steps again. ratePoints clears all earlier results first, which lets it run
 * repeatedly on the same StandardRating.
 */
#include "core/ratings/unit_ratings.h"

#include "core/data/design_conditions.h"
#include "core/thermo/psychrometrics.h"

#include <array>
#include <cstddef>

namespace rooftop {

namespace {

// points refers to one of the standards' static constexpr arrays, so the reference outlives any
// StandardOf returned by value.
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

// The steps without figures that the rating stepped over: where the standard's
// own rule for a unit that cannot unload further took the nearest step the
// model reaches.
std::vector<int> passedOverSteps(const CapacitySteps& steps, const LoadRating& rating) {
    // Lists the steps without results that the rating skipped. For example, BetweenSteps with
    // lower 2 and upper 4 lists step 3 if it has no result; BelowLowestStep with lower 2 lists
    // step 1 if it has no result.
    std::vector<int> out;
    for (const CapacityStep& step : steps.steps) {
        const int k = step.compressors;
        bool over = false;
        switch (rating.match) {
        case LoadMatch::BelowLowestStep:
            over = k < rating.lowerCompressors;
            break;
        case LoadMatch::BetweenSteps:
            over = k > rating.lowerCompressors && k < rating.upperCompressors;
            break;
        case LoadMatch::AboveHighestStep:
            over = k > rating.upperCompressors;
            break;
        case LoadMatch::Step:
            break;
        }
        if (over && !step.hasResult()) {
            out.push_back(k);
        }
    }
    return out;
}

// The points rated from their steps, which are already on the basis.
void ratePoints(StandardRating& out) {
    const StandardOf of = standardOf(out.standard);
    // Every earlier result is cleared, so a rerun from rateOnBasis with a new basis leaves nothing
    // stale behind.
    out.fullLoadCapacity.reset();
    out.value.reset();
    out.withinScope.reset();
    for (RatedPoint& rated : out.points) {
        rated.rating.reset();
        rated.passedOver.clear();
        rated.missingStep.reset();
    }
    // Point A's full load is what every load is a share of.
    const CapacitySteps& atA = out.points.front().steps;
    // Without a result at A's top step there is no full load to take shares of. Every point then
    // records A's fitted step as missing, and no point or value is rated.
    if (atA.steps.empty() || !atA.steps.back().hasResult()) {
        for (RatedPoint& rated : out.points) {
            rated.missingStep = atA.fitted;
        }
        return;
    }
    // The net capacity is used, so on the unit basis each load is a share of the capacity less the
    // indoor fan.
    out.fullLoadCapacity = atA.steps.back().performance->netCapacity;
    if (out.standard == RatingStandard::Ahri340) {
        out.withinScope = withinAhriScope(*out.fullLoadCapacity);
    }
    std::array<double, 4> eers{};
    std::vector<SeasonPoint> season;
    bool every = true;
    for (std::size_t i = 0; i < out.points.size(); ++i) {
        RatedPoint& rated = out.points[i];
        // At A the load is the full step itself, to the last bit.
        const double load =
            i == 0 ? *out.fullLoadCapacity : rated.point.loadFraction * *out.fullLoadCapacity;
        const std::vector<StepPerformance> usable = balancedSteps(rated.steps);
        // A point with no balanced step records its own fitted step as missing. The other points
        // are still rated, but the standard's value is left empty.
        if (usable.empty()) {
            rated.missingStep = rated.steps.fitted;
            every = false;
            continue;
        }
        rated.rating = rateLoad(usable, load, of.cycling);
        rated.passedOver = passedOverSteps(rated.steps, *rated.rating);
        // eers follows the points' order A to D, the same order as the IEER weights.
        eers[i] = rated.rating->eer;
        season.push_back({rated.point.outdoorTemperature, rated.rating->eer});
    }
    if (!every) {
        return;
    }
    // A value is formed only when all four points were rated.
    out.value = out.standard == RatingStandard::Ahri340 ? ieerOf(eers) : seerOnOf(season);
}

StandardRating rate(RatingStandard standard, std::string_view model, Refrigerant refrigerant,
                    double nominalAirFlow, const RatingPowers& powers) {
    const StandardOf of = standardOf(standard);
    StandardRating out;
    out.standard = standard;
    out.indoorDryBulb = of.indoor.dryBulb;
    out.indoorWetBulb = of.indoor.wetBulb;
    // The relative humidity is derived from the standard's dry and wet bulbs, the same way
    // ratingConditions derives it for the steps.
    out.indoorHumidity = relativeHumidityFromWetBulb(of.indoor.dryBulb, of.indoor.wetBulb);
    for (const standards::PartLoadPoint& point : of.points) {
        RatedPoint& rated = out.points.emplace_back();
        rated.point = point;
        // Every point gets the same powers, so all points of a rating share one basis.
        rated.steps = capacitySteps(
            model, refrigerant,
            ratingConditions(standard, nominalAirFlow, point.outdoorTemperature), powers);
    }
    ratePoints(out);
    return out;
}

StandardRating rateOnBasis(StandardRating rating, const RatingPowers& powers) {
    for (RatedPoint& point : rating.points) {
        // The rating is taken by value, so each point's steps can be moved into onBasis and
        // replaced by the result.
        point.steps = onBasis(std::move(point.steps), powers);
    }
    ratePoints(rating);
    return rating;
}

} // namespace

CoolingBalanceArgs ratingConditions(RatingStandard standard, double nominalAirFlow,
                                    double outdoorTemperature) {
    const standards::IndoorAir indoor = standardOf(standard).indoor;
    CoolingBalanceArgs args;
    args.T_ricircolo = indoor.dryBulb;
    args.Umidita_ricircolo = relativeHumidityFromWetBulb(indoor.dryBulb, indoor.wetBulb);
    args.Portata_totale = nominalAirFlow;
    // With a zero outdoor share only the standard's indoor air enters the coil, while the outdoor
    // temperature is still set from the rating point.
    args.Percentuale_esterna = 0;
    args.T_aria_esterna = outdoorTemperature;
    // No outdoor air is mixed in: its humidity does not enter.
    args.Umidita_esterna = args.Umidita_ricircolo;
    args.distanza = kCoolingDefaults.distance;
    return args;
}

std::optional<UnitRatings> rateUnit(std::string_view model, Refrigerant refrigerant,
                                    const RatingPowers& powers) {
    ModelRecord record;
    // An unknown model or refrigerant gives no ratings rather than an empty set.
    if (!lookupModel(model, refrigerant, record)) {
        return std::nullopt;
    }
    UnitRatings out;
    out.model = std::string(model);
    out.refrigerant = refrigerant;
    out.airFlow = record.nominalAirFlow;
    out.powers = powers;
    out.ahri = rate(RatingStandard::Ahri340, model, refrigerant, record.nominalAirFlow, powers);
    out.en14825 = rate(RatingStandard::En14825, model, refrigerant, record.nominalAirFlow, powers);
    return out;
}

UnitRatings rateAgain(const UnitRatings& ratings, const RatingPowers& powers) {
    // The model, refrigerant and air flow are copied unchanged; only the powers and the two
    // standards' results are replaced.
    UnitRatings out = ratings;
    out.powers = powers;
    out.ahri = rateOnBasis(ratings.ahri, powers);
    out.en14825 = rateOnBasis(ratings.en14825, powers);
    return out;
}

std::optional<std::string> pointProblem(const StandardRating& rating, const RatedPoint& point,
                                        MessageLanguage language, char decimalSeparator) {
    // Rated points, and points with no recorded missing step, have no problem to report.
    if (point.rating || !point.missingStep) {
        return std::nullopt;
    }
    const CapacitySteps& steps =
        rating.fullLoadCapacity ? point.steps : rating.points.front().steps;
    for (const CapacityStep& step : steps.steps) {
        if (step.compressors == *point.missingStep) {
            return stepReason(steps, step, language, decimalSeparator);
        }
    }
    return std::nullopt;
}

} // namespace rooftop
