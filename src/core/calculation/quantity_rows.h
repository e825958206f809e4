#pragma once

#include "core/data/design_conditions.h"

#include <array>
#include <cstddef>
#include <string>
#include <string_view>

// Every quantity a document or output shows, written once: its stable key in
// every JSON and CSV output of rooftop-calc, its option where rooftop-calc
// takes it, what it is, its unit and its places. A unit conversion hangs off
// the row; nothing else spells these.

namespace rooftop {

enum class Quantity {
    // The conditions, in the order of Condition.
    ReturnTemperature,
    ReturnHumidity,
    AirFlow,
    OutdoorShare,
    OutdoorTemperature,
    OutdoorHumidity,
    SoundPressureDistance,
    // The results, in the order of Result.
    Capacity,
    AbsorbedPower,
    Cop,
    SupplyTemperature,
    SupplyHumidity,
    OutdoorLimit,
    SoundPower,
    SoundPressure,
    // A unit's further figures.
    SensibleCapacity,
    MaxAbsorbedPower,
    Weight,
    ListPrice,
    Ieer,
};

inline constexpr std::size_t kQuantityCount = 20;

struct QuantityRow {
    Quantity quantity;
    std::string_view key;    // in every JSON and CSV output; lowerCamelCase
    std::string_view option; // rooftop-calc's option (after "--") and batch column; empty: none
    std::string_view placeholder; // the option's value in its help
    std::string_view help;        // what it is, without the unit
    std::string_view helpNote;    // what the option adds after the unit; may be empty
    std::string_view unit;        // SI, as the screens write it; empty for a ratio of powers
    int decimals;                 // the fixed places the schedule and the tables write
};

// clang-format off
inline constexpr std::array<QuantityRow, kQuantityCount> kQuantities{{
    {Quantity::ReturnTemperature,     "returnTemperature",     "return-temp",   "T",  "return-air temperature",                  "",                                   "°C",    1},
    {Quantity::ReturnHumidity,        "returnHumidity",        "return-rh",     "RH", "return-air relative humidity",            "",                                   "%",     1},
    {Quantity::AirFlow,               "airFlow",               "flow",          "V",  "total air flow",                          "default: the model's nominal flow",  "m3/h",  0},
    {Quantity::OutdoorShare,          "outdoorShare",          "outdoor-share", "S",  "share of outdoor air",                    "the Bristane takes 0 only",          "%",     1},
    {Quantity::OutdoorTemperature,    "outdoorTemperature",    "outdoor-temp",  "T",  "outdoor-air temperature",                 "",                                   "°C",    1},
    {Quantity::OutdoorHumidity,       "outdoorHumidity",       "outdoor-rh",    "RH", "outdoor-air relative humidity",           "",                                   "%",     1},
    {Quantity::SoundPressureDistance, "soundPressureDistance", "distance",      "D",  "listening distance of the sound pressure", "",                                  "m",     1},
    {Quantity::Capacity,              "capacity",              "", "", "cooling capacity, or heating capacity with the compressors' power", "", "kW",    1},
    {Quantity::AbsorbedPower,         "absorbedPower",         "", "", "the compressors' absorbed power",                           "", "kW",    1},
    {Quantity::Cop,                   "cop",                   "", "", "the capacity over the absorbed power",                      "", "",      1},
    {Quantity::SupplyTemperature,     "supplyTemperature",     "", "", "supply-air temperature",                                    "", "°C",    1},
    {Quantity::SupplyHumidity,        "supplyHumidity",        "", "", "supply-air relative humidity",                              "", "%",     1},
    {Quantity::OutdoorLimit,          "outdoorLimit",          "", "", "highest outdoor temperature in cooling, lowest in heating", "", "°C",    0},
    {Quantity::SoundPower,            "soundPower",            "", "", "sound power",                                               "", "dB(A)", 1},
    {Quantity::SoundPressure,         "soundPressure",         "", "", "sound pressure at the listening distance",                  "", "dB(A)", 1},
    {Quantity::SensibleCapacity,      "sensibleCapacity",      "", "", "sensible capacity: all of the capacity in heating",          "", "kW",    1},
    {Quantity::MaxAbsorbedPower,      "maxAbsorbedPower",      "", "", "the unit's maximum absorbed power",                         "", "kW",    1},
    {Quantity::Weight,                "weight",                "", "", "the unit's weight",                                         "", "kg",    0},
    {Quantity::ListPrice,             "listPrice",             "", "", "the unit's list price",                                     "", "euro",  0},
    {Quantity::Ieer,                  "ieer",                  "", "", "IEER on the unit's basis, the program's own calculation",    "", "W/W",   2},
}};
// clang-format on

constexpr const QuantityRow& quantityRow(Quantity quantity) {
    return kQuantities[static_cast<std::size_t>(quantity)];
}

// The conditions come first, in their own order.
constexpr Quantity quantityOf(Condition condition) {
    return static_cast<Quantity>(static_cast<std::size_t>(condition));
}

constexpr const QuantityRow& quantityRow(Condition condition) {
    return quantityRow(quantityOf(condition));
}

// "return-air temperature, °C", with the note after the unit where there is
// one: the option's help.
std::string optionHelp(const QuantityRow& row);

// The quantity whose key or option `name` is, exactly; none for any other.
const QuantityRow* quantityByKey(std::string_view key);
const QuantityRow* quantityByOption(std::string_view option);

} // namespace rooftop
