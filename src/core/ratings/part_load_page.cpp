#include "core/ratings/part_load_page.h"

namespace rooftop {

namespace {

// The performance map's outdoor range in cooling.
constexpr int kLowestOutdoor = 20;

} // namespace

std::optional<PartLoadPage> partLoadPage(const CalculationRequest& request,
                                         const RatingPowers& powers) {
    const std::optional<Refrigerant> refrigerant = refrigerantFromText(request.refrigerant);
    if (!refrigerant) {
        return std::nullopt;
    }
    std::optional<UnitRatings> ratings = rateUnit(request.model, *refrigerant, powers);
    if (!ratings) {
        return std::nullopt;
    }
    PartLoadPage page;
    page.ratings = std::move(*ratings);
    const std::optional<CoolingBalanceArgs> screen = screenConditions(request);
    page.atScreenConditions = screen.has_value();
    page.conditions =
        screen ? *screen
               : ratingConditions(RatingStandard::Ahri340, page.ratings.airFlow,
                                  standards::ahri340::kPoints.front().outdoorTemperature);
    page.steps = screen ? capacitySteps(request.model, *refrigerant, *screen, powers)
                        : page.ratings.ahri.points.front().steps;
    const int highest = static_cast<int>(coolingLimitCap(*refrigerant));
    for (int t = kLowestOutdoor; t <= highest; ++t) {
        page.outdoorTemperatures.push_back(t);
    }
    page.sweep = stepsOverOutdoorTemperature(request.model, *refrigerant, page.conditions,
                                             page.outdoorTemperatures, powers);
    return page;
}

PartLoadPage onBasis(const PartLoadPage& page, const RatingPowers& powers) {
    PartLoadPage out = page;
    out.ratings = rateAgain(page.ratings, powers);
    out.steps = onBasis(page.steps, powers);
    for (CapacitySteps& steps : out.sweep) {
        steps = onBasis(std::move(steps), powers);
    }
    return out;
}

} // namespace rooftop
