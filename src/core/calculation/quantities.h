#pragma once

#include "core/calculation/report_data.h"
#include "core/data/design_conditions.h"
#include "core/data/series.h"
#include "core/texts/language_texts.h"
#include "core/thermo/balance_args.h"

#include <array>
#include <cstddef>
#include <string>
#include <string_view>

// Each quantity a calculation takes or gives, named once: its key in every
// file and output, its caption, its unit and the fields that hold it. The
// screens, rooftop-calc, the project file, the map and the selection look a
// quantity up here rather than naming it themselves.

namespace rooftop {

// One value per quantity of `Quantity`, reached by the quantity.
template <class Quantity, class T, std::size_t N> class QuantityArray {
  public:
    T& operator[](Quantity q) { return values_[static_cast<std::size_t>(q)]; }
    const T& operator[](Quantity q) const { return values_[static_cast<std::size_t>(q)]; }

    // In the quantities' order.
    auto begin() { return values_.begin(); }
    auto end() { return values_.end(); }
    auto begin() const { return values_.begin(); }
    auto end() const { return values_.end(); }

    friend bool operator==(const QuantityArray&, const QuantityArray&) = default;

  private:
    std::array<T, N> values_{};
};

// ---- design conditions ---------------------------------------------------

template <class T> using PerCondition = QuantityArray<Condition, T, kConditionCount>;

// The conditions as typed into boxes; empty where nothing was typed.
using ConditionTexts = PerCondition<std::string>;

struct ConditionInfo {
    Condition condition;
    double DesignConditions::*value;
    std::string_view fileKey;   // in project files
    std::string_view option;    // rooftop-calc's option (after "--") and batch column
    std::string_view jsonKey;   // rooftop-calc's JSON
    std::string_view csvColumn; // in snake_case CSV files (the selection's)
    CaptionRole caption;
    std::string_view unit;
    bool onBristane; // the Bristane has no outdoor share: it mixes in no outdoor air
    double CoolingBalanceArgs::*argument; // what the balance routines read
    float ReportData::*report;            // where the Calculate command keeps it
};

// In the order of the screens' boxes.
// clang-format off
inline constexpr std::array<ConditionInfo, kConditionCount> kConditions{{
    {Condition::ReturnTemperature,  &DesignConditions::returnTemperature,  "T_ricircolo",         "return-temp",   "returnTemperature",  "return_temperature",  CaptionRole::ReturnTemperature,  "°C",   true,  &CoolingBalanceArgs::T_ricircolo,         &ReportData::T_ricircolo},
    {Condition::ReturnHumidity,     &DesignConditions::returnHumidity,     "Umidita_ricircolo",   "return-rh",     "returnHumidity",     "return_humidity",     CaptionRole::ReturnHumidity,     "%",    true,  &CoolingBalanceArgs::Umidita_ricircolo,   &ReportData::Umidita_ricircolo},
    {Condition::AirFlow,            &DesignConditions::airFlow,            "Portata_totale",      "flow",          "airFlow",            "air_flow",            CaptionRole::AirFlow,            "m3/h", true,  &CoolingBalanceArgs::Portata_totale,      &ReportData::Portata_totale},
    {Condition::OutdoorShare,       &DesignConditions::outdoorShare,       "Percentuale_esterna", "outdoor-share", "outdoorShare",       "outdoor_share",       CaptionRole::OutdoorShare,       "%",    false, &CoolingBalanceArgs::Percentuale_esterna, &ReportData::Percentuale_esterna},
    {Condition::OutdoorTemperature, &DesignConditions::outdoorTemperature, "T_aria_esterna",      "outdoor-temp",  "outdoorTemperature", "outdoor_temperature", CaptionRole::OutdoorTemperature, "°C",   true,  &CoolingBalanceArgs::T_aria_esterna,      &ReportData::T_esterna},
    {Condition::OutdoorHumidity,    &DesignConditions::outdoorHumidity,    "Umidita_esterna",     "outdoor-rh",    "outdoorHumidity",    "outdoor_humidity",    CaptionRole::OutdoorHumidity,    "%",    true,  &CoolingBalanceArgs::Umidita_esterna,     &ReportData::Umidita_esterna},
    {Condition::Distance,           &DesignConditions::distance,           "distanza",            "distance",      "distance",           "distance",            CaptionRole::Distance,           "m",    true,  &CoolingBalanceArgs::distanza,            &ReportData::distanza},
}};
// clang-format on

constexpr const ConditionInfo& conditionInfo(Condition condition) {
    return kConditions[static_cast<std::size_t>(condition)];
}

constexpr double& conditionValue(DesignConditions& conditions, Condition condition) {
    return conditions.*conditionInfo(condition).value;
}

constexpr double conditionValue(const DesignConditions& conditions, Condition condition) {
    return conditions.*conditionInfo(condition).value;
}

// Whether the series' screen has the condition's box: the Bristane has no
// outdoor share.
bool hasCondition(Series series, Condition condition);

// The balance routines' inputs from the conditions and the model text, which
// `args` then refers to.
void fillBalanceInputs(const DesignConditions& conditions, std::string_view model,
                       CoolingBalanceArgs& args);

// ---- results -------------------------------------------------------------

enum class Result {
    Capacity,          // kW: cooling, or heating with the compressors' power
    AbsorbedPower,     // kW, the compressors'
    Cop,               // the capacity over the absorbed power
    SupplyTemperature, // degC
    SupplyHumidity,    // %
    OutdoorLimit,      // degC: the highest outdoor temperature in cooling, the lowest in heating
    SoundPower,        // dB(A)
    SoundPressure,     // dB(A) at the distance
};

inline constexpr std::size_t kResultCount = 8;

template <class T> using PerResult = QuantityArray<Result, T, kResultCount>;

// The results as numbers: the values the screen shows, rounded as it rounds
// them.
struct ShownResults {
    double capacity = 0;
    double absorbedPower = 0;
    double cop = 0;
    double supplyTemperature = 0;
    double supplyHumidity = 0;
    double outdoorLimit = 0; // a whole number
    double soundPower = 0;
    double soundPressure = 0;

