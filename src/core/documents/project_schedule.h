#pragma once

#include "core/documents/project.h"
#include "core/texts/own_texts.h"

#include <array>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

// The schedule of a project's units: one row a unit with its key figures, as
// the project window, the submittal's cover and the calculator list them.

namespace rooftop {

enum class ScheduleColumn {
    Tag,
    Quantity,
    Model,
    Refrigerant,
    Mode,
    Capacity,
    AbsorbedPower,
    Cop,
    SupplyTemperature,
    SoundPressure,
    State,
};

inline constexpr std::size_t kScheduleColumnCount = 11;

struct ScheduleColumnInfo {
    ScheduleColumn column;
    std::string_view key; // in JSON and CSV
    OwnTextKey heading;
    bool number;                  // set right
    std::optional<Result> result; // the result the column shows
};

extern const std::array<ScheduleColumnInfo, kScheduleColumnCount> kScheduleColumns;

// The texts of one unit's row, in kScheduleColumns order. Figures are the
// boxes' texts with `separator`, empty without a result; the state is empty
// for a unit whose results are as saved.
using ScheduleRow = std::array<std::string, kScheduleColumnCount>;

ScheduleRow scheduleRow(const ProjectUnit& unit, UnitState state, int languageCode, char separator);

// Every unit's row; `reviews` may be shorter than the units (a unit added
// since is as saved).
std::vector<ScheduleRow> projectSchedule(const Project& project,
                                         const std::vector<UnitReview>& reviews, int languageCode,
                                         char separator);

// The mode word in the language of the schedule: its class, not the word the
// unit's screen showed.
std::string_view scheduleModeText(std::string_view modeWord, int languageCode);

// The machines of the project: the sum of the quantities.
long long machineCount(const Project& project);

} // namespace rooftop
