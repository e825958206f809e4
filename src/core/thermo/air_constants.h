#pragma once

// The properties of air every calculation takes, written as the formulas
// write them.

namespace rooftop {

inline constexpr double kAirDensity = 1.2;       // kg/m3
inline constexpr double kAirSpecificHeat = 1.02; // kJ/(kg K)
// kAirDensity x kAirSpecificHeat, written as one number where the formulas do.
inline constexpr double kAirHeatCapacity = 1.224; // kJ/(m3 K)
inline constexpr double kLatentHeat = 2490.0;     // kJ/kg of water
inline constexpr double kSecondsPerHour = 3600.0;

} // namespace rooftop
