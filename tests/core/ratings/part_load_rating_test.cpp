// The rating arithmetic on step tables worked by hand, on the compressor basis
// and on the unit basis with fans and controls.
#include "core/ratings/part_load_rating.h"

#include <gtest/gtest.h>

#include <vector>

namespace rooftop {
namespace {

// A step of `capacity` kW at the compressors' EER `eer`, on the basis of
// `powers`.
StepPerformance step(int compressors, double capacity, double eer,
                     const RatingPowers& powers = {}) {
    return *stepOnBasis(compressors, capacity, capacity / eer, powers);
}

// Two steps: 40 kW at EER 3.5, 70 kW at EER 3.0; four steps of 20 kW each
// falling from EER 3.6 by 0.2.
const std::vector<StepPerformance> kPair{step(1, 40, 3.5), step(2, 70, 3.0)};
const std::vector<StepPerformance> kFour{step(1, 20, 3.6), step(2, 40, 3.4), step(3, 60, 3.2),
                                         step(4, 80, 3.0)};

// The same steps with an indoor fan of 2 kW, outdoor fans of 1 kW and controls
// of 0.5 kW: net 38 and 68 kW over 40/3.5 + 3.5 and 70/3 + 3.5 kW.
const RatingPowers kFans{2.0, 1.0, 0.5};
const std::vector<StepPerformance> kPairWithFans{step(1, 40, 3.5, kFans), step(2, 70, 3.0, kFans)};
const std::vector<StepPerformance> kFourWithFans{step(1, 20, 3.6, kFans), step(2, 40, 3.4, kFans),
                                                 step(3, 60, 3.2, kFans), step(4, 80, 3.0, kFans)};

TEST(PartLoadRating, AStepOnTheUnitBasisTakesTheFanOffTheCapacityAndAddsEveryPower) {
    const StepPerformance p = step(1, 40, 3.5, kFans);
    EXPECT_DOUBLE_EQ(p.netCapacity, 38);
    EXPECT_DOUBLE_EQ(p.totalPower, 40 / 3.5 + 3.5);
    EXPECT_DOUBLE_EQ(p.cyclingPower, 40 / 3.5 + 1);
    EXPECT_DOUBLE_EQ(p.steadyPower, 2.5);
    EXPECT_DOUBLE_EQ(p.eer, 38 / (40 / 3.5 + 3.5));
    // Without powers the basis is the compressors'.
    const StepPerformance bare = step(1, 40, 3.5);
    EXPECT_EQ(bare.netCapacity, 40);
    EXPECT_EQ(bare.totalPower, bare.absorbedPower);
    EXPECT_EQ(bare.eer, 40 / (40 / 3.5));
    // A fan as large as the step leaves it nothing to rate.
    EXPECT_FALSE(stepOnBasis(1, 40, 10, {40.0, {}, {}}));
    EXPECT_FALSE(stepOnBasis(1, 40, 10, {55.0, {}, {}}));
    EXPECT_TRUE(stepOnBasis(1, 40, 10, {39.9, {}, {}}));
}

TEST(PartLoadRating, TheStepThatMeetsTheLoadOrTheTwoAroundIt) {
    struct Case {
        const char* what;
        const std::vector<StepPerformance>* steps;
        double load;
        LoadMatch match;
        int lower, upper;
        double eer;
    };
    const double e1 = 38 / (40 / 3.5 + 3.5);
    const double e2 = 68 / (70 / 3.0 + 3.5);
    // clang-format off
    const Case cases[] = {
        {"full load",                 &kPair, 70,   LoadMatch::Step,             2, 2, 3.0},
        {"the lower step exactly",    &kPair, 40,   LoadMatch::Step,             1, 1, 3.5},
        // 3.5 + (3.0 - 3.5) x (52.5 - 40) / (70 - 40)
        {"75 % between the steps",    &kPair, 52.5, LoadMatch::BetweenSteps,     1, 2, 3.5 - 0.5 * 12.5 / 30},
        {"more than every compressor",&kPair, 80,   LoadMatch::AboveHighestStep, 2, 2, 3.0},
        // 3.4 + (3.2 - 3.4) x (50 - 40) / 20
        {"between the second and third of four", &kFour, 50, LoadMatch::BetweenSteps, 2, 3, 3.3},
        {"the third of four",         &kFour, 60,   LoadMatch::Step,             3, 3, 3.2},
        // 3.2 + (3.0 - 3.2) x (75 - 60) / 20
        {"between the last two",      &kFour, 75,   LoadMatch::BetweenSteps,     3, 4, 3.05},
        // On the unit basis the loads are net: 68 kW is the full step, and
        // 52.5 kW lies (52.5 - 38) / (68 - 38) of the way up.
        {"full net load with fans",   &kPairWithFans, 68,   LoadMatch::Step,         2, 2, e2},
        {"between the steps with fans", &kPairWithFans, 52.5, LoadMatch::BetweenSteps, 1, 2,
         e1 + (e2 - e1) * (52.5 - 38) / 30},
    };
    // clang-format on
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        for (const CyclingRule rule : {CyclingRule::AhriDegradation, CyclingRule::EnCdc}) {
            const LoadRating rating = rateLoad(*c.steps, c.load, rule);
            EXPECT_EQ(rating.match, c.match);
            EXPECT_EQ(rating.lowerCompressors, c.lower);
            EXPECT_EQ(rating.upperCompressors, c.upper);
            EXPECT_NEAR(rating.eer, c.eer, 1e-12);
            EXPECT_EQ(rating.load, c.load);
            EXPECT_FALSE(rating.loadFactor.has_value());
            EXPECT_FALSE(rating.degradation.has_value());
            // The figures to redo it with: the step, or the two around the load.
            ASSERT_EQ(rating.stepFigures.size(), c.lower == c.upper ? 1u : 2u);
            EXPECT_EQ(rating.stepFigures.front().compressors, c.lower);
            EXPECT_EQ(rating.stepFigures.back().compressors, c.upper);
        }
    }
}

TEST(PartLoadRating, BelowTheLowestStepItCyclesWithTheStandardsDegradation) {
    struct Case {
        const char* what;
        const std::vector<StepPerformance>* steps;
        double load;
        CyclingRule rule;
        double loadFactor, coefficient, eer;
    };
    const double p1 = 40 / 3.5; // the pair's first step's compressors
    const double e1 = 38 / (p1 + 3.5);
    // clang-format off
    const Case cases[] = {
        // LF 35/40 = 0.875: CD = 1.13 - 0.13 x 0.875 = 1.01625, EER 3.5 / CD.
        {"pair, AHRI",       &kPair, 35, CyclingRule::AhriDegradation, 0.875, 1.01625, 3.5 / 1.01625},
        // CR 0.875: 1 - 0.25 x 0.125 = 0.96875.
        {"pair, EN",         &kPair, 35, CyclingRule::EnCdc,           0.875, 0.96875, 3.5 * 0.96875},
        // A quarter of the lowest of four: CD = 1.13 - 0.0325 = 1.0975.
        {"four, AHRI",       &kFour, 5,  CyclingRule::AhriDegradation, 0.25,  1.0975,  3.6 / 1.0975},
        {"four, EN",         &kFour, 5,  CyclingRule::EnCdc,           0.25,  0.8125,  3.6 * 0.8125},
        // With fans: LF 19/38 = 0.5, CD 1.065; only the compressors and the
        // outdoor fans cycle, the indoor fan (2) and controls (0.5) run on:
        // 0.5 x 38 / (0.5 x 1.065 x (p1 + 1) + 2.5).
        {"pair with fans, AHRI", &kPairWithFans, 19, CyclingRule::AhriDegradation, 0.5, 1.065,
         0.5 * 38 / (0.5 * 1.065 * (p1 + 1) + 2.5)},
        // EN 14825 degrades the unit's EER, fans included: x (1 - 0.25 x 0.5).
        {"pair with fans, EN",   &kPairWithFans, 19, CyclingRule::EnCdc,           0.5, 0.875, e1 * 0.875},
        // A quarter of the four's first net step (18 kW): LF 0.25.
        {"four with fans, AHRI", &kFourWithFans, 4.5, CyclingRule::AhriDegradation, 0.25, 1.0975,
         0.25 * 18 / (0.25 * 1.0975 * (20 / 3.6 + 1) + 2.5)},
    };
    // clang-format on
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const LoadRating rating = rateLoad(*c.steps, c.load, c.rule);
        EXPECT_EQ(rating.match, LoadMatch::BelowLowestStep);
        EXPECT_EQ(rating.lowerCompressors, 1);
        EXPECT_EQ(rating.upperCompressors, 1);
        ASSERT_TRUE(rating.loadFactor && rating.coefficient && rating.degradation);
        EXPECT_DOUBLE_EQ(*rating.loadFactor, c.loadFactor);
        EXPECT_DOUBLE_EQ(*rating.coefficient, c.coefficient);
        EXPECT_DOUBLE_EQ(rating.eer, c.eer);
        EXPECT_DOUBLE_EQ(*rating.degradation, c.eer / c.steps->front().eer);
    }
    // The indoor fan and the controls run on while the compressors are off:
    // cycling them with the compressors would give more than the standard does.
    const LoadRating withFans = rateLoad(kPairWithFans, 19, CyclingRule::AhriDegradation);
    EXPECT_LT(withFans.eer, 0.5 * 38 / (0.5 * 1.065 * (p1 + 3.5)));
}

