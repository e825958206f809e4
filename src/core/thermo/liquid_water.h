#pragma once

#include <optional>

// Liquid water as a heating circuit carries it, from the IAPWS Industrial
// Formulation 1997 (IAPWS R7-97(2012), "Revised Release on the IAPWS
// Industrial Formulation 1997 for the Thermodynamic Properties of Water and
// Steam"), region 1, at a circuit pressure of 0.3 MPa: the pressure changes
// the density by less than 0.02 % between 0.1 and 0.5 MPa.

namespace rooftop {

struct LiquidWater {
    double density;      // kg/m3
    double specificHeat; // isobaric, kJ/(kg K)
};

// The circuit's absolute pressure, MPa.
inline constexpr double kHeatingCircuitPressure = 0.3;

// Liquid from 0 degC up to just below boiling at the circuit pressure
// (133.5 degC at 0.3 MPa): the temperatures the properties are given for.
inline constexpr double kLowestWaterTemperature = 0;
inline constexpr double kHighestWaterTemperature = 130;

// Water at `temperature` degC and the circuit pressure; nothing outside
// kLowestWaterTemperature..kHighestWaterTemperature.
std::optional<LiquidWater> liquidWater(double temperature);

// The same at any region 1 state: `temperature` in K, `pressure` in MPa. The
// caller keeps to region 1 (273.15 K to 623.15 K, above the saturation
// pressure).
LiquidWater region1Water(double temperature, double pressure);

} // namespace rooftop
