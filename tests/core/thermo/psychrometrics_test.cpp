#include "core/thermo/psychrometrics.h"

#include <gtest/gtest.h>

#include <cmath>

namespace rooftop {
namespace {

// Tolerance of half a unit in the last digit given.
double halfUnit(int decimals) {
    return 0.5 * std::pow(10.0, -decimals);
}

struct Expected {
    double t;
    double value;
    int decimals;
};

TEST(SaturationPressure, MatchesReferenceValues) {
    const Expected cases[] = {
        {20, 17.531, 3},
        {0, 4.5812, 4},
        {11.5, 10.172, 3},
    };
    for (const auto& c : cases) {
        EXPECT_NEAR(saturationPressure(c.t), c.value, halfUnit(c.decimals)) << "t = " << c.t;
    }
}

TEST(SaturationPressure, IsStandardPressureAtTheSteamPoint) {
    // Every term of the exponent vanishes at 373.16 K.
    EXPECT_DOUBLE_EQ(saturationPressure(100), 760.0);
}

TEST(HumidityRatio, MatchesReferenceValue) {
    EXPECT_NEAR(humidityRatio(27, 50), 0.0111347, halfUnit(7));
    EXPECT_EQ(humidityRatio(27, 0), 0.0);
}

TEST(SpecificEnthalpy, TakesTheCoilRelationsHeatsOfAirAndWater) {
    // h = 1.02 t + 2490 x, x from humidityRatio at 760.2 mmHg.
    const Expected cases[] = {
        {26, 52.6320, 4}, // 50 %: x = 10.48675 g/kg
        {35, 79.8945, 4}, // 50 %: x = 17.74879 g/kg
        {-5, 0.0699, 4},  // 80 %: x = 2.07625 g/kg
    };
    const double humidities[] = {50, 50, 80};
    for (std::size_t i = 0; i < std::size(cases); ++i) {
        const double x = humidityRatio(cases[i].t, humidities[i]);
        EXPECT_NEAR(specificEnthalpy(cases[i].t, x), cases[i].value, halfUnit(cases[i].decimals))
            << "t = " << cases[i].t;
    }
    EXPECT_EQ(specificEnthalpy(0, 0), 0.0);
}

TEST(SpecificEnthalpy, DropTimesMassFlowIsTheSensibleAndLatentHeat) {
    // What the coil relations take off a stream of 15800 m3/h.
    const double flow = 15800;
    const double sensible = 64.2;
    const double latent = 12.1;
    const double tIn = 27.8;
    const double xIn = humidityRatio(tIn, 50);
    const double tOut = tIn - airTemperatureChange(sensible, flow);
    const double xOut = humidityRatioAfterCoil(xIn, latent, flow);
    const double massFlow = flow * 1.2 / 3600; // kg/s
    EXPECT_NEAR((specificEnthalpy(tIn, xIn) - specificEnthalpy(tOut, xOut)) * massFlow,
                sensible + latent, 1e-9);
}

TEST(RelativeHumidity, RoundTripDriftsBecauseTheTotalPressuresDiffer) {
    const Expected cases[] = {
        {27, 50.033, 3},
        {20, 100.066, 3},
    };
    const double inputs[] = {50, 100};
    for (std::size_t i = 0; i < std::size(cases); ++i) {
        const double back = relativeHumidity(cases[i].t, humidityRatio(cases[i].t, inputs[i]));
        EXPECT_NEAR(back, cases[i].value, halfUnit(cases[i].decimals)) << "t = " << cases[i].t;
    }
}

TEST(SupplyRelativeHumidity, ReadsNearSaturationAs9982) {
    const double t = 20;
    auto ratioFor = [&](double targetRh) {
        // Invert relativeHumidity: x = rh ps / (760.7 * 100 - rh ps) * 0.622.
        const double ps = saturationPressure(t);
        return targetRh * ps * 0.622 / (760.7 * 100 - targetRh * ps);
    };
    EXPECT_EQ(supplyRelativeHumidity(t, humidityRatio(t, 100)), 99.82); // 100.066 computed
    EXPECT_EQ(supplyRelativeHumidity(t, ratioFor(99.9)), 99.82);
    EXPECT_NEAR(supplyRelativeHumidity(t, ratioFor(99.8)), 99.8, 1e-9);
    EXPECT_LE(supplyRelativeHumidity(t, ratioFor(99.8) * (1 - 1e-12)), 99.8);
    EXPECT_NEAR(supplyRelativeHumidity(t, ratioFor(60)), 60, 1e-9);
}

TEST(MixAirStreams, ShareSelectsBetweenTheStreams) {
    struct Case {
        double share;
        double t;
        double rh;
    };
    const Case cases[] = {
        {0, 26, 50},
        {100, 35, 80},
        {20, 27.8, 56},
        {50, 30.5, 65},
    };
    for (const auto& c : cases) {
        const MixedAir mixed = mixAirStreams(15800, c.share, 26, 50, 35, 80);
        EXPECT_NEAR(mixed.temperature, c.t, 1e-12) << "share " << c.share;
        EXPECT_NEAR(mixed.relativeHumidity, c.rh, 1e-12) << "share " << c.share;
    }
    const MixedAir none = mixAirStreams(6500, 0, 26, 50, 35, 50);
    EXPECT_EQ(none.temperature, 26.0);
    EXPECT_EQ(none.relativeHumidity, 50.0);
}

TEST(RelativeHumidityFromWetBulb, RatingConditionsAndSaturation) {
    struct Case {
        double dryBulb, wetBulb;
        double handWorked; // the program's own relations with eq. (33), by hand
        double ashrae;     // the handbook's own relations at 101.325 kPa
    };
    const Case cases[] = {
        {26.7, 19.4, 50.6864, 50.66}, // 80/67 degF
        {27.0, 19.0, 46.9580, 46.94},
        {35.0, 24.0, 40.3030, 40.28},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.dryBulb);
        const double rh = relativeHumidityFromWetBulb(c.dryBulb, c.wetBulb);
        EXPECT_NEAR(rh, c.handWorked, 1e-4);
        // Goff-Gratch and the program's pressures sit a little off the handbook.
        EXPECT_NEAR(rh, c.ashrae, 0.2);
    }
    // A wet bulb at the dry bulb is saturated air, as the program forms it.
    for (const double t : {5.0, 20.0, 26.7}) {
        EXPECT_DOUBLE_EQ(relativeHumidityFromWetBulb(t, t),
                         relativeHumidity(t, humidityRatio(t, 100)));
    }
}

TEST(HumidityRatioAfterCoil, RemovesTheCondensedWater) {
    EXPECT_EQ(humidityRatioAfterCoil(0.0111347, 0, 15800), 0.0111347);
    // 10 kW latent on 1000 m3/h: 36000 / (1000 * 1.2 * 2490) kg/kg.
    EXPECT_DOUBLE_EQ(humidityRatioAfterCoil(0.02, 10, 1000), 0.02 - 36000.0 / 2988000.0);
}

TEST(AirTemperatureChange, UsesTheVolumetricHeatCapacity) {
    EXPECT_DOUBLE_EQ(airTemperatureChange(1.224, 3600), 1.0);
    EXPECT_DOUBLE_EQ(airTemperatureChange(76.2882, 15800), 76.2882 * 3600 / (1.224 * 15800));
    EXPECT_EQ(airTemperatureChange(0, 15800), 0.0);
}

} // namespace
} // namespace rooftop