TEST(PartLoadRating, IeerWeighsThePointsAndConvertsToBtu) {
    // 0.020 x 3 + 0.617 x 3.2 + 0.238 x 3.4 + 0.125 x 3.5
    EXPECT_DOUBLE_EQ(ieerOf({3.0, 3.2, 3.4, 3.5}), 0.06 + 1.9744 + 0.8092 + 0.4375);
    // The same EER at every point is that EER: the weights add up to 1.
    EXPECT_DOUBLE_EQ(ieerOf({2.9, 2.9, 2.9, 2.9}), 2.9);
    // 1 W = 3.412 142 Btu/h.
    EXPECT_NEAR(btuPerWattHour(1), 3.412142, 5e-7);
    EXPECT_NEAR(btuPerWattHour(3.0), 10.236426, 2e-6);
}

TEST(PartLoadRating, TheScopeOfAhri340RunsFrom65000UpToBelow760000BtuPerHour) {
    struct Case {
        double kilowatts;
        bool within;
    };
    // 65,000 Btu/h = 19.0496 kW, 760,000 Btu/h = 222.7337 kW.
    const Case cases[] = {{19.04, false}, {19.05, true},   {79.2, true},
                          {222.73, true}, {222.74, false}, {263.6, false}};
    for (const Case& c : cases) {
        EXPECT_EQ(withinAhriScope(c.kilowatts), c.within) << c.kilowatts;
    }
}

