#pragma once

// Moist-air relations. Units: temperature degC, pressure mmHg, relative humidity
// in percent (0..100), humidity ratio kg/kg dry air, air flow m3/h, heat kW.
// The callers keep the arguments in range: no checks here.

namespace rooftop {

// Goff-Gratch over water with the steam point at 373.16 K. mmHg.
double saturationPressure(double t);

// Formed with a total pressure of 760.2 mmHg.
double humidityRatio(double t, double rh);

// Formed with a total pressure of 760.7 mmHg, so a round trip through
// humidityRatio does not return its input. May exceed 100.
double relativeHumidity(double t, double x);

// Relative humidity, %, of air at dry bulb `t` with the thermodynamic wet bulb
// `wetBulb` (at or above 0 degC). The program's own relations carry no wet
// bulb: the saturation ratio at the wet bulb is humidityRatio (wetBulb, 100),
// the air's ratio follows from it by ASHRAE Handbook - Fundamentals (2017),
// chapter 1, eq. (33), and turns back into a humidity with relativeHumidity.
double relativeHumidityFromWetBulb(double t, double wetBulb);

// relativeHumidity, but anything above 99.8 reads as 99.82.
double supplyRelativeHumidity(double t, double x);

struct MixedAir {
    double temperature;      // degC
    double relativeHumidity; // %, averaged by flow as the relative humidity itself
};

MixedAir mixAirStreams(double totalFlow, double outdoorSharePercent, double returnTemperature,
                       double returnHumidity, double outdoorTemperature, double outdoorHumidity);

double humidityRatioAfterCoil(double inletRatio, double latentCapacity, double flow);

// Temperature change (K) of a stream of `flow` m3/h taking or giving `heat` kW.
double airTemperatureChange(double heat, double flow);

// Specific enthalpy of moist air, kJ/kg dry air, taken with the heats the coil
// relations use (1.02 kJ/(kg K) for the air, 2490 kJ/kg for the water), so the
// enthalpy drop across the coil times the air's mass flow is the coil's
// capacity. x in kg/kg.
double specificEnthalpy(double t, double x);

// kW/K carried by `airFlow` m3/h of air: flow x 1.2 / 3600 x 1.02, in this order.
double airHeatCapacityFlow(double airFlow);

} // namespace rooftop
