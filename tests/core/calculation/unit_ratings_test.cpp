// A unit's ratings from its own capacity steps: the steps the model gives, and
// the points and IEER worked by hand from them.
#include "core/calculation/unit_ratings.h"

#include "core/common/message_texts.h"
#include "core/thermo/cooling_balance.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace rooftop {
namespace {

struct StepValues {
    int compressors;
    double capacity; // kW
    double eer;
};

// What the steps give at a point, to ten digits, and the EER worked by hand
// from those figures.
struct PointCase {
    const char* name;
    std::vector<StepValues> steps;
    LoadMatch match;
    int lower, upper;
    double eer;
};

void expectPoints(const StandardRating& rating, const std::vector<PointCase>& cases) {
    ASSERT_EQ(rating.points.size(), cases.size());
    for (std::size_t i = 0; i < cases.size(); ++i) {
        const PointCase& c = cases[i];
        const RatedPoint& point = rating.points[i];
        SCOPED_TRACE(c.name);
        EXPECT_EQ(point.point.name, c.name);
        for (const StepValues& s : c.steps) {
            const CapacityStep& step = point.steps.steps.at(s.compressors - 1);
            ASSERT_TRUE(step.hasResult()) << s.compressors;
            EXPECT_NEAR(step.performance->capacity, s.capacity, 1e-8 * s.capacity);
            EXPECT_NEAR(step.performance->eer, s.eer, 1e-8 * s.eer);
        }
        ASSERT_TRUE(point.rating.has_value());
        EXPECT_EQ(point.rating->match, c.match);
        EXPECT_EQ(point.rating->lowerCompressors, c.lower);
        EXPECT_EQ(point.rating->upperCompressors, c.upper);
        EXPECT_NEAR(point.rating->eer, c.eer, 1e-7 * c.eer);
    }
}

// Two compressors: 75 % lies between the steps, 50 % and 25 % below the
// lowest, which cycles.
TEST(UnitRatings, IeerOfATwoCompressorUnitWorkedByHand) {
    const auto ratings = rateUnit("Faroven 78", Refrigerant::R407C);
    ASSERT_TRUE(ratings);
    const StandardRating& ahri = ratings->ahri;
    EXPECT_NEAR(ahri.indoorHumidity, 50.6864, 1e-4);
    const double qa = 79.22496167;
    ASSERT_TRUE(ahri.fullLoadCapacity);
    EXPECT_NEAR(*ahri.fullLoadCapacity, qa, 1e-7);
    // The load over the lowest step, and CD = 1.13 - 0.13 LF.
    const double lfC = 0.50 * qa / 57.56600995;
    const double lfD = 0.25 * qa / 58.14687065;
    const double a = 3.422191660;
    const double b = 6.356459927 + (4.253615016 - 6.356459927) * (0.75 * qa - 54.84368456) /
                                       (84.92387957 - 54.84368456);
    const double c = 7.747423416 / (1.13 - 0.13 * lfC);
    const double d = 8.093108492 / (1.13 - 0.13 * lfD);
    // clang-format off
    expectPoints(ahri, {
        {"A", {{1, 51.91431429, 5.174162521}, {2, qa, a}}, LoadMatch::Step, 2, 2, a},
        {"B", {{1, 54.84368456, 6.356459927}, {2, 84.92387957, 4.253615016}}, LoadMatch::BetweenSteps, 1, 2, b},
        {"C", {{1, 57.56600995, 7.747423416}, {2, 90.03175230, 5.227944779}}, LoadMatch::BelowLowestStep, 1, 1, c},
        {"D", {{1, 58.14687065, 8.093108492}, {2, 91.11006233, 5.470220915}}, LoadMatch::BelowLowestStep, 1, 1, d},
    });
    // clang-format on
    EXPECT_NEAR(*ahri.points[2].rating->loadFactor, lfC, 1e-8);
    EXPECT_NEAR(*ahri.points[3].rating->degradation, 1 / (1.13 - 0.13 * lfD), 1e-8);
    ASSERT_TRUE(ahri.value);
    const double ieer = 0.020 * a + 0.617 * b + 0.238 * c + 0.125 * d;
    EXPECT_NEAR(*ahri.value, ieer, 1e-7);
    EXPECT_NEAR(*ahri.value, 6.496853119, 1e-7);
    EXPECT_NEAR(btuPerWattHour(*ahri.value), 22.16818301, 1e-6);
}

TEST(UnitRatings, En14825PointsOfATwoCompressorUnitWorkedByHand) {
    const auto ratings = rateUnit("Faroven 78", Refrigerant::R407C);
    ASSERT_TRUE(ratings);
    const StandardRating& en = ratings->en14825;
    EXPECT_NEAR(en.indoorHumidity, 46.9580, 1e-4);
    const double qa = 79.11578113;
    // Part load (Tj - 16) / 19 of the full load at 35 degC.
    const double crC = 9.0 / 19 * qa / 56.21552889;
    const double crD = 4.0 / 19 * qa / 57.94531870;
    // clang-format off
    expectPoints(en, {
        {"A", {{2, qa, 3.418889918}}, LoadMatch::Step, 2, 2, 3.418889918},
        {"B", {{1, 54.39424261, 5.986398938}, {2, 82.90740716, 3.955327358}}, LoadMatch::BetweenSteps, 1, 2,
         5.986398938 + (3.955327358 - 5.986398938) * (14.0 / 19 * qa - 54.39424261) / (82.90740716 - 54.39424261)},
        {"C", {{1, 56.21552889, 6.840436600}}, LoadMatch::BelowLowestStep, 1, 1, 6.840436600 * (1 - 0.25 * (1 - crC))},
        {"D", {{1, 57.94531870, 7.789750925}}, LoadMatch::BelowLowestStep, 1, 1, 7.789750925 * (1 - 0.25 * (1 - crD))},
    });
    // clang-format on
    EXPECT_NEAR(*en.points[3].rating->loadFactor, crD, 1e-8);
    EXPECT_FALSE(en.value) << "no seasonal ratio: the bin hours are not in the program";
}

// Four compressors: at 35 degC one compressor alone finds no operating point,
// which the points do not need; 75 % lies between the second and third step,
// 50 % between the first and second, 25 % below the first.
TEST(UnitRatings, IeerOfAFourCompressorUnitWorkedByHand) {
    const auto ratings = rateUnit("Faroven 137", Refrigerant::R407C);
    ASSERT_TRUE(ratings);
    const StandardRating& ahri = ratings->ahri;
    const CapacityStep& alone = ahri.points[0].steps.steps[0];
    EXPECT_FALSE(alone.hasResult());
    EXPECT_EQ(alone.outcome.noBalance.reason, NoBalanceReason::CoilWithoutValue);
    EXPECT_EQ(stepProblem(alone, 1, '.').key, "coil_without_value");

    const double qa = 140.1306166;
    const double a = 3.496944916;
    const double b = 6.011828472 + (5.088193227 - 6.011828472) * (0.75 * qa - 104.3247387) /
                                       (129.1576825 - 104.3247387);
    const double c = 10.02430416 + (7.347370701 - 10.02430416) * (0.50 * qa - 67.97505256) /
                                       (109.8664146 - 67.97505256);
    const double d = 10.45954102 / (1.13 - 0.13 * (0.25 * qa / 68.55676690));
    // clang-format off
    expectPoints(ahri, {
        {"A", {{2, 98.13271480, 4.867814800}, {3, 120.9851796, 4.088689380}, {4, qa, a}}, LoadMatch::Step, 4, 4, a},
        {"B", {{2, 104.3247387, 6.011828472}, {3, 129.1576825, 5.088193227}}, LoadMatch::BetweenSteps, 2, 3, b},
        {"C", {{1, 67.97505256, 10.02430416}, {2, 109.8664146, 7.347370701}}, LoadMatch::BetweenSteps, 1, 2, c},
        {"D", {{1, 68.55676690, 10.45954102}}, LoadMatch::BelowLowestStep, 1, 1, d},
    });
    // clang-format on
    ASSERT_TRUE(ahri.value);
    EXPECT_NEAR(*ahri.value, 0.020 * a + 0.617 * b + 0.238 * c + 0.125 * d, 1e-7);
    EXPECT_NEAR(*ahri.value, 7.344783664, 1e-7);
}

TEST(UnitRatings, APointWhoseNeededStepHasNoOperatingPointSaysWhy) {
    // One compressor of four finds no balance at 20 degC either: the 50 % load
    // lies below the second step, so C needs the first.
    const auto ratings = rateUnit("Faroven 105", Refrigerant::R407C);
    ASSERT_TRUE(ratings);
    const StandardRating& ahri = ratings->ahri;
    EXPECT_TRUE(ahri.points[1].rating) << "B lies above the first step";
    for (const std::size_t i : {2u, 3u}) {
        const RatedPoint& point = ahri.points[i];
        EXPECT_FALSE(point.rating);
        EXPECT_EQ(point.missingStep, 1);
        const std::optional<Message> problem = pointProblem(ahri, point, 2, ',');
        ASSERT_TRUE(problem);
        EXPECT_EQ(problem->icon, MessageIcon::Error);
        EXPECT_NE(problem->text.find("Nessun punto di funzionamento"), std::string::npos);
    }
    EXPECT_FALSE(ahri.value);
}

TEST(UnitRatings, StepsRiseInCapacityAndFallInEer) {
    struct Case {
        const char* model;
        Refrigerant refrigerant;
        int fitted;
    };
    const Case cases[] = {
        {"Faroven 34", Refrigerant::R407C, 2},  {"Bristane 40", Refrigerant::R22, 2},
        {"Corvalo 61", Refrigerant::R134a, 2},  {"Faroven 78", Refrigerant::R407C, 2},
        {"Ustrane 91", Refrigerant::R22, 2},    {"Faroven 137", Refrigerant::R407C, 4},
        {"Bristane 217", Refrigerant::R22, 4},  {"Corvalo 257", Refrigerant::R407C, 4},
        {"Ustrane 120", Refrigerant::R134a, 4},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.model);
        ModelRecord record;
        ASSERT_TRUE(lookupModel(c.model, c.refrigerant, record));
        const CapacitySteps steps =
            capacitySteps(c.model, c.refrigerant,
                          ratingConditions(RatingStandard::Ahri340, record.nominalAirFlow, 27.5));
        EXPECT_EQ(steps.fitted, c.fitted);
        ASSERT_EQ(steps.steps.size(), std::size_t(c.fitted));
        const std::vector<StepPerformance> balanced = balancedSteps(steps);
        ASSERT_GE(balanced.size(), 2u);
        EXPECT_EQ(balanced.back().compressors, c.fitted);
        for (std::size_t i = 1; i < balanced.size(); ++i) {
            EXPECT_GT(balanced[i].capacity, balanced[i - 1].capacity);
            EXPECT_LT(balanced[i].eer, balanced[i - 1].eer);
            EXPECT_GT(balanced[i].absorbedPower, balanced[i - 1].absorbedPower);
        }
        EXPECT_EQ(steps.steps.back().capacityFraction, 1.0);
    }
}

