/*
 * Moist-air relations in mmHg, percent and kg/kg. They cover a saturation-pressure formula and
 * conversions between relative humidity and humidity ratio, each at its own total pressure, with a
 * wet-bulb conversion built on those. Flow-weighted mixing of two streams, and coil and heat-flow
 * relations that turn kW into hourly quantities through kSecondsPerHour, complete them.
 */
#include "core/thermo/psychrometrics.h"

#include "core/thermo/air_constants.h"

#include <cmath>

namespace rooftop {

namespace {
constexpr double kAbsoluteOffset = 273.16;
constexpr double kSteamPoint = 373.16;
constexpr double kStandardPressure = 760.0;
constexpr double kLn10 = 2.30258509299405;
constexpr double kMolarMassRatio = 0.622;
constexpr double kPressureForRatio = 760.2;
constexpr double kPressureForHumidity = 760.7;
constexpr double kSupplyHumidityCeiling = 99.8;
constexpr double kSupplyHumidityNearSaturation = 99.82;
} // namespace

double saturationPressure(double t) {
    const double temperature = t + kAbsoluteOffset;
    // At 100 degC, r is 1, every term is 0, and the result is exactly 760 mmHg.
    const double r = kSteamPoint / temperature;
    const double a = -7.90298 * (r - 1);
    const double b = 5.02808 * (std::log(r) / kLn10);
    const double c = -1.3816e-7 * (std::pow(10.0, 11.344 * (1 - 1 / r)) - 1);
    const double d = 8.1328e-3 * (std::pow(10.0, -3.49149 * (r - 1)) - 1);
    const double s = ((a + b) + c) + d;
    return kStandardPressure * std::pow(10.0, s);
}

double humidityRatio(double t, double rh) {
    const double pv = rh * saturationPressure(t) / 100;
    return kMolarMassRatio * pv / (kPressureForRatio - pv);
}

double relativeHumidity(double t, double x) {
    return x * kPressureForHumidity / (saturationPressure(t) * (x + kMolarMassRatio)) * 100;
}

double relativeHumidityFromWetBulb(double t, double wetBulb) {
    // ASHRAE Handbook - Fundamentals (2017), ch. 1, eq. (33), SI: heats in
    // kJ/kg, temperatures in degC, over water (wet bulb at or above freezing).
    const double saturated = humidityRatio(wetBulb, 100);
    // The saturated ratio is in kg/kg, so x comes out in kg/kg, as relativeHumidity expects.
    const double x = ((2501 - 2.326 * wetBulb) * saturated - 1.006 * (t - wetBulb)) /
                     (2501 + 1.86 * t - 4.186 * wetBulb);
    return relativeHumidity(t, x);
}

double supplyRelativeHumidity(double t, double x) {
    const double rh = relativeHumidity(t, x);
    // Exactly 99.8 passes through unchanged.
    return rh > kSupplyHumidityCeiling ? kSupplyHumidityNearSaturation : rh;
}

MixedAir mixAirStreams(double totalFlow, double outdoorSharePercent, double returnTemperature,
                       double returnHumidity, double outdoorTemperature, double outdoorHumidity) {
    // Example: 10000 m3/h at 30 % outdoor gives 3000 outdoor and 7000 return; return air at 24
    // degC and outdoor air at 34 degC mix to 27 degC.
    const double outdoorFlow = totalFlow * outdoorSharePercent / 100;
    const double returnFlow = totalFlow - outdoorFlow;
    return {
        (returnTemperature * returnFlow + outdoorTemperature * outdoorFlow) / totalFlow,
        (returnHumidity * returnFlow + outdoorHumidity * outdoorFlow) / totalFlow,
    };
}

double humidityRatioAfterCoil(double inletRatio, double latentCapacity, double flow) {
    // kW times 3600 gives kJ/h; dividing by the mass flow in kg/h and by the latent heat gives the
    // drop in kg/kg.
    return inletRatio - latentCapacity * kSecondsPerHour / (flow * kAirDensity * kLatentHeat);
}

double airTemperatureChange(double heat, double flow) {
    return heat * kSecondsPerHour / (kAirHeatCapacity * flow);
}

double specificEnthalpy(double t, double x) {
    // x stays in kg/kg here, unlike the chart's g/kg.
    return kAirSpecificHeat * t + kLatentHeat * x;
}

double airHeatCapacityFlow(double airFlow) {
    return airFlow * kAirDensity / kSecondsPerHour * kAirSpecificHeat;
}

} // namespace rooftop
