#pragma once

#include "core/documents/project.h"
#include "core/texts/own_texts.h"

#include <array>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

// The schedule of a project's units: one row a unit with its key figures, as
// the project window, the submittal's cover and the calculator list them,
// and the project's totals below them.

namespace rooftop {

// In the order of the keys in CSV files: the columns files have always had
// first, later ones after them.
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
    AirFlow,
    ReturnTemperature,
    ReturnHumidity,
    OutdoorShare,
    OutdoorTemperature,
    OutdoorHumidity,
    SensibleCapacity,
    SoundDistance, // where the sound pressure is taken
    MaxAbsorbedPower,
    Weight,
    ListPrice,
    Ieer, // the model's, the program's own calculation
};

inline constexpr std::size_t kScheduleColumnCount = 23;

struct ScheduleColumnInfo {
    ScheduleColumn column;
    std::string_view key; // in CSV
    OwnTextKey heading;   // with the unit
    int decimals;         // the fixed decimals of a figure; -1 for a text, set left
};

// In ScheduleColumn order.
extern const std::array<ScheduleColumnInfo, kScheduleColumnCount> kScheduleColumns;

constexpr const ScheduleColumnInfo& scheduleColumnInfo(ScheduleColumn column) {
    return kScheduleColumns[static_cast<std::size_t>(column)];
}

constexpr bool isFigure(ScheduleColumn column) {
    return scheduleColumnInfo(column).decimals >= 0;
}

// The order people read the columns in: the unit, its conditions, its
// figures, its state.
extern const std::array<ScheduleColumn, kScheduleColumnCount> kScheduleReadingOrder;

// The texts of one unit's row, in kScheduleColumns order. Figures have their
// column's decimals and `separator`, empty without a result; the state is
// empty for a unit whose results are as saved.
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

// The project's sums, each unit counted as many times as its quantity; the
// figures of the units with a result.
struct ScheduleTotals {
    long long machines = 0;      // every unit's
    double coolingCapacity = 0;  // kW
    double heatingCapacity = 0;  // kW
    double absorbedPower = 0;    // kW, the compressors'
    double maxAbsorbedPower = 0; // kW
    double weight = 0;           // kg
    double listPrice = 0;        // euro

    friend bool operator==(const ScheduleTotals&, const ScheduleTotals&) = default;
};

ScheduleTotals scheduleTotals(const Project& project);

// The totals as a row below the units: the quantity, absorbed powers, weight
// and price under their columns; the capacities, which add cooling and
// heating apart, in the sentence of scheduleTotalsText.
ScheduleRow scheduleTotalsRow(const ScheduleTotals& totals, int languageCode, char separator);

// "Totals (times quantity): 5 machines; cooling capacity 162.4 kW; ..."
std::string scheduleTotalsText(const ScheduleTotals& totals, int languageCode, char separator);

// What the IEER column is: the program's calculation, not a certified figure.
std::string_view scheduleIeerNote(int languageCode);

} // namespace rooftop
