#include "core/documents/project_schedule.h"

#include "core/ratings/unit_ratings.h"
#include "core/strings/number_text.h"

#include <algorithm>

namespace rooftop {

using C = ScheduleColumn;
namespace {

constexpr std::string_view key(Result result) {
    return resultInfo(result).key;
}

constexpr std::string_view key(Condition condition) {
    return conditionInfo(condition).jsonKey;
}

} // namespace

// clang-format off
const std::array<ScheduleColumnInfo, kScheduleColumnCount> kScheduleColumns{{
    {C::Tag,                "tag",                               "tag",                      -1},
    {C::Quantity,           "quantity",                          "quantity_short",           0},
    {C::Model,              "model",                             "model",                    -1},
    {C::Refrigerant,        "refrigerant",                       "refrigerant",              -1},
    {C::Mode,               "mode",                              "mode",                     -1},
    {C::Capacity,           key(Result::Capacity),               "capacity_kw",              1},
    {C::AbsorbedPower,      key(Result::AbsorbedPower),          "absorbed_power_kw_short",  1},
    {C::Cop,                key(Result::Cop),                    "cop",                      1},
    {C::SupplyTemperature,  key(Result::SupplyTemperature),      "supply_air_c",             1},
    {C::SoundPressure,      key(Result::SoundPressure),          "sound_pressure_dba_short", 1},
    {C::State,              "state",                             "status",                   -1},
    {C::AirFlow,            key(Condition::AirFlow),             "air_flow_m3h",             0},
    {C::ReturnTemperature,  key(Condition::ReturnTemperature),   "return_air_c",             1},
    {C::ReturnHumidity,     key(Condition::ReturnHumidity),      "return_rh_pct",            1},
    {C::OutdoorShare,       key(Condition::OutdoorShare),        "outdoor_share_pct",        1},
    {C::OutdoorTemperature, key(Condition::OutdoorTemperature),  "outdoor_air_c",            1},
    {C::OutdoorHumidity,    key(Condition::OutdoorHumidity),     "outdoor_rh_pct",           1},
    {C::SensibleCapacity,   "sensibleCapacity",                  "sensible_capacity_kw",     1},
    {C::SoundDistance,      "soundPressureDistance",             "sound_distance_m",         1},
    {C::MaxAbsorbedPower,   "maxAbsorbedPower",                  "max_absorbed_power_kw",    1},
    {C::Weight,             "weight",                            "weight_kg",                0},
    {C::ListPrice,          "listPrice",                         "list_price_euro",          0},
    {C::Ieer,               "ieer",                              "ieer_w_w",                 2},
}};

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

// The figures a unit's selection gave besides its boxes.
double pointOutput(const UnitResults& results, std::string_view field) {
    for (std::size_t i = 0; i < kPointFieldCount; ++i) {
        if (kPointFields[i].key == field) {
            return results.point.outputs[i];
        }
    }
    return 0;
}

bool isHeating(const ProjectUnit& unit) {
    return classifyMode(unit.mode) == ModeClass::Heating;
}

// The heat a heat pump gives the air is all sensible.
double sensibleCapacity(const ProjectUnit& unit) {
    return isHeating(unit) ? unit.results.shown.capacity
                           : pointOutput(unit.results, "Resa_sensibile");
}

std::string figure(ScheduleColumn column, double value, char separator) {
    return fixedText(value, scheduleColumnInfo(column).decimals, separator);
}

} // namespace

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

ScheduleRow scheduleRow(const ProjectUnit& unit, UnitState state, int languageCode,
                        char separator) {
    ScheduleRow row;
    const auto at = [&](ScheduleColumn column) -> std::string& {
        return row[static_cast<std::size_t>(column)];
    };
    const auto set = [&](ScheduleColumn column, double value) {
        at(column) = figure(column, value, separator);
    };
    at(C::Tag) = unit.tag;
    at(C::Quantity) = std::to_string(unit.quantity);
    at(C::Model) = unit.model;
    at(C::Refrigerant) = unit.refrigerant;
    at(C::Mode) = std::string(scheduleModeText(unit.mode, languageCode));
    const DesignConditions& c = unit.conditions;
    set(C::AirFlow, c.airFlow);
    set(C::ReturnTemperature, c.returnTemperature);
    set(C::ReturnHumidity, c.returnHumidity);
    set(C::OutdoorShare, c.outdoorShare);
    set(C::OutdoorTemperature, c.outdoorTemperature);
    set(C::OutdoorHumidity, c.outdoorHumidity);
    set(C::SoundDistance, c.distance);
    if (unit.results.hasResult) {
        const ShownResults& shown = unit.results.shown;
        set(C::Capacity, shown.capacity);
        set(C::AbsorbedPower, shown.absorbedPower);
        set(C::Cop, shown.cop);
        set(C::SupplyTemperature, shown.supplyTemperature);
        set(C::SoundPressure, shown.soundPressure);
        set(C::SensibleCapacity, sensibleCapacity(unit));
        set(C::MaxAbsorbedPower, pointOutput(unit.results, "Potenza_max"));
        set(C::Weight, pointOutput(unit.results, "Peso"));
        set(C::ListPrice, pointOutput(unit.results, "Prezzo"));
    }
    at(C::Ieer) = scheduleIeerText(scheduleIeer(unit), separator);
    if (!unit.results.hasResult || state == UnitState::NoResult || state == UnitState::Refused) {
        at(C::State) = ownText("no_result", languageCode);
    } else if (state == UnitState::Changed) {
        at(C::State) = ownText("results_changed", languageCode);
    }
    return row;
}

