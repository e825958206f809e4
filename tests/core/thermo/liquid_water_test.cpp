#include "core/thermo/liquid_water.h"

#include <gtest/gtest.h>

namespace rooftop {
namespace {

TEST(LiquidWater, Region1MatchesTheVerificationValuesOfTheRelease) {
    // IAPWS R7-97(2012), table 5: v in m3/kg, cp in kJ/(kg K), nine digits.
    struct Case {
        double temperature; // K
        double pressure;    // MPa
        double specificVolume;
        double specificHeat;
    };
    // clang-format off
    const Case cases[] = {
        {300, 3,  0.100215168e-2, 0.417301218e1},
        {300, 80, 0.971180894e-3, 0.401008987e1},
        {500, 3,  0.120241800e-2, 0.465580682e1},
    };
    // clang-format on
    for (const Case& c : cases) {
        const LiquidWater w = region1Water(c.temperature, c.pressure);
        EXPECT_NEAR(1 / w.density, c.specificVolume, c.specificVolume * 5e-9) << c.temperature;
        EXPECT_NEAR(w.specificHeat, c.specificHeat, c.specificHeat * 5e-9) << c.temperature;
    }
}

TEST(LiquidWater, HeatingCircuitWaterOnlyWhereItIsLiquid) {
    // Against the tabled values at 0.1 MPa (CRC Handbook, "Properties of water
    // in the range 0-100 degC"): the circuit's 0.3 MPa and the industrial
    // formulation keep within 0.1 %.
    struct Case {
        double temperature;
        double density;
        double specificHeat;
    };
    const Case cases[] = {{10, 999.70, 4.1955}, {60, 983.20, 4.1851}, {90, 965.31, 4.2053}};
    for (const Case& c : cases) {
        const std::optional<LiquidWater> w = liquidWater(c.temperature);
        ASSERT_TRUE(w.has_value()) << c.temperature;
        EXPECT_NEAR(w->density, c.density, c.density * 1e-3) << c.temperature;
        EXPECT_NEAR(w->specificHeat, c.specificHeat, c.specificHeat * 1e-3) << c.temperature;
    }
    for (const double t : {-0.5, 130.5, 200.0}) {
        EXPECT_FALSE(liquidWater(t).has_value()) << t;
    }
    EXPECT_TRUE(liquidWater(kLowestWaterTemperature).has_value());
    EXPECT_TRUE(liquidWater(kHighestWaterTemperature).has_value());
}

} // namespace
} // namespace rooftop