TEST(UnitRatings, TheFullStepIsTheScreensRoutineAtTheRatingConditions) {
    ModelRecord record;
    ASSERT_TRUE(lookupModel("Corvalo 181", Refrigerant::R22, record));
    const CoolingBalanceArgs conditions =
        ratingConditions(RatingStandard::En14825, record.nominalAirFlow, 30);
    EXPECT_EQ(conditions.Portata_totale, 37500);
    EXPECT_EQ(conditions.Percentuale_esterna, 0);
    EXPECT_EQ(conditions.T_ricircolo, 27);
    const CapacitySteps steps = capacitySteps("Corvalo 181", Refrigerant::R22, conditions);
    CoolingBalanceArgs args = conditions;
    args.Modello = "Corvalo 181";
    runCoolingBalance(coolingConstants(Refrigerant::R22), args);
    ASSERT_TRUE(steps.steps.back().hasResult());
    EXPECT_EQ(steps.steps.back().performance->capacity, args.Resa_compressori / args.Pompaggio);
    EXPECT_EQ(steps.steps.back().performance->absorbedPower, args.Assorbimento_comp);
}

TEST(UnitRatings, AModelTheCatalogueLacksHasNone) {
    EXPECT_FALSE(rateUnit("Faroven 35", Refrigerant::R407C));
    EXPECT_FALSE(rateUnit("", Refrigerant::R22));
    EXPECT_EQ(capacitySteps("faroven 34", Refrigerant::R407C, {}).fitted, 0);
}

} // namespace
} // namespace rooftop
