/*
 * Defines the submittal schedule's columns and builds its rows and totals from a project's units.
 * kScheduleColumns gives each column a key, a heading text and decimal places; figure columns take
 * their key and places from quantityRow. kScheduleReadingOrder lists the same columns in another
 * order. scheduleRow fills text cells directly and figure cells through scheduleFigure, which
 * gives design conditions for any unit but result figures only when the unit has a result.
 * scheduleTotals sums result figures times quantity, and scheduleTotalsRows and
 * scheduleTotalsLines present those sums as table rows or as sentences.
 */
#include "core/documents/project_schedule.h"

#include "core/ratings/unit_ratings.h"
#include "core/strings/number_text.h"

#include <algorithm>

namespace rooftop {

using C = ScheduleColumn;
using Q = Quantity;
namespace {

// A figure's column: its quantity's key and places.
constexpr ScheduleColumnInfo column(C column, Q quantity, OwnTextKey heading) {
    // Key and places both come from the quantity's row, so a figure column prints with its
    // quantity's places.
    return {column, quantityRow(quantity).key, heading, quantityRow(quantity).decimals};
}

// Text columns default to -1 places. Quantity, a count, is given 0.
constexpr ScheduleColumnInfo textColumn(C column, std::string_view key, OwnTextKey heading,
                                        int decimals = -1) {
    return {column, key, heading, decimals};
}

} // namespace

// clang-format off
const std::array<ScheduleColumnInfo, kScheduleColumnCount> kScheduleColumns{{
    textColumn(C::Tag,         "tag",         "tag"),
    textColumn(C::Quantity,    "quantity",    "quantity_short", 0),
    textColumn(C::Model,       "model",       "model"),
    textColumn(C::Refrigerant, "refrigerant", "refrigerant"),
    textColumn(C::Mode,        "mode",        "mode"),
    column(C::Capacity,           Q::Capacity,              "capacity_kw"),
    column(C::AbsorbedPower,      Q::AbsorbedPower,         "absorbed_power_kw_short"),
    column(C::Cop,                Q::Cop,                   "cop"),
    column(C::SupplyTemperature,  Q::SupplyTemperature,     "supply_air_c"),
    column(C::SoundPressure,      Q::SoundPressure,         "sound_pressure_dba_short"),
    textColumn(C::State,       "state",       "status"),
    column(C::AirFlow,            Q::AirFlow,               "air_flow_m3h"),
    column(C::ReturnTemperature,  Q::ReturnTemperature,     "return_air_c"),
    column(C::ReturnHumidity,     Q::ReturnHumidity,        "return_rh_pct"),
    column(C::OutdoorShare,       Q::OutdoorShare,          "outdoor_share_pct"),
    column(C::OutdoorTemperature, Q::OutdoorTemperature,    "outdoor_air_c"),
    column(C::OutdoorHumidity,    Q::OutdoorHumidity,       "outdoor_rh_pct"),
    column(C::SensibleCapacity,   Q::SensibleCapacity,      "sensible_capacity_kw"),
    column(C::SoundDistance,      Q::SoundPressureDistance, "sound_distance_m"),
    column(C::MaxAbsorbedPower,   Q::MaxAbsorbedPower,      "max_absorbed_power_kw"),
    column(C::Weight,             Q::Weight,                "weight_kg"),
    column(C::ListPrice,          Q::ListPrice,             "list_price_euro"),
    column(C::Ieer,               Q::Ieer,                  "ieer_w_w"),
}};

// The same columns grouped differently: identity, design conditions, performance, sound, weight
// and price, with status last.
const std::array<ScheduleColumn, kScheduleColumnCount> kScheduleReadingOrder{{
    C::Tag, C::Quantity, C::Model, C::Refrigerant, C::Mode,
    C::AirFlow, C::ReturnTemperature, C::ReturnHumidity,
    C::OutdoorShare, C::OutdoorTemperature, C::OutdoorHumidity,
    C::Capacity, C::SensibleCapacity, C::AbsorbedPower, C::Cop, C::Ieer, C::MaxAbsorbedPower,
    C::SupplyTemperature, C::SoundPressure, C::SoundDistance,
    C::Weight, C::ListPrice, C::State,
}};
// clang-format on

namespace {

// Any mode not classed as Heating is treated as cooling by scheduleIeer and scheduleTotals.
bool isHeating(const ProjectUnit& unit) {
    return classifyMode(unit.mode) == ModeClass::Heating;
}

// Formats with the column's places and the user's separator.
std::string figure(ScheduleColumn column, double value, char separator) {
    return fixedText(value, scheduleColumnInfo(column).decimals, separator);
}

} // namespace

// Cooling and heating words are translated. Any other word is returned as given, and that view
// then points into the caller's text and lives only as long as it does.
std::string_view scheduleModeText(std::string_view modeWord, int languageCode) {
    switch (classifyMode(modeWord)) {
    case ModeClass::Cooling:
        return ownText("cooling", languageCode);
    case ModeClass::Heating:
        return ownText("heating", languageCode);
    case ModeClass::Neither:
        break;
    }
    return modeWord;
}

// The first switch answers the design-condition columns and Ieer for every unit, with or without a
// result. Result figures come only after the hasResult check, and any other column gives nullopt.
std::optional<double> scheduleFigure(const ProjectUnit& unit, ScheduleColumn column) {
    const DesignConditions& c = unit.conditions;
    switch (column) {
    case C::AirFlow:
        return c.airFlow;
    case C::ReturnTemperature:
        return c.returnTemperature;
    case C::ReturnHumidity:
        return c.returnHumidity;
    case C::OutdoorShare:
        return c.outdoorShare;
    case C::OutdoorTemperature:
        return c.outdoorTemperature;
    case C::OutdoorHumidity:
        return c.outdoorHumidity;
    case C::SoundDistance:
        return c.distance;
    case C::Ieer:
        return scheduleIeer(unit).value;
    default:
        break;
    }
    if (!unit.results.hasResult) {
        return std::nullopt;
    }
    const ShownResults& shown = unit.results.shown;
    // The point's args carry the figures not in shown: maximum absorbed power, weight and list
    // price.
    const HeatPumpBalanceArgs point = pointArgs(unit.results.point);
    switch (column) {
    case C::Capacity:
        return shown.capacity;
    case C::AbsorbedPower:
        return shown.absorbedPower;
    case C::Cop:
        return shown.cop;
    case C::SupplyTemperature:
        return shown.supplyTemperature;
    case C::SoundPressure:
        return shown.soundPressure;
    case C::SensibleCapacity:
        // Sensible capacity is computed from the mode class and the saved point, not read from
        // shown.
        return sensibleCapacity(classifyMode(unit.mode), point);
    case C::MaxAbsorbedPower:
        return point.Potenza_max;
    case C::Weight:
        return point.Peso;
    case C::ListPrice:
        return point.Prezzo;
    default:
        break;
    }
    return std::nullopt;
}

// Rounds at the same places figure() prints with, so a rounded value lines up with its cell text.
double scheduleRounded(ScheduleColumn column, double value) {
    return roundHalfEven(value, scheduleColumnInfo(column).decimals);
}

// A figure cell shows the formatted figure followed by its text, such as an IEER followed by "
// U*". Without a figure, only the text is shown.
std::string scheduleCellText(const ScheduleRow& row, ScheduleColumn column, char separator) {
    const ScheduleCell& cell = scheduleCell(row, column);
    return cell.figure ? figure(column, *cell.figure, separator) + cell.text : cell.text;
}

// Text cells are set by hand. Quantity's figure is set here and skipped in the loop, since
// scheduleFigure has no case for it and would return nullopt.
ScheduleRow scheduleRow(const ProjectUnit& unit, UnitState state, int languageCode) {
    ScheduleRow row;
    const auto at = [&](ScheduleColumn column) -> std::string& {
        return row[static_cast<std::size_t>(column)].text;
    };
    at(C::Tag) = unit.tag;
    row[static_cast<std::size_t>(C::Quantity)].figure = unit.quantity;
    at(C::Model) = unit.model;
    at(C::Refrigerant) = unit.refrigerant;
    at(C::Mode) = std::string(scheduleModeText(unit.mode, languageCode));
    for (const ScheduleColumnInfo& info : kScheduleColumns) {
        if (isFigure(info.column) && info.column != C::Quantity) {
            row[static_cast<std::size_t>(info.column)].figure = scheduleFigure(unit, info.column);
        }
    }
    // The Ieer cell's text holds only its marks, printed after the figure by scheduleCellText.
    at(C::Ieer) = scheduleIeerMarks(scheduleIeer(unit));
    // A unit without a result, or reviewed as NoResult or Refused, shows no_result. Changed shows
    // results_changed. Otherwise the state cell stays empty.
    if (!unit.results.hasResult || state == UnitState::NoResult || state == UnitState::Refused) {
        at(C::State) = ownText("no_result", languageCode);
    } else if (state == UnitState::Changed) {
        at(C::State) = ownText("results_changed", languageCode);
    }
    return row;
}

std::vector<ScheduleRow> projectSchedule(const Project& project,
                                         const std::vector<UnitReview>& reviews, int languageCode) {
    std::vector<ScheduleRow> rows;
    rows.reserve(project.units.size());
    for (std::size_t i = 0; i < project.units.size(); ++i) {
        // Units past the end of reviews count as Unchanged, so a schedule can be built with no
        // reviews at all.
        const UnitState state = i < reviews.size() ? reviews[i].state : UnitState::Unchanged;
        rows.push_back(scheduleRow(project.units[i], state, languageCode));
    }
    return rows;
}

// Sums quantity over every unit, with or without a result.
long long machineCount(const Project& project) {
    long long count = 0;
    for (const ProjectUnit& unit : project.units) {
        count += unit.quantity;
    }
    return count;
}

// basis is always set. value comes only for a non-heating unit whose refrigerant text is
// recognised and whose rating has an AHRI value. withinScope is true when the rating gives no
// scope.
ScheduleIeer scheduleIeer(const ProjectUnit& unit) {
    ScheduleIeer out;
    out.basis = basisOf(unit.ratingPowers);
    const std::optional<Refrigerant> refrigerant = refrigerantFromText(unit.refrigerant);
    if (isHeating(unit) || !refrigerant) {
        return out;
    }
    const std::optional<UnitRatings> ratings =
        rateUnit(unit.model, *refrigerant, unit.ratingPowers);
    if (ratings && ratings->ahri.value) {
        out.value = ratings->ahri.value;
        out.withinScope = ratings->ahri.withinScope.value_or(true);
    }
    return out;
}

// " U" for a unit basis, " C" for any other, plus "*" when out of scope, so a unit-basis IEER out
// of scope reads " U*". No value gives no marks.
std::string scheduleIeerMarks(const ScheduleIeer& ieer) {
    if (!ieer.value) {
        return {};
    }
    return std::string(ieer.basis == RatingBasis::Unit ? " U" : " C") +
           (ieer.withinScope ? "" : "*");
}

// A unit without a result contributes no accessory heat.
ScheduleAccessoryHeat scheduleAccessoryHeat(const ProjectUnit& unit) {
    ScheduleAccessoryHeat heat;
    if (!unit.results.hasResult) {
        return heat;
    }
    // Each accessory belongs to the heating option it was saved with.
    if (isHeatingOption(unit.heatingOption, HeatingOption::HotWaterCoil) && unit.hotWaterCoil) {
        heat.hotWaterCoil = unit.hotWaterCoil->Resa_batteria_acqua;
    }
    if (isHeatingOption(unit.heatingOption, HeatingOption::Burner) && unit.burner) {
        heat.burnerMax = unit.burner->P_ter_max;
    }
    return heat;
}

// machines counts every unit, but every other sum takes only units with a result. Each figure is
// multiplied by quantity, so 3 units at 20.5 kW add 61.5 kW.
ScheduleTotals scheduleTotals(const Project& project) {
    ScheduleTotals totals;
    totals.machines = machineCount(project);
    for (const ProjectUnit& unit : project.units) {
        if (!unit.results.hasResult) {
            continue;
        }
        const long long n = unit.quantity;
        const double capacity = unit.results.shown.capacity * double(n);
        const double power = unit.results.shown.absorbedPower * double(n);
        // Units in any non-heating mode are added to the cooling totals.
        if (isHeating(unit)) {
            totals.heatingMachines += n;
            totals.heatingCapacity += capacity;
            totals.heatingAbsorbedPower += power;
        } else {
            totals.coolingMachines += n;
            totals.coolingCapacity += capacity;
            totals.coolingAbsorbedPower += power;
        }
        const HeatPumpBalanceArgs point = pointArgs(unit.results.point);
        totals.maxAbsorbedPower += point.Potenza_max * double(n);
        totals.weight += point.Peso * double(n);
        totals.listPrice += point.Prezzo * double(n);
        const ScheduleAccessoryHeat accessory = scheduleAccessoryHeat(unit);
        if (accessory.hotWaterCoil) {
            totals.hotWaterCoils += n;
            totals.hotWaterCoilCapacity += *accessory.hotWaterCoil * double(n);
        }
        if (accessory.burnerMax) {
            totals.burners += n;
            totals.burnerMaxCapacity += *accessory.burnerMax * double(n);
        }
    }
    return totals;
}

// Adds one row per mode or accessory group that has machines, then always a last row with maximum
// power, weight and price. Every row's tag reads schedule_total.
std::vector<ScheduleRow> scheduleTotalsRows(const ScheduleTotals& totals, int languageCode) {
    std::vector<ScheduleRow> rows;
    // Each row says what it sums where a unit's row says what the unit is:
    // its mode, or the accessory in place of the model.
    const auto row = [&](long long count, ScheduleColumn what,
                         std::string_view text) -> ScheduleRow& {
        ScheduleRow& added = rows.emplace_back();
        added[static_cast<std::size_t>(C::Tag)].text = ownText("schedule_total", languageCode);
        added[static_cast<std::size_t>(C::Quantity)].figure = static_cast<double>(count);
        // The label goes in the Mode column for mode rows and in the Model column for accessory
        // rows.
        added[static_cast<std::size_t>(what)].text = text;
        return added;
    };
    const auto set = [&](ScheduleRow& r, ScheduleColumn column, double value) {
        r[static_cast<std::size_t>(column)].figure = value;
    };
    if (totals.coolingMachines > 0) {
        // Each reference row returns is used before the next row is added, because emplace_back
        // may move the earlier rows.
        ScheduleRow& r = row(totals.coolingMachines, C::Mode, ownText("cooling", languageCode));
        set(r, C::Capacity, totals.coolingCapacity);
        set(r, C::AbsorbedPower, totals.coolingAbsorbedPower);
    }
    if (totals.heatingMachines > 0) {
        ScheduleRow& r = row(totals.heatingMachines, C::Mode, ownText("heating", languageCode));
        set(r, C::Capacity, totals.heatingCapacity);
        set(r, C::AbsorbedPower, totals.heatingAbsorbedPower);
    }
    if (totals.hotWaterCoils > 0) {
        set(row(totals.hotWaterCoils, C::Model, ownText("schedule_total_coils", languageCode)),
            C::Capacity, totals.hotWaterCoilCapacity);
    }
    if (totals.burners > 0) {
        set(row(totals.burners, C::Model, ownText("schedule_total_burners", languageCode)),
            C::Capacity, totals.burnerMaxCapacity);
    }
    // This row is added even for an empty project, with empty Model text and zero sums.
    ScheduleRow& all = row(totals.machines, C::Model, {});
    set(all, C::MaxAbsorbedPower, totals.maxAbsorbedPower);
    set(all, C::Weight, totals.weight);
    set(all, C::ListPrice, totals.listPrice);
    return rows;
}

// The first line, with machines, maximum power, weight and price, is always present. The cooling,
// heating, coil and burner lines appear only when their count is above 0.
std::vector<std::string> scheduleTotalsLines(const ScheduleTotals& totals, int languageCode,
                                             char separator) {
    // Every kW sum, absorbed powers included, is formatted with the Capacity column's places.
    const auto kw = [&](double value) { return figure(C::Capacity, value, separator); };
    std::vector<std::string> lines{
        ownText("schedule_totals", languageCode,
                {std::to_string(totals.machines), kw(totals.maxAbsorbedPower),
                 figure(C::Weight, totals.weight, separator),
                 figure(C::ListPrice, totals.listPrice, separator)})};
    if (totals.coolingMachines > 0) {
        lines.push_back(ownText("schedule_totals_cooling", languageCode,
                                {std::to_string(totals.coolingMachines), kw(totals.coolingCapacity),
                                 kw(totals.coolingAbsorbedPower)}));
    }
    if (totals.heatingMachines > 0) {
        lines.push_back(ownText("schedule_totals_heating", languageCode,
                                {std::to_string(totals.heatingMachines), kw(totals.heatingCapacity),
                                 kw(totals.heatingAbsorbedPower)}));
    }
    if (totals.hotWaterCoils > 0) {
        lines.push_back(
            ownText("schedule_totals_coils", languageCode,
                    {std::to_string(totals.hotWaterCoils), kw(totals.hotWaterCoilCapacity)}));
    }
    if (totals.burners > 0) {
        lines.push_back(ownText("schedule_totals_burners", languageCode,
                                {std::to_string(totals.burners), kw(totals.burnerMaxCapacity)}));
    }
    return lines;
}

// The fixed note text for the IEER column, in the user's language.
std::string_view scheduleIeerNote(int languageCode) {
    return ownText("ieer_schedule_note", languageCode);
}

} // namespace rooftop