    friend bool operator==(const ShownResults&, const ShownResults&) = default;
};

// How the screen rounds a result before it writes the shortest text of it.
enum class Rounding {
    OneDecimal, // halves to the even neighbour
    None,       // as computed (the outdoor limit is whole already)
};

struct ResultInfo {
    Result result;
    double ShownResults::*value;
    std::string_view key;       // in rooftop-calc's outputs and project files
    std::string_view csvColumn; // in snake_case CSV files (the selection's)
    CaptionRole caption;
    std::string_view unit;
    Rounding rounding;
    int places; // written with this many decimals, trailing zeros kept
};

// In the order of the screens' result column.
// clang-format off
inline constexpr std::array<ResultInfo, kResultCount> kResults{{
    {Result::Capacity,          &ShownResults::capacity,          "capacity",          "capacity",           CaptionRole::Capacity,          "kW",    Rounding::OneDecimal, 1},
    {Result::AbsorbedPower,     &ShownResults::absorbedPower,     "absorbedPower",     "absorbed_power",     CaptionRole::AbsorbedPower,     "kW",    Rounding::OneDecimal, 1},
    {Result::Cop,               &ShownResults::cop,               "cop",               "cop",                CaptionRole::Cop,               "",      Rounding::OneDecimal, 1},
    {Result::SupplyTemperature, &ShownResults::supplyTemperature, "supplyTemperature", "supply_temperature", CaptionRole::SupplyTemperature, "°C",    Rounding::OneDecimal, 1},
    {Result::SupplyHumidity,    &ShownResults::supplyHumidity,    "supplyHumidity",    "supply_humidity",    CaptionRole::SupplyHumidity,    "%",     Rounding::OneDecimal, 1},
    {Result::OutdoorLimit,      &ShownResults::outdoorLimit,      "outdoorLimit",      "outdoor_limit",      CaptionRole::OutdoorLimit,      "°C",    Rounding::None,       0},
    // The catalogue's sound powers have one decimal each.
    {Result::SoundPower,        &ShownResults::soundPower,        "soundPower",        "sound_power",        CaptionRole::SoundPower,        "dB(A)", Rounding::None,       1},
    {Result::SoundPressure,     &ShownResults::soundPressure,     "soundPressure",     "sound_pressure",     CaptionRole::SoundPressure,     "dB(A)", Rounding::OneDecimal, 1},
}};
// clang-format on

constexpr const ResultInfo& resultInfo(Result result) {
    return kResults[static_cast<std::size_t>(result)];
}

constexpr double& resultValue(ShownResults& shown, Result result) {
    return shown.*resultInfo(result).value;
}

constexpr double resultValue(const ShownResults& shown, Result result) {
    return shown.*resultInfo(result).value;
}

// A computed value as the screen shows it, rounded as the result's row says.
double shownValue(Result result, double computed);

// The text of a result as the screen writes it: its places, trailing zeros
// kept ("92.0" beside "91.1"). The one place results become text: the
// screens, rooftop-calc, the map, the selection and the project schedule all
// write them through here.
std::string shownText(const ShownResults& shown, Result result, char separator);

// The same, for columns of results.
std::string alignedShownText(const ShownResults& shown, Result result, char separator);

// Every result's text, as shownText writes it.
PerResult<std::string> shownTexts(const ShownResults& shown, char separator);

} // namespace rooftop