std::vector<ScheduleRow> projectSchedule(const Project& project,
                                         const std::vector<UnitReview>& reviews, int languageCode,
                                         char separator) {
    std::vector<ScheduleRow> rows;
    rows.reserve(project.units.size());
    for (std::size_t i = 0; i < project.units.size(); ++i) {
        const UnitState state = i < reviews.size() ? reviews[i].state : UnitState::Unchanged;
        rows.push_back(scheduleRow(project.units[i], state, languageCode, separator));
    }
    return rows;
}

long long machineCount(const Project& project) {
    long long count = 0;
    for (const ProjectUnit& unit : project.units) {
        count += unit.quantity;
    }
    return count;
}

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

std::string scheduleIeerText(const ScheduleIeer& ieer, char separator) {
    if (!ieer.value) {
        return {};
    }
    return figure(C::Ieer, *ieer.value, separator) +
           (ieer.basis == RatingBasis::Unit ? " U" : " C") + (ieer.withinScope ? "" : "*");
}

ScheduleAccessoryHeat scheduleAccessoryHeat(const ProjectUnit& unit) {
    ScheduleAccessoryHeat heat;
    if (!unit.results.hasResult) {
        return heat;
    }
    // Each accessory belongs to the heating option it was saved with.
    if (unit.heatingOption == "btr" && unit.hotWaterCoil) {
        heat.hotWaterCoil = unit.hotWaterCoil->Resa_batteria_acqua;
    }
    if (unit.heatingOption == "bruc" && unit.burner) {
        heat.burnerMax = unit.burner->P_ter_max;
    }
    return heat;
}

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
        if (isHeating(unit)) {
            totals.heatingMachines += n;
            totals.heatingCapacity += capacity;
            totals.heatingAbsorbedPower += power;
        } else {
            totals.coolingMachines += n;
            totals.coolingCapacity += capacity;
            totals.coolingAbsorbedPower += power;
        }
        totals.maxAbsorbedPower += pointOutput(unit.results, "Potenza_max") * double(n);
        totals.weight += pointOutput(unit.results, "Peso") * double(n);
        totals.listPrice += pointOutput(unit.results, "Prezzo") * double(n);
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

std::vector<ScheduleRow> scheduleTotalsRows(const ScheduleTotals& totals, int languageCode,
                                            char separator) {
    std::vector<ScheduleRow> rows;
    // Each row says what it sums where a unit's row says what the unit is:
    // its mode, or the accessory in place of the model.
    const auto row = [&](long long count, ScheduleColumn what,
                         std::string_view text) -> ScheduleRow& {
        ScheduleRow& added = rows.emplace_back();
        added[static_cast<std::size_t>(C::Tag)] = ownText("schedule_total", languageCode);
        added[static_cast<std::size_t>(C::Quantity)] = std::to_string(count);
        added[static_cast<std::size_t>(what)] = text;
        return added;
    };
    const auto set = [&](ScheduleRow& r, ScheduleColumn column, double value) {
        r[static_cast<std::size_t>(column)] = figure(column, value, separator);
    };
    if (totals.coolingMachines > 0) {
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
    ScheduleRow& all = row(totals.machines, C::Model, {});
    set(all, C::MaxAbsorbedPower, totals.maxAbsorbedPower);
    set(all, C::Weight, totals.weight);
    set(all, C::ListPrice, totals.listPrice);
    return rows;
}

std::vector<std::string> scheduleTotalsLines(const ScheduleTotals& totals, int languageCode,
                                             char separator) {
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

std::string_view scheduleIeerNote(int languageCode) {
    return ownText("ieer_schedule_note", languageCode);
}

} // namespace rooftop
