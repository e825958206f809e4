#include "core/thermo/psychrometric_chart.h"

#include "core/thermo/psychrometrics.h"

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

namespace rooftop {
namespace {

TEST(PsychrometricFrame, GrowsFromItsLeastSizeToHoldEveryStateWithRoom) {
    struct Case {
        std::vector<ChartPoint> states;
        double tMin, tMax, xMax;
    };
    const Case cases[] = {
        {{}, 0, 40, 20},
        {{{26, 10.5}, {35, 17.7}, {14.9, 10.1}}, 0, 40, 25}, // 17.7 + 3 -> 25
        {{{45, 12}}, 0, 50, 20},
        {{{37, 16.9}}, 0, 40, 20}, // exactly 40 and 20 with the room
        {{{-5, 2.1}, {20, 7.3}}, -10, 40, 20},
        {{{-12, 1}}, -15, 40, 20},
    };
    for (const Case& c : cases) {
        const PsychrometricFrame f = psychrometricFrame(c.states);
        EXPECT_EQ(f.temperatureMin, c.tMin);
        EXPECT_EQ(f.temperatureMax, c.tMax);
        EXPECT_EQ(f.humidityRatioMax, c.xMax);
        EXPECT_EQ(f.temperatureStep, 5);
        EXPECT_EQ(f.humidityRatioStep, 5);
    }
}

TEST(PsychrometricFrame, HumidityCurvesFollowTheRelationsAndEndOnTheFrame) {
    const PsychrometricFrame f = psychrometricFrame({{35, 17.7}});
    ASSERT_EQ(f.humidityCurves.size(), 10u);
    for (std::size_t i = 0; i < f.humidityCurves.size(); ++i) {
        const HumidityCurve& curve = f.humidityCurves[i];
        const double rh = i + 1 < f.humidityCurves.size() ? 10.0 * double(i + 1) : 100.0;
        EXPECT_EQ(curve.relativeHumidity, rh);
        ASSERT_GE(curve.points.size(), 2u);
        EXPECT_EQ(curve.points.front().temperature, f.temperatureMin);
        double previous = -1;
        for (const ChartPoint& p : curve.points) {
            // g/kg at the pressure the calculation forms humidity ratios with.
            EXPECT_NEAR(p.humidityRatio, humidityRatio(p.temperature, rh) * 1000, 1e-9)
                << rh << " % at " << p.temperature;
            EXPECT_LE(p.humidityRatio, f.humidityRatioMax);
            EXPECT_LE(p.temperature, f.temperatureMax);
            EXPECT_GT(p.temperature, previous);
            previous = p.temperature;
        }
        // The curve reaches the right edge or leaves through the top.
        const ChartPoint& last = curve.points.back();
        EXPECT_TRUE(last.temperature == f.temperatureMax ||
                    std::abs(last.humidityRatio - f.humidityRatioMax) < 1e-9)
            << rh << " % ends at " << last.temperature << ", " << last.humidityRatio;
    }
    // Saturation reaches 25 g/kg at 28.611 degC; 10 % stays low across.
    EXPECT_NEAR(f.humidityCurves.back().points.back().temperature, 28.611, 0.001);
    EXPECT_EQ(f.humidityCurves.front().points.back().temperature, 40);
    EXPECT_NEAR(f.humidityCurves.front().points.back().humidityRatio, 4.561, 0.001);
}

TEST(PsychrometricFrame, EnthalpyLinesRunFromSaturationDownToDryAirOrTheEdge) {
    const PsychrometricFrame f = psychrometricFrame({{-5, 2.1}, {30, 7.3}});
    ASSERT_FALSE(f.enthalpyLines.empty());
    // -10 kJ/kg at -10 degC dry air is the first within the frame.
    EXPECT_EQ(f.enthalpyLines.front().enthalpy, -10);
    double previous = -1e9;
    for (const EnthalpyLine& line : f.enthalpyLines) {
        const double h = line.enthalpy;
        EXPECT_EQ(std::fmod(h, 10.0), 0.0);
        EXPECT_GT(h, previous);
        previous = h;
        for (const ChartPoint& end : {line.upper, line.lower}) {
            EXPECT_NEAR(specificEnthalpy(end.temperature, end.humidityRatio / 1000), h, 1e-9);
            EXPECT_GE(end.temperature, f.temperatureMin - 1e-9);
            EXPECT_LE(end.temperature, f.temperatureMax + 1e-9);
            EXPECT_GE(end.humidityRatio, -1e-9);
            EXPECT_LE(end.humidityRatio, f.humidityRatioMax + 1e-9);
        }
        EXPECT_LT(line.upper.temperature, line.lower.temperature);
        // The upper end lies on saturation unless the frame cuts the line first.
        const double saturated = humidityRatio(line.upper.temperature, 100) * 1000;
        const bool onEdge = line.upper.temperature == f.temperatureMin ||
                            std::abs(line.upper.humidityRatio - f.humidityRatioMax) < 1e-9;
        EXPECT_TRUE(onEdge || std::abs(line.upper.humidityRatio - saturated) < 1e-9) << h;
        EXPECT_LE(line.upper.humidityRatio, saturated + 1e-9) << h;
        const bool onDryAir = line.lower.humidityRatio == 0;
        EXPECT_TRUE(onDryAir || line.lower.temperature == f.temperatureMax) << h;
    }
    // 50 kJ/kg: saturated at 17.824 degC, dry at 49 degC beyond the edge.
    bool seen = false;
    for (const EnthalpyLine& line : f.enthalpyLines) {
        if (line.enthalpy == 50) {
            seen = true;
            EXPECT_NEAR(line.upper.temperature, 17.824, 0.001);
            EXPECT_EQ(line.lower.temperature, 40);
            EXPECT_NEAR(line.lower.humidityRatio, (50 - 1.02 * 40) / 2.49, 1e-9);
        }
    }
    EXPECT_TRUE(seen);
}

} // namespace
} // namespace rooftop
