#include "core/documents/project_schedule.h"

namespace rooftop {

using C = ScheduleColumn;
namespace {

constexpr std::string_view key(Result result) {
    return resultInfo(result).key;
}

} // namespace

// clang-format off
const std::array<ScheduleColumnInfo, kScheduleColumnCount> kScheduleColumns{{
    {C::Tag,               "tag",                          "tag",                      false, {}},
    {C::Quantity,          "quantity",                     "quantity_short",           true,  {}},
    {C::Model,             "model",                        "model",                    false, {}},
    {C::Refrigerant,       "refrigerant",                  "refrigerant",              false, {}},
    {C::Mode,              "mode",                         "mode",                     false, {}},
    {C::Capacity,          key(Result::Capacity),          "capacity_kw",              true,  Result::Capacity},
    {C::AbsorbedPower,     key(Result::AbsorbedPower),     "absorbed_power_kw_short",  true,  Result::AbsorbedPower},
    {C::Cop,               key(Result::Cop),               "cop",                      true,  Result::Cop},
    {C::SupplyTemperature, key(Result::SupplyTemperature), "supply_air_c",             true,  Result::SupplyTemperature},
    {C::SoundPressure,     key(Result::SoundPressure),     "sound_pressure_dba_short", true,  Result::SoundPressure},
    {C::State,             "state",                        "status",                   false, {}},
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
        for (const ScheduleColumnInfo& info : kScheduleColumns) {
            if (info.result) {
                at(info.column) = shownText(unit.results.shown, *info.result, separator);
            }
        }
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
