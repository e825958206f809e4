#pragma once

#include "core/documents/project.h"
#include "core/ratings/rating_basis.h"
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
    Ieer, // the model's on the unit's basis, the program's own calculation; none in heating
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

// One cell of a row: the number of a figure column, unrounded (none where
// the unit has none: a result's column without a result), and the words of a
// text column or the marks that follow a figure (the IEER's).
struct ScheduleCell {
    std::optional<double> figure;
    std::string text;

    friend bool operator==(const ScheduleCell&, const ScheduleCell&) = default;
};

// One unit's row, in kScheduleColumns order; the state is empty for a unit
// whose results are as saved.
using ScheduleRow = std::array<ScheduleCell, kScheduleColumnCount>;

constexpr const ScheduleCell& scheduleCell(const ScheduleRow& row, ScheduleColumn column) {
    return row[static_cast<std::size_t>(column)];
}

// A cell as the table, the page and the CSV write it: the figure with its
// column's decimals and `separator`, then the text.
std::string scheduleCellText(const ScheduleRow& row, ScheduleColumn column, char separator);

ScheduleRow scheduleRow(const ProjectUnit& unit, UnitState state, int languageCode);

// The number a unit has in a figure column (the quantity excepted), unrounded;
// none where it has none: a result's column without a result, the IEER of a
// heating unit.
std::optional<double> scheduleFigure(const ProjectUnit& unit, ScheduleColumn column);

// A figure rounded as its column writes it.
double scheduleRounded(ScheduleColumn column, double value);

// Every unit's row; `reviews` may be shorter than the units (a unit added
// since is as saved).
std::vector<ScheduleRow> projectSchedule(const Project& project,
                                         const std::vector<UnitReview>& reviews, int languageCode);

// The mode word in the language of the schedule: its class, not the word the
// unit's screen showed.
std::string_view scheduleModeText(std::string_view modeWord, int languageCode);

// The machines of the project: the sum of the quantities.
long long machineCount(const Project& project);

// The IEER the schedule gives a unit: its model's, on the basis of the unit's
// own fan and control powers. A heating unit has none: the IEER rates
// cooling, and the row shows the unit's heating. None too where a point has no
// rating.
struct ScheduleIeer {
    std::optional<double> value; // W/W
    RatingBasis basis = RatingBasis::Compressors;
    bool withinScope = true; // of AHRI 340/360
};

ScheduleIeer scheduleIeer(const ProjectUnit& unit);

// " C", " U*": the marks that follow the figure, which its note explains (C on
// the compressors alone, U on the unit, * outside the standard's scope); empty
// without a figure.
std::string scheduleIeerMarks(const ScheduleIeer& ieer);

// The heat of the accessory a unit has with its heating option, one
// machine's: the hot-water coil's, or the burner's maximum. None without it
// or without a result.
struct ScheduleAccessoryHeat {
    std::optional<double> hotWaterCoil; // kW
    std::optional<double> burnerMax;    // kW
};

ScheduleAccessoryHeat scheduleAccessoryHeat(const ProjectUnit& unit);

// The project's sums, each unit counted as many times as its quantity; the
// figures of the units with a result. Cooling and heating are summed apart,
// and the accessories' heat on its own.
struct ScheduleTotals {
    long long machines = 0; // every unit's
    long long coolingMachines = 0;
    long long heatingMachines = 0;
    double coolingCapacity = 0;      // kW
    double heatingCapacity = 0;      // kW, the heat pumps'
    double coolingAbsorbedPower = 0; // kW, the compressors'
    double heatingAbsorbedPower = 0; // kW, the compressors'
    double maxAbsorbedPower = 0;     // kW, every machine's
    double weight = 0;               // kg
    double listPrice = 0;            // euro
    long long hotWaterCoils = 0;
    double hotWaterCoilCapacity = 0; // kW
    long long burners = 0;
    double burnerMaxCapacity = 0; // kW, the burners' maximum heat output

    friend bool operator==(const ScheduleTotals&, const ScheduleTotals&) = default;
};

ScheduleTotals scheduleTotals(const Project& project);

// The totals as rows below the units, each figure under its column: the
// cooling units and the heating units (their mode where a unit's is), the
// hot-water coils and the burners (where its model is), each only where there
// are some, then every machine (the maximum power, weight and price).
std::vector<ScheduleRow> scheduleTotalsRows(const ScheduleTotals& totals, int languageCode);

// The same in sentences, one a line: "Totals (times quantity): 5 machines;
// ...", "Cooling units: ...", ...
std::vector<std::string> scheduleTotalsLines(const ScheduleTotals& totals, int languageCode,
                                             char separator);

// What the IEER column is: the program's calculation, not a certified figure,
// its marks and why heating units have none.
std::string_view scheduleIeerNote(int languageCode);

} // namespace rooftop
