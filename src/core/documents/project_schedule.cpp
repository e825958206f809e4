#include "core/documents/project_schedule.h"

namespace rooftop {

using C = ScheduleColumn;
using T = ProjectText;

namespace {

constexpr std::string_view key(Result result) {
    return resultInfo(result).key;
}

} // namespace

// clang-format off
const std::array<ScheduleColumnInfo, kScheduleColumnCount> kScheduleColumns{{
    {C::Tag,               "tag",                             T::TagColumn,               false, {}},
    {C::Quantity,          "quantity",                        T::QuantityColumn,          true,  {}},
    {C::Model,             "model",                           T::ModelColumn,             false, {}},
    {C::Refrigerant,       "refrigerant",                     T::RefrigerantColumn,       false, {}},
    {C::Mode,              "mode",                            T::ModeColumn,              false, {}},
    {C::Capacity,          key(Result::Capacity),             T::CapacityColumn,          true,  Result::Capacity},
    {C::AbsorbedPower,     key(Result::AbsorbedPower),        T::AbsorbedPowerColumn,     true,  Result::AbsorbedPower},
    {C::Cop,               key(Result::Cop),                  T::CopColumn,               true,  Result::Cop},
    {C::SupplyTemperature, key(Result::SupplyTemperature),    T::SupplyTemperatureColumn, true,  Result::SupplyTemperature},
    {C::SoundPressure,     key(Result::SoundPressure),        T::SoundPressureColumn,     true,  Result::SoundPressure},
    {C::State,             "state",                           T::StateColumn,             false, {}},
}};
// clang-format on

std::string_view scheduleModeText(std::string_view modeWord, int languageCode) {
    switch (classifyMode(modeWord)) {
    case ModeClass::Cooling:
        return projectText(T::CoolingMode, languageCode);
    case ModeClass::Heating:
        return projectText(T::HeatingMode, languageCode);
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
        at(C::State) = projectText(T::StateNoResult, languageCode);
    } else if (state == UnitState::Changed) {
        at(C::State) = projectText(T::StateChanged, languageCode);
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