TEST(PartLoadRating, TheBinEerIsLinearBetweenThePointsAndHeldBeyondThem) {
    const std::vector<SeasonPoint> points{{35, 2.5}, {30, 3.0}, {25, 3.6}, {20, 3.8}};
    struct Case {
        double temperature;
        double eer;
    };
    const Case cases[] = {
        {40, 2.5},
        {36, 2.5},
        {35, 2.5},               // A's above 35 degC
        {33, 2.5 + 0.5 * 2 / 5}, // between B and A
        {27, 3.0 + 0.6 * 3 / 5}, // between C and B
        {25, 3.6},
        {21, 3.6 + 0.2 * 4 / 5}, // between D and C
        {20, 3.8},
        {17, 3.8}, // D's below 20 degC
    };
    for (const Case& c : cases) {
        EXPECT_NEAR(binEer(points, c.temperature), c.eer, 1e-12) << c.temperature;
    }
}

TEST(PartLoadRating, SeerOnSumsTheSeasonsBinsWeightedByHoursAndLoad) {
    // One EER throughout: the season's ratio is that EER.
    const std::vector<SeasonPoint> flat{{35, 3.2}, {30, 3.2}, {25, 3.2}, {20, 3.2}};
    EXPECT_NEAR(seerOnOf(flat), 3.2, 1e-12);
    // EER 4.0 at 20 degC falling by 0.1 a kelvin to 2.5 at 35: sum hj (Tj - 16)
    // over the 24 bins is 18124, sum hj (Tj - 16) / EER(Tj) is 5363.6464780195
    // (summed bin by bin from the season's table); the load's 1/19 and the
    // design load divide out.
    const std::vector<SeasonPoint> falling{{35, 2.5}, {30, 3.0}, {25, 3.5}, {20, 4.0}};
    EXPECT_NEAR(seerOnOf(falling), 18124 / 5363.646478019534, 1e-12);
}

} // namespace
} // namespace rooftop
