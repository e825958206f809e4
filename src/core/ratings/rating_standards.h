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
// CD = 1.13 - 0.13 LF, LF the load over that step's net capacity. Only the
// compressors and the condenser fans cycle; the indoor fan and the controls
// run on: EER = LF Qnet / (LF CD (Pcomp + Pcond) + Pindoor + Pcontrols).
inline constexpr double kDegradationIntercept = 1.13;
inline constexpr double kDegradationSlope = -0.13;

// The equipment the standard rates: 65,000 Btu/h up to, not including,
// 760,000 Btu/h of standard rating cooling capacity (section 2, Scope; the same
// bounds as the commercial package air conditioners that 10 CFR 431.96, table 1,
// sends to AHRI 340/360).
inline constexpr double kScopeFromBtuPerHour = 65000;
inline constexpr double kScopeBelowBtuPerHour = 760000;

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

// The reference cooling season: bin temperature Tj (degC) and its hours, 2602 h
// in all. EN 14825, the table of bins of the reference cooling season (table 36
// in the 2012 edition), the same hours as Regulation (EU) No 206/2012, annex VII.
// Transcribed from public copies, which agree with each other; the standard's
// own text was not at hand to check them against.
struct CoolingBin {
    double temperature; // degC
    double hours;
};

// clang-format off
inline constexpr std::array<CoolingBin, 24> kCoolingSeason{{
    {17, 205}, {18, 227}, {19, 225}, {20, 225}, {21, 216}, {22, 215},
    {23, 218}, {24, 197}, {25, 178}, {26, 158}, {27, 137}, {28, 109},
    {29, 88},  {30, 63},  {31, 39},  {32, 31},  {33, 24},  {34, 17},
    {35, 13},  {36, 9},   {37, 4},   {38, 3},   {39, 1},   {40, 0},
}};
// clang-format on

} // namespace en14825

// 1 W = 3.412 142 Btu/h: the International Table Btu, 1 Btu = 1055.055 852 62 J
// (NIST Special Publication 811, 2008, appendix B.8).
inline constexpr double kJoulesPerBtu = 1055.05585262;
inline constexpr double kBtuPerWattHour = 3600.0 / kJoulesPerBtu;
inline constexpr double kBtuPerHourPerKilowatt = 1000 * kBtuPerWattHour;

} // namespace rooftop::standards
