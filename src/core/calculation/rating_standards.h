#pragma once

// The rating conditions and formulas of the two part-load standards, each
// number with where it is written (the edition named).

#include <array>
#include <string_view>

namespace rooftop::standards {

// A part-load point: its letter, the outdoor dry bulb and the load as a share
// of the full-load capacity at point A.
struct PartLoadPoint {
    std::string_view name;
    double outdoorTemperature; // degC
    double loadFraction;
};

// Indoor air and the unit's setting during a rating.
struct IndoorAir {
    double dryBulb; // degC
    double wetBulb; // degC
};

// AHRI Standard 340/360 (I-P), 2019 edition, section 6.2 "Integrated Energy
// Efficiency Ratio (IEER)". The outdoor temperatures are the standard's
// 95.0, 81.5, 68.0 and 65.0 degF written in degC as the program takes them.
namespace ahri340 {

// Standard rating conditions, cooling, indoor entering air 80.0 degF dry bulb
// and 67.0 degF wet bulb (section 6.1, table of standard rating conditions).
inline constexpr IndoorAir kIndoor{26.7, 19.4};

// Section 6.2: the four rating points and their loads.
inline constexpr std::array<PartLoadPoint, 4> kPoints{{
    {"A", 35.0, 1.00},
    {"B", 27.5, 0.75},
    {"C", 20.0, 0.50},
    {"D", 18.3, 0.25},
}};

// Section 6.2, the IEER equation: IEER = 0.020 A + 0.617 B + 0.238 C + 0.125 D.
inline constexpr std::array<double, 4> kWeights{0.020, 0.617, 0.238, 0.125};

// Section 6.2, a unit that cannot unload to the load cycles its lowest step:
// EER / CD with CD = 1.13 - 0.13 LF, LF the load over that step's capacity.
inline constexpr double kDegradationIntercept = 1.13;
inline constexpr double kDegradationSlope = -0.13;

} // namespace ahri340

// EN 14825:2018, air-to-air units in cooling (the reference SEER conditions).
namespace en14825 {

// Indoor air 27 degC dry bulb, 19 degC wet bulb: the table of part-load
// conditions for air-to-air units, cooling.
inline constexpr IndoorAir kIndoor{27.0, 19.0};

// The part-load ratio at an outdoor temperature Tj, (Tj - 16) / (Tdesignc - 16)
// with Tdesignc = 35 degC: the same table and its formula.
inline constexpr double kNoLoadTemperature = 16.0;
inline constexpr double kDesignTemperature = 35.0;

constexpr double partLoad(double outdoorTemperature) {
    return (outdoorTemperature - kNoLoadTemperature) / (kDesignTemperature - kNoLoadTemperature);
}

inline constexpr std::array<PartLoadPoint, 4> kPoints{{
    {"A", 35.0, partLoad(35.0)},
    {"B", 30.0, partLoad(30.0)},
    {"C", 25.0, partLoad(25.0)},
    {"D", 20.0, partLoad(20.0)},
}};

// Cycling below the lowest step: EER x (1 - Cdc (1 - CR)), CR the load over the
// step's capacity; without a measured value the default Cdc of air-to-air
// units is 0.25 (the clause on the calculation of EERbin at part load).
inline constexpr double kDefaultCdc = 0.25;

} // namespace en14825

// 1 W = 3.412 142 Btu/h: the International Table Btu, 1 Btu = 1055.055 852 62 J
// (NIST Special Publication 811, 2008, appendix B.8).
inline constexpr double kJoulesPerBtu = 1055.05585262;
inline constexpr double kBtuPerWattHour = 3600.0 / kJoulesPerBtu;

} // namespace rooftop::standards
