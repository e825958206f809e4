// The rating arithmetic on step tables worked by hand.
#include "core/calculation/part_load_rating.h"

#include <gtest/gtest.h>

#include <vector>

namespace rooftop {
namespace {

// Two steps: 40 kW at EER 3.5, 70 kW at EER 3.0; four steps of 20 kW each
// falling from EER 3.6 by 0.2.
const std::vector<StepPerformance> kPair{{1, 40, 40 / 3.5, 3.5}, {2, 70, 70 / 3.0, 3.0}};
// The third field of every step is its capacity divided by its EER, so each step's power and
// efficiency agree.
const std::vector<StepPerformance> kFour{
    {1, 20, 20 / 3.6, 3.6}, {2, 40, 40 / 3.4, 3.4}, {3, 60, 60 / 3.2, 3.2}, {4, 80, 80 / 3.0, 3.0}};

// At a step the rating uses that step's EER; between two steps it interpolates the EER linearly on
// load; above the highest step it keeps the top step.
TEST(PartLoadRating, TheStepThatMeetsTheLoadOrTheTwoAroundIt) {
    struct Case {
        const char* what;
        const std::vector<StepPerformance>* steps;
        double load;
        LoadMatch match;
        int lower, upper;
        double eer;
    };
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
    };
    // clang-format on
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // The load never falls below the lowest step, so no compressor cycles and both rules must
        // give the same rating.
        for (const CyclingRule rule : {CyclingRule::AhriDegradation, CyclingRule::EnCdc}) {
            const LoadRating rating = rateLoad(*c.steps, c.load, rule);
            EXPECT_EQ(rating.match, c.match);
            EXPECT_EQ(rating.lowerCompressors, c.lower);
            EXPECT_EQ(rating.upperCompressors, c.upper);
            // The interpolated EER is compared to within 1e-12, since 3.5 - 0.5 x 12.5 / 30 =
            // 3.291666... need not match the code's arithmetic to the last bit.
            EXPECT_NEAR(rating.eer, c.eer, 1e-12);
            // The load is echoed as given, even at 80 kW, which is more than the 70 kW the top
            // step can deliver.
            EXPECT_EQ(rating.load, c.load);
            EXPECT_FALSE(rating.loadFactor.has_value());
            EXPECT_FALSE(rating.degradation.has_value());
        }
    }
}

TEST(PartLoadRating, BelowTheLowestStepItCyclesWithTheStandardsDegradation) {
    struct Case {
        const std::vector<StepPerformance>* steps;
        double load;
        CyclingRule rule;
        double loadFactor, degradation, eer;
    };
    // clang-format off
    const Case cases[] = {
        // LF 35/40 = 0.875: CD = 1.13 - 0.13 x 0.875 = 1.01625.
        {&kPair, 35, CyclingRule::AhriDegradation, 0.875, 1 / 1.01625, 3.5 / 1.01625},
        // CR 0.875: 1 - 0.25 x 0.125 = 0.96875.
        {&kPair, 35, CyclingRule::EnCdc,           0.875, 0.96875,     3.5 * 0.96875},
        // A quarter of the lowest of four: CD = 1.13 - 0.0325 = 1.0975.
        {&kFour, 5,  CyclingRule::AhriDegradation, 0.25,  1 / 1.0975,  3.6 / 1.0975},
        {&kFour, 5,  CyclingRule::EnCdc,           0.25,  0.8125,      3.6 * 0.8125},
    };
    // clang-format on
    for (const Case& c : cases) {
        const LoadRating rating = rateLoad(*c.steps, c.load, c.rule);
        EXPECT_EQ(rating.match, LoadMatch::BelowLowestStep);
        EXPECT_EQ(rating.lowerCompressors, 1);
        EXPECT_EQ(rating.upperCompressors, 1);
        // ASSERT stops the case here, so the dereferences below never read an empty optional.
        ASSERT_TRUE(rating.loadFactor && rating.degradation);
        EXPECT_DOUBLE_EQ(*rating.loadFactor, c.loadFactor);
        EXPECT_DOUBLE_EQ(*rating.degradation, c.degradation);
        EXPECT_DOUBLE_EQ(rating.eer, c.eer);
    }
}

// IEER weighs the four point EERs 0.020, 0.617, 0.238 and 0.125, in the order given.
TEST(PartLoadRating, IeerWeighsThePointsAndConvertsToBtu) {
    // 0.020 x 3 + 0.617 x 3.2 + 0.238 x 3.4 + 0.125 x 3.5
    EXPECT_DOUBLE_EQ(ieerOf({3.0, 3.2, 3.4, 3.5}), 0.06 + 1.9744 + 0.8092 + 0.4375);
    // The same EER at every point is that EER: the weights add up to 1.
    EXPECT_DOUBLE_EQ(ieerOf({2.9, 2.9, 2.9, 2.9}), 2.9);
    // 1 W = 3.412 142 Btu/h.
    EXPECT_NEAR(btuPerWattHour(1), 3.412142, 5e-7);
    // The tolerance grows with the value, since the conversion factor's last-place rounding is
    // multiplied by 3.
    EXPECT_NEAR(btuPerWattHour(3.0), 10.236426, 2e-6);
}

} // namespace
} // namespace rooftop
