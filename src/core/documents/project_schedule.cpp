#include "core/documents/project_schedule.h"

#include "core/common/number_text.h"

namespace rooftop {

using C = ScheduleColumn;
// clang-format off
const std::array<ScheduleColumnInfo, kScheduleColumnCount> kScheduleColumns{{
    {C::Tag,               "tag",               "tag",                      false},
    {C::Quantity,          "quantity",          "quantity_short",           true},
    {C::Model,             "model",             "model",                    false},
    {C::Refrigerant,       "refrigerant",       "refrigerant",              false},
    {C::Mode,              "mode",              "mode",                     false},
    {C::Capacity,          "capacity",          "capacity_kw",              true},
    {C::AbsorbedPower,     "absorbedPower",     "absorbed_power_kw_short",  true},
    {C::Cop,               "cop",               "cop",                      true},
    {C::SupplyTemperature, "supplyTemperature", "supply_air_c",             true},
    {C::SoundPressure,     "soundPressure",     "sound_pressure_dba_short", true},
    {C::State,             "state",             "status",                   false},
}};
// clang-format on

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
    at(C::Tag) = unit.tag;
    at(C::Quantity) = std::to_string(unit.quantity);
    at(C::Model) = unit.model;
    at(C::Refrigerant) = unit.refrigerant;
    at(C::Mode) = std::string(scheduleModeText(unit.mode, languageCode));
    if (unit.results.hasResult) {
        const ShownResults& shown = unit.results.shown;
        at(C::Capacity) = shortestText(shown.capacity, separator);
        at(C::AbsorbedPower) = shortestText(shown.absorbedPower, separator);
        at(C::Cop) = shortestText(shown.cop, separator);
        at(C::SupplyTemperature) = shortestText(shown.supplyTemperature, separator);
        at(C::SoundPressure) = shortestText(shown.soundPressure, separator);
    }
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

} // namespace rooftop
