// A unit's ratings from its own capacity steps: the steps the model gives, and
// the points and IEER worked by hand from them.
#include "core/ratings/unit_ratings.h"

#include "core/ratings/rating_table.h"
#include "core/strings/message_texts.h"
#include "core/thermo/cooling_balance.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace rooftop {
namespace {

// One step's expected figures, looked up by how many compressors run (1 is the first step); the
// capacity is in kW and the EER in W/W.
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
    // lower and upper are the compressor counts of the steps the rating uses, and they are equal
    // when one step serves alone.
    LoadMatch match;
    int lower, upper;
    double eer;
};

// Checks the rated points in order against the cases. Only the steps a case lists are checked, so
// a step that is left out may lack a result. Step figures must match to a relative 1e-8 and the
// rated EER to 1e-7, because the hand-worked EERs are built from ten-digit inputs.
void expectPoints(const StandardRating& rating, const std::vector<PointCase>& cases) {
    ASSERT_EQ(rating.points.size(), cases.size());
    for (std::size_t i = 0; i < cases.size(); ++i) {
        const PointCase& c = cases[i];
        const RatedPoint& point = rating.points[i];
        SCOPED_TRACE(c.name);
        EXPECT_EQ(point.point.name, c.name);
        for (const StepValues& s : c.steps) {
            // at() throws if a case names more compressors than the point has steps, and gtest
            // reports that as a failure.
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
    // rateUnit gives nothing for a model the catalogue lacks, so this check guards every use
    // below.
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
    // B interpolates the EER linearly in capacity: 0.75 * 79.225 = 59.42 kW lies (59.42 - 54.84) /
    // (84.92 - 54.84) ≈ 0.15 of the way from step 1 to step 2.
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
    // The IEER weights 0.020, 0.617, 0.238 and 0.125 add up to 1.
    const double ieer = 0.020 * a + 0.617 * b + 0.238 * c + 0.125 * d;
    EXPECT_NEAR(*ahri.value, ieer, 1e-7);
    EXPECT_NEAR(*ahri.value, 6.496853119, 1e-7);
    // At about 3.412 Btu/h per watt, 6.497 W/W gives 22.168 Btu/(W h).
    EXPECT_NEAR(btuPerWattHour(*ahri.value), 22.16818301, 1e-6);
}

// The EN 14825 points lie at 35, 30, 25 and 20 degC. A uses the full step only, and C and D cycle
// the first step with a degradation of 0.25.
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

    // SEERon from the four points and the reference season's bins, summed by
    // hand: Pc(Tj) in proportion to Tj - 16, the EER linear between the points
    // at 35, 30, 25 and 20 degC, held beyond them.
    double eers[4];
    // The EERs come from the unit; the loop below checks only the seasonal sum built from them.
    for (int i = 0; i < 4; ++i) {
        eers[i] = en.points[std::size_t(i)].rating->eer;
    }
    const double hours[] = {205, 227, 225, 225, 216, 215, 218, 197, 178, 158, 137, 109,
                            88,  63,  39,  31,  24,  17,  13,  9,   4,   3,   1,   0};
    double cooling = 0;
    double electricity = 0;
    // The 24 bins run from 17 to 40 degC. Above 35 the EER is held at A's value and at 20 or below
    // at D's; a bin of zero hours adds nothing.
    for (int j = 0; j < 24; ++j) {
        const double t = 17 + j;
        double eer = eers[3];
        if (t >= 35) {
            eer = eers[0];
        } else if (t > 30) {
            eer = eers[1] + (eers[0] - eers[1]) * (t - 30) / 5;
        } else if (t > 25) {
            eer = eers[2] + (eers[1] - eers[2]) * (t - 25) / 5;
        } else if (t > 20) {
            eer = eers[3] + (eers[2] - eers[3]) * (t - 20) / 5;
        }
        // The cooling load is proportional to Tj - 16, so each bin weighs its hours by that
        // difference.
        cooling += hours[j] * (t - 16);
        electricity += hours[j] * (t - 16) / eer;
    }
    ASSERT_TRUE(en.value);
    EXPECT_NEAR(*en.value, cooling / electricity, 1e-12);
    // Scope is judged only for the AHRI rating, so the EN rating stays out of it.
    EXPECT_FALSE(en.withinScope) << "the scope is AHRI's";
}

// Four compressors: at 35 degC one compressor alone finds no operating point,
// which the points do not need; 75 % lies between the second and third step,
// 50 % between the first and second, 25 % below the first.
TEST(UnitRatings, IeerOfAFourCompressorUnitWorkedByHand) {
    const auto ratings = rateUnit("Faroven 137", Refrigerant::R407C);
    ASSERT_TRUE(ratings);
    const StandardRating& ahri = ratings->ahri;
    // The first step at point A is one compressor at 35 degC.
    const CapacityStep& alone = ahri.points[0].steps.steps[0];
    EXPECT_FALSE(alone.hasResult());
    EXPECT_EQ(alone.outcome.noBalance.reason, NoBalanceReason::CoilWithoutValue);
    EXPECT_EQ(stepProblem(alone, 1, '.').key, "coil_without_value");
    // What that is: one compressor gives less than the least the coil model
    // holds, both figures said.
    ASSERT_TRUE(alone.shortfall);
    // The shortfall keeps both figures, and the message prints them to one decimal: 59.4 kW
    // against 59.7 kW.
    EXPECT_LT(alone.shortfall->compressorsMost, alone.shortfall->coilLeast);
    EXPECT_EQ(stepReason(ahri.points[0].steps, alone, MessageLanguage::English, '.'),
              "no operating point in the unit model: its compressors give 59.4 kW at most "
              "against the coil model's least 59.7 kW (evaporating up to 14.7 °C)");

    const double qa = 140.1306166;
    const double a = 3.496944916;
    const double b = 6.011828472 + (5.088193227 - 6.011828472) * (0.75 * qa - 104.3247387) /
                                       (129.1576825 - 104.3247387);
    const double c = 10.02430416 + (7.347370701 - 10.02430416) * (0.50 * qa - 67.97505256) /
                                       (109.8664146 - 67.97505256);
    // D cycles the first step: 0.25 * 140.13 / 68.557 ≈ 0.511 of its capacity.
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

// One compressor of four finds no operating point at 20 and 18.3 degC: the
// 50 % and 25 % loads lie below the second step, which cycles in its place,
// and the point says so.
TEST(UnitRatings, AFourCompressorUnitWhoseFirstStepHasNoPointIsRatedAtEveryPoint) {
    const auto ratings = rateUnit("Faroven 105", Refrigerant::R407C);
    ASSERT_TRUE(ratings);
    const StandardRating& ahri = ratings->ahri;
    const double qa = *ahri.fullLoadCapacity;
    // Points C and D, at indices 2 and 3, are where the first step fails.
    for (const std::size_t i : {2u, 3u}) {
        const RatedPoint& point = ahri.points[i];
        SCOPED_TRACE(point.point.name);
        EXPECT_FALSE(point.steps.steps[0].hasResult());
        ASSERT_TRUE(point.rating);
        EXPECT_EQ(point.rating->match, LoadMatch::BelowLowestStep);
        EXPECT_EQ(point.rating->lowerCompressors, 2);
        // passedOver lists the compressor counts skipped because they lacked an operating point.
        EXPECT_EQ(point.passedOver, std::vector<int>{1});
        const StepPerformance& second = *point.steps.steps[1].performance;
        // The load factor is taken against the second step, the lowest one that has a result.
        const double lf = point.point.loadFraction * qa / second.capacity;
        EXPECT_NEAR(*point.rating->loadFactor, lf, 1e-12);
        EXPECT_NEAR(point.rating->eer, second.eer / (1.13 - 0.13 * lf), 1e-12);
        EXPECT_FALSE(pointProblem(ahri, point, MessageLanguage::English, '.'));
        // Column 9 of a points-table row is its note, and the row index matches the point index.
        const std::string note =
            pointsTable(ahri, MessageLanguage::English, '.', MessageLanguage::English).rows[i][9];
        // Position 0 means the note starts with this text; the kW figures that follow are checked
        // only by the find below.
        EXPECT_EQ(note.find("below the lowest step the model reaches here, which cycles in its "
                            "place; step 1: no operating point in the unit model: its "
                            "compressors give "),
                  0u)
            << note;
        EXPECT_NE(note.find(" kW at most against the coil model's least "), std::string::npos);
    }
    EXPECT_TRUE(ahri.points[1].passedOver.empty()) << "B lies between the second and third";
    ASSERT_TRUE(ahri.value);
    double eers[4];
    for (int i = 0; i < 4; ++i) {
        eers[i] = ahri.points[std::size_t(i)].rating->eer;
    }
    EXPECT_NEAR(*ahri.value, 0.020 * eers[0] + 0.617 * eers[1] + 0.238 * eers[2] + 0.125 * eers[3],
                1e-12);
    EXPECT_TRUE(ratings->en14825.value) << "the SEERon too";
}

// The same steps with the fans and controls: the full load is the net
// capacity at A, a load between steps interpolates the unit's EERs in net
// capacity, one below the lowest cycles only compressors and outdoor fans.
TEST(UnitRatings, UnitBasisIeerOfATwoCompressorUnitWorkedByHand) {
    // The indoor fan's 4.5 kW is taken off the capacity and added to the power, as are the outdoor
    // fans' 1.6 and the controls' 0.2; the cycled lambda below runs only the outdoor fans with the
    // compressors.
    const RatingPowers powers{4.5, 1.6, 0.2};
    const auto compressors = rateUnit("Faroven 78", Refrigerant::R407C);
    const auto unit = rateUnit("Faroven 78", Refrigerant::R407C, powers);
    ASSERT_TRUE(compressors && unit);
    EXPECT_EQ(unit->basis(), RatingBasis::Unit);
    // The model's steps, as the compressor-basis test pins them down.
    const auto q = [&](std::size_t point, int k) {
        return compressors->ahri.points[point]
            .steps.steps[std::size_t(k - 1)]
            .performance->capacity;
    };
    const auto p = [&](std::size_t point, int k) {
        return compressors->ahri.points[point]
            .steps.steps[std::size_t(k - 1)]
            .performance->absorbedPower;
    };
    const auto eer = [&](std::size_t point, int k) {
        return (q(point, k) - 4.5) / (p(point, k) + 4.5 + 1.6 + 0.2);
    };
    const double full = q(0, 2) - 4.5;
    EXPECT_NEAR(*unit->ahri.fullLoadCapacity, full, 1e-12);
    const double a = eer(0, 2);
    // The share is taken in net capacity. The denominator leaves out the 4.5 because it cancels
    // between the two steps.
    const double bShare = (0.75 * full - (q(1, 1) - 4.5)) / (q(1, 2) - q(1, 1));
    const double b = eer(1, 1) + (eer(1, 2) - eer(1, 1)) * bShare;
    // The net cooling delivered is lf * net. The compressors and outdoor fans draw lf * CD of
    // their power, while the indoor fan and controls run the whole time.
    const auto cycled = [&](std::size_t point, double fraction) {
        const double net = q(point, 1) - 4.5;
        const double lf = fraction * full / net;
        const double cd = 1.13 - 0.13 * lf;
        return lf * net / (lf * cd * (p(point, 1) + 1.6) + 4.5 + 0.2);
    };
    const double c = cycled(2, 0.50);
    const double d = cycled(3, 0.25);
    const double expected[] = {a, b, c, d};
    for (std::size_t i = 0; i < 4; ++i) {
        EXPECT_NEAR(unit->ahri.points[i].rating->eer, expected[i], 1e-12) << i;
    }
    ASSERT_TRUE(unit->ahri.value);
    EXPECT_NEAR(*unit->ahri.value, 0.020 * a + 0.617 * b + 0.238 * c + 0.125 * d, 1e-12);
    // Against the compressors' 6.50 W/W (22.17 Btu/(W h)): well below.
    EXPECT_NEAR(*unit->ahri.value, 3.1732, 1e-4);
    // Fan and control power more than halves the compressor-only IEER of 6.50.
    EXPECT_LT(*unit->ahri.value, 0.5 * *compressors->ahri.value);
}

TEST(UnitRatings, UnitBasisIeerOfAFourCompressorUnitWorkedByHand) {
    const RatingPowers powers{9.0, 3.2, 0.4};
    const auto compressors = rateUnit("Faroven 137", Refrigerant::R407C);
    const auto unit = rateUnit("Faroven 137", Refrigerant::R407C, powers);
    ASSERT_TRUE(compressors && unit);
    // Copies the step's performance; it dereferences without a check, so the step must have a
    // result.
    const auto step = [&](std::size_t point, int k) {
        return *compressors->ahri.points[point].steps.steps[std::size_t(k - 1)].performance;
    };
    const auto net = [&](std::size_t point, int k) { return step(point, k).capacity - 9.0; };
    const auto eer = [&](std::size_t point, int k) {
        return net(point, k) / (step(point, k).absorbedPower + 9.0 + 3.2 + 0.4);
    };
    // Interpolates the unit EER in net capacity between step k and step k + 1.
    const auto between = [&](std::size_t point, int k, double load) {
        return eer(point, k) + (eer(point, k + 1) - eer(point, k)) * (load - net(point, k)) /
                                   (net(point, k + 1) - net(point, k));
    };
    const double full = net(0, 4);
    // 75 % between the second and third step, 50 % between the first and
    // second, 25 % below the first, cycling.
    const double b = between(1, 2, 0.75 * full);
    const double c = between(2, 1, 0.50 * full);
    const double lf = 0.25 * full / net(3, 1);
    const double d =
        lf * net(3, 1) / (lf * (1.13 - 0.13 * lf) * (step(3, 1).absorbedPower + 3.2) + 9.0 + 0.4);
    const double expected[] = {eer(0, 4), b, c, d};
    // The compressor counts expected for the lower step at A, B, C and D.
    const int lower[] = {4, 2, 1, 1};
    for (std::size_t i = 0; i < 4; ++i) {
        EXPECT_EQ(unit->ahri.points[i].rating->lowerCompressors, lower[i]) << i;
        EXPECT_NEAR(unit->ahri.points[i].rating->eer, expected[i], 1e-12) << i;
    }
    EXPECT_NEAR(*unit->ahri.value, 0.020 * expected[0] + 0.617 * b + 0.238 * c + 0.125 * d, 1e-12);
}

// 760,000 Btu/h is 222.73 kW. The net 243.1 - 25 = 218.1 kW falls inside that limit, and Faroven
// 78's 79 kW is far below it.
TEST(UnitRatings, TheScopeFlagFollowsTheFullLoadOnEitherSideOf760000BtuPerHour) {
    struct Case {
        const char* model;
        RatingPowers powers;
        bool within;
    };
    // Faroven 239 R407C: 243.1 kW on the compressors, 760,000 Btu/h is
    // 222.73 kW; its net capacity with a 25 kW fan lies below.
    const Case cases[] = {
        {"Faroven 239", {}, false},
        {"Faroven 239", {25.0, {}, {}}, true},
        {"Faroven 78", {}, true},
    };
    for (const Case& c : cases) {
        const auto ratings = rateUnit(c.model, Refrigerant::R407C, c.powers);
        ASSERT_TRUE(ratings && ratings->ahri.value);
        EXPECT_EQ(ratings->ahri.withinScope, c.within) << c.model;
        // withinAhriScope must agree with the flag when it is given the same full load.
        EXPECT_EQ(withinAhriScope(*ratings->ahri.fullLoadCapacity), c.within);
        const std::string line = ieerLine(*ratings, MessageLanguage::English, '.');
        // The IEER line mentions the scope only when the unit falls outside it.
        EXPECT_EQ(line.find("outside the scope of AHRI 340/360") != std::string::npos, !c.within)
            << line;
    }
}

TEST(UnitRatings, AnIndoorFanAsLargeAsAStepLeavesTheStepOut) {
    // A 60 kW indoor fan against a first step of 51.9 kW would leave no positive net capacity.
    const auto ratings = rateUnit("Faroven 78", Refrigerant::R407C, {60.0, {}, {}});
    ASSERT_TRUE(ratings);
    const CapacitySteps& atA = ratings->ahri.points[0].steps;
    EXPECT_FALSE(atA.steps[0].hasResult());
    // The compressor figures stay, so the message can name the step's capacity.
    EXPECT_TRUE(atA.steps[0].compressorFigures) << "the balance has its point";
    EXPECT_EQ(stepReason(atA, atA.steps[0], MessageLanguage::English, '.'),
              "the indoor fan's 60.0 kW is not below the step's capacity of 51.9 kW");
    // The second step cycles where the first would.
    const RatedPoint& d = ratings->ahri.points[3];
    ASSERT_TRUE(d.rating);
    // With the first step left out, D cycles the second step and records the first as passed over.
    EXPECT_EQ(d.rating->lowerCompressors, 2);
    EXPECT_EQ(d.passedOver, std::vector<int>{1});
}

// rateAgain applies new powers to ratings that already exist. Exact equality shows it gives the
// same doubles as rating afresh, and empty powers give the compressor basis back.
TEST(UnitRatings, RatingAgainOnAnotherBasisGivesWhatRatingOnItGives) {
    const RatingPowers powers{3.0, 1.0, 0.3};
    for (const char* model : {"Faroven 78", "Faroven 105", "Corvalo 257"}) {
        SCOPED_TRACE(model);
        const auto fresh = rateUnit(model, Refrigerant::R407C, powers);
        const auto bare = rateUnit(model, Refrigerant::R407C);
        ASSERT_TRUE(fresh && bare);
        const UnitRatings again = rateAgain(*bare, powers);
        EXPECT_EQ(again.powers, powers);
        EXPECT_EQ(again.ahri.value, fresh->ahri.value);
        EXPECT_EQ(again.ahri.withinScope, fresh->ahri.withinScope);
        EXPECT_EQ(again.en14825.value, fresh->en14825.value);
        for (std::size_t i = 0; i < 4; ++i) {
            EXPECT_EQ(again.en14825.points[i].rating->eer, fresh->en14825.points[i].rating->eer);
        }
        // And back.
        EXPECT_EQ(rateAgain(again, {}).ahri.value, bare->ahri.value);
    }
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
        // lookupModel fills the record, and its nominal air flow sets the rating conditions.
        ASSERT_TRUE(lookupModel(c.model, c.refrigerant, record));
        const CapacitySteps steps =
            capacitySteps(c.model, c.refrigerant,
                          ratingConditions(RatingStandard::Ahri340, record.nominalAirFlow, 27.5));
        EXPECT_EQ(steps.fitted, c.fitted);
        ASSERT_EQ(steps.steps.size(), std::size_t(c.fitted));
        const std::vector<StepPerformance> balanced = balancedSteps(steps);
        // At least two steps must balance, and the last one must be the full step, for the
        // comparisons below to mean anything.
        ASSERT_GE(balanced.size(), 2u);
        EXPECT_EQ(balanced.back().compressors, c.fitted);
        for (std::size_t i = 1; i < balanced.size(); ++i) {
            EXPECT_GT(balanced[i].capacity, balanced[i - 1].capacity);
            EXPECT_LT(balanced[i].eer, balanced[i - 1].eer);
            EXPECT_GT(balanced[i].absorbedPower, balanced[i - 1].absorbedPower);
        }
        // The full step runs at a capacity fraction of exactly 1.0.
        EXPECT_EQ(steps.steps.back().capacityFraction, 1.0);
    }
}

// The full step must equal running runCoolingBalance directly on the same arguments, with exact
// equality on the figures.
TEST(UnitRatings, TheFullStepIsTheScreensRoutineAtTheRatingConditions) {
    ModelRecord record;
    ASSERT_TRUE(lookupModel("Corvalo 181", Refrigerant::R22, record));
    const CoolingBalanceArgs conditions =
        ratingConditions(RatingStandard::En14825, record.nominalAirFlow, 30);
    // 37500 is Corvalo 181's nominal air flow taken through ratingConditions, with no outside air
    // and recirculated air at 27.
    EXPECT_EQ(conditions.Portata_totale, 37500);
    EXPECT_EQ(conditions.Percentuale_esterna, 0);
    EXPECT_EQ(conditions.T_ricircolo, 27);
    const CapacitySteps steps = capacitySteps("Corvalo 181", Refrigerant::R22, conditions);
    CoolingBalanceArgs args = conditions;
    // The balance reads the model from the arguments, and ratingConditions does not set it.
    args.Modello = "Corvalo 181";
    runCoolingBalance(coolingConstants(Refrigerant::R22), args);
    ASSERT_TRUE(steps.steps.back().hasResult());
    EXPECT_EQ(steps.steps.back().performance->capacity, args.Resa_compressori / args.Pompaggio);
    EXPECT_EQ(steps.steps.back().performance->absorbedPower, args.Assorbimento_comp);
}

TEST(UnitRatings, AModelTheCatalogueLacksHasNone) {
    // An unknown model and an empty name both give no ratings.
    EXPECT_FALSE(rateUnit("Faroven 35", Refrigerant::R407C));
    EXPECT_FALSE(rateUnit("", Refrigerant::R22));
    // "Faroven 34" is in the catalogue, so the lower-case name shows that lookup matches case.
    EXPECT_EQ(capacitySteps("faroven 34", Refrigerant::R407C, {}).fitted, 0);
}

} // namespace
} // namespace rooftop
