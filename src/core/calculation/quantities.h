#pragma once

#include "core/calculation/quantity_rows.h"
#include "core/calculation/report_data.h"
#include "core/data/design_conditions.h"
#include "core/data/series.h"
#include "core/texts/language_texts.h"
#include "core/thermo/balance_args.h"

#include <array>
#include <cstddef>
#include <string>
#include <string_view>

// Each quantity a calculation takes or gives: its row of the vocabulary
// (quantity_rows.h), its caption and the fields that hold it. The screens,
// rooftop-calc, the project file, the map and the selection look a quantity up
// here rather than naming it themselves.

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
    std::string_view fileKey; // in project files, as they have always kept it
    CaptionRole caption;
    bool onBristane; // the Bristane has no outdoor share: it mixes in no outdoor air
    double CoolingBalanceArgs::*argument; // what the balance routines read
    float ReportData::*report;            // where the Calculate command keeps it
};

// In the order of the screens' boxes.
// clang-format off
inline constexpr std::array<ConditionInfo, kConditionCount> kConditions{{
    {Condition::ReturnTemperature,  &DesignConditions::returnTemperature,  "T_ricircolo",         CaptionRole::ReturnTemperature,  true,  &CoolingBalanceArgs::T_ricircolo,         &ReportData::T_ricircolo},
    {Condition::ReturnHumidity,     &DesignConditions::returnHumidity,     "Umidita_ricircolo",   CaptionRole::ReturnHumidity,     true,  &CoolingBalanceArgs::Umidita_ricircolo,   &ReportData::Umidita_ricircolo},
    {Condition::AirFlow,            &DesignConditions::airFlow,            "Portata_totale",      CaptionRole::AirFlow,            true,  &CoolingBalanceArgs::Portata_totale,      &ReportData::Portata_totale},
    {Condition::OutdoorShare,       &DesignConditions::outdoorShare,       "Percentuale_esterna", CaptionRole::OutdoorShare,       false, &CoolingBalanceArgs::Percentuale_esterna, &ReportData::Percentuale_esterna},
    {Condition::OutdoorTemperature, &DesignConditions::outdoorTemperature, "T_aria_esterna",      CaptionRole::OutdoorTemperature, true,  &CoolingBalanceArgs::T_aria_esterna,      &ReportData::T_esterna},
    {Condition::OutdoorHumidity,    &DesignConditions::outdoorHumidity,    "Umidita_esterna",     CaptionRole::OutdoorHumidity,    true,  &CoolingBalanceArgs::Umidita_esterna,     &ReportData::Umidita_esterna},
    {Condition::Distance,           &DesignConditions::distance,           "distanza",            CaptionRole::Distance,           true,  &CoolingBalanceArgs::distanza,            &ReportData::distanza},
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
    CaptionRole caption;
    Rounding rounding;
};

// In the order of the screens' result column. Each is written with its row's
// places, trailing zeros kept.
// clang-format off
inline constexpr std::array<ResultInfo, kResultCount> kResults{{
    {Result::Capacity,          &ShownResults::capacity,          CaptionRole::Capacity,          Rounding::OneDecimal},
    {Result::AbsorbedPower,     &ShownResults::absorbedPower,     CaptionRole::AbsorbedPower,     Rounding::OneDecimal},
    {Result::Cop,               &ShownResults::cop,               CaptionRole::Cop,               Rounding::OneDecimal},
    {Result::SupplyTemperature, &ShownResults::supplyTemperature, CaptionRole::SupplyTemperature, Rounding::OneDecimal},
    {Result::SupplyHumidity,    &ShownResults::supplyHumidity,    CaptionRole::SupplyHumidity,    Rounding::OneDecimal},
    {Result::OutdoorLimit,      &ShownResults::outdoorLimit,      CaptionRole::OutdoorLimit,      Rounding::None},
    // The catalogue's sound powers have one decimal each.
    {Result::SoundPower,        &ShownResults::soundPower,        CaptionRole::SoundPower,        Rounding::None},
    {Result::SoundPressure,     &ShownResults::soundPressure,     CaptionRole::SoundPressure,     Rounding::OneDecimal},
}};
// clang-format on

// The results follow the conditions among the quantities, in their own order.
constexpr Quantity quantityOf(Result result) {
    return static_cast<Quantity>(kConditionCount + static_cast<std::size_t>(result));
}

constexpr const QuantityRow& quantityRow(Result result) {
    return quantityRow(quantityOf(result));
}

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
