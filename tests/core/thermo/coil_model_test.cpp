/*
 * Checks the coil correlations: the correction factor against reference values, the total and
 * sensible capacities at one reference point and across every designation, and how variants scale.
 * Inputs outside the correlation must come back with no value instead of a number. The capacities
 * take a designation or a coil pointer, then inlet temperature, inlet humidity, evaporating
 * temperature and flow factor, in that order.
 */
#include "core/thermo/coil_model.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>

namespace rooftop {
namespace {

TEST(CoilCorrectionFactor, MatchesReferenceValues) {
    struct Case {
        double rh;
        double f;
        double factor;
    };
    // The factor is 1 at full flow for humidities from 40 to 60, and moves with flow at 50 and
    // with humidity at 100.
    const Case cases[] = {
        {50, 1.0, 1.000}, {40, 1.0, 1.000}, {60, 1.0, 1.000},
        {50, 0.6, 0.750}, {50, 1.1, 1.050}, {100, 1.0, 0.753},
    };
    for (const auto& c : cases) {
        EXPECT_NEAR(coilCorrectionFactor(c.rh, c.f), c.factor, 5e-4)
            << "rh " << c.rh << " f " << c.f;
    }
}

TEST(CoilCapacity, ReferencePointOf1700x1000) {
    const auto total = coilTotalCapacity("1700x1000", 27, 50, 7, 1.0);
    const auto sensible = coilSensibleCapacity("1700x1000", 27, 50, 7, 1.0);
    ASSERT_TRUE(total && sensible);
    EXPECT_NEAR(*total, 67.44, 0.005);
    EXPECT_NEAR(*sensible, 60.13, 0.005);

    // The pieces of the total correlation, from the coefficients.
    const CoilCoefficients* coil = findCoil("1700x1000");
    ASSERT_NE(coil, nullptr);
    // dt is the inlet temperature minus the evaporating temperature, 27 - 7 = 20; at humidity 50
    // the squared humidity terms use 2500.
    const double dt = 20;
    // The numerator uses coefficients 0 to 4, and the denominator uses 5 to 7 after a leading 1.
    const double n =
        coil->c[0] + coil->c[1] * dt + coil->c[2] * dt * dt + coil->c[3] * 50 + coil->c[4] * 2500;
    const double d = 1 + coil->c[5] * dt + coil->c[6] * 50 + coil->c[7] * 2500;
    EXPECT_NEAR(n, 16.952, 5e-4);
    EXPECT_NEAR(d, 0.24129, 5e-6);
}

TEST(CoilCapacity, VariantsScaleByTheirCoilFactorAndCount) {
    const double tIn = 26.5, rh = 55, e = 8, f = 0.9;
    const double a = *coilTotalCapacity("1900x1300a", tIn, rh, e, f);
    const double b = *coilTotalCapacity("1900x1300b", tIn, rh, e, f);
    const double twoA = *coilTotalCapacity("2x1900x1300a", tIn, rh, e, f);
    // All other inputs match, so the ratios isolate each designation's factor: a over b gives
    // 0.88/0.95, and the doubled a is twice 0.884/0.88 of a single a.
    EXPECT_NEAR(a / b, 0.88 / 0.95, 1e-12);
    EXPECT_NEAR(twoA / a, 2 * 0.884 / 0.88, 1e-12);

    const double sa = *coilSensibleCapacity("1900x1300a", tIn, rh, e, f);
    const double sTwoA = *coilSensibleCapacity("2x1900x1300a", tIn, rh, e, f);
    EXPECT_NEAR(sTwoA / sa, 2 * 0.884 / 0.88, 1e-12);
}

TEST(CoilCapacity, EveryDesignationRatesAPlausibleCapacity) {
    const char* codes[] = {"900x800",     "1100x800",     "1400x800",    "1700x800",  "1700x1000",
                           "1700x1200",   "1900x1300a",   "1900x1300b",  "1900x1600", "2x1700x1000",
                           "2x1700x1200", "2x1900x1300a", "2x1900x1300b"};
    double previous = 0;
    for (const char* code : codes) {
        ASSERT_NE(findCoil(code), nullptr) << code;
        const auto total = coilTotalCapacity(code, 27, 50, 7, 1.0);
        const auto sensible = coilSensibleCapacity(code, 27, 50, 7, 1.0);
        ASSERT_TRUE(total && sensible) << code;
        // Codes are listed by size, and each total may dip to 90 % of the one before but no
        // further.
        EXPECT_GT(*total, previous * 0.9) << code << " grows with the unit size";
        EXPECT_GT(*total, *sensible) << code;
        EXPECT_GT(*sensible, 0) << code;
        previous = *total;
    }
}

TEST(CoilCapacity, UnknownDesignationsRateZero) {
    // Lookup is exact: a different letter case, surrounding spaces, an empty code or a doubled
    // size missing from the table all miss, and their capacities compare equal to zero.
    for (const std::string code : {"1700X1000", "1700x1000 ", " 1700x1000", "", "2x1700x800"}) {
        EXPECT_EQ(findCoil(code), nullptr) << '"' << code << '"';
        EXPECT_EQ(coilTotalCapacity(code, 27, 50, 7, 1.0), 0.0) << '"' << code << '"';
        EXPECT_EQ(coilSensibleCapacity(code, 27, 50, 7, 1.0), 0.0) << '"' << code << '"';
    }
}

TEST(CoilCapacity, ReportsNoValueWhereTheCorrelationHasNone) {
    // Humidity at or below zero: the correction divides by it, the logarithm fails.
    EXPECT_FALSE(coilTotalCapacity("900x800", 27, 0, 7, 1.0));
    EXPECT_FALSE(coilTotalCapacity("900x800", 27, -5, 7, 1.0));
    EXPECT_FALSE(coilSensibleCapacity("900x800", 27, 0, 7, 1.0));
    // Evaporating at or above the inlet temperature: no logarithm.
    EXPECT_FALSE(coilSensibleCapacity("900x800", 20, 50, 20, 1.0));
    EXPECT_FALSE(coilSensibleCapacity("900x800", 20, 50, 25, 1.0));
    // With e above tIn the total still has a value, while the sensible capacity has none.
    EXPECT_TRUE(coilTotalCapacity("900x800", 20, 50, 25, 1.0));
    // Not-a-number inputs never come back as a number.
    EXPECT_FALSE(coilTotalCapacity("900x800", std::nan(""), 50, 7, 1.0));
}

TEST(CoilCapacity, ZeroDenominatorHasNoValue) {
    // Put the temperature difference exactly on the pole of the total correlation.
    const CoilCoefficients* coil = findCoil("1700x1000");
    const double rh = 72;
    // Solves 1 + c5·dt + c6·rh + c7·rh² = 0 for dt, then sets e so that tIn - e equals that dt.
    const double dt = -(1 + coil->c[6] * rh + coil->c[7] * (rh * rh)) / coil->c[5];
    const double tIn = 20;
    const double e = tIn - dt;
    const double denominator =
        1 + coil->c[5] * (tIn - e) + coil->c[6] * rh + coil->c[7] * (rh * rh);
    // Recomputing the denominator as the correlation does shows whether rounding landed exactly on
    // zero, and that decides which branch is checked.
    if (denominator == 0) {
        EXPECT_FALSE(coilTotalCapacity(coil, tIn, rh, e, 1.0));
    } else {
        // Rounding kept it off zero: the value near the pole is huge but finite.
        const auto q = coilTotalCapacity(coil, tIn, rh, e, 1.0);
        ASSERT_TRUE(q);
        EXPECT_GT(std::abs(*q), 1e6);
    }
}

} // namespace
} // namespace rooftop
