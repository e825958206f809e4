#pragma once

#include "core/calculation/calculation_driver.h"
#include "core/calculation/heating_option.h"
#include "core/calculation/point_fields.h"
#include "core/calculation/quantities.h"
#include "core/calculation/report_data.h"
#include "core/data/series.h"
#include "core/documents/unit_tag.h"
#include "core/ratings/rating_basis.h"
#include "core/strings/message.h"

#include <array>
#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

// A client's job: the project's own fields and its units in order, each unit
// holding what it takes to redo its selection exactly and what that selection
// gave.

namespace rooftop {

// The balance routine's outputs and how long it iterated: a change in the
// catalogue or the engine shows here even where the rounded boxes hide it.
struct UnitPoint {
    std::array<double, kPointFieldCount>
        outputs{}; // in kPointFields order; NaN where no number came out
    int outerPasses = 0;
    int bisectionSteps = 0;

    // Outputs that are no number are equal to each other.
    friend bool operator==(const UnitPoint& a, const UnitPoint& b);
};

// The routine's outputs as it left them in its argument record; its inputs
// are not kept and stay at 0.
HeatPumpBalanceArgs pointArgs(const UnitPoint& point);

// What a unit's selection gave when it was last computed.
struct UnitResults {
    bool hasResult = false;
    ShownResults shown; // all 0 without a result
    UnitPoint point;
    Messages messages; // as the Calculate command showed them

    friend bool operator==(const UnitResults&, const UnitResults&) = default;
};

struct ProjectUnit {
    std::string tag; // in NFC; no other unit's tag reads alike
    int quantity = 1;
    Series series = Series::Faroven;
    std::string mode; // a mode word of cooling or heating
    std::string refrigerant;
    std::string model;
    std::string heatingOption;
    DesignConditions conditions;                  // the outdoor share 0 on the Bristane
    std::optional<BurnerData> burner;             // with the burner option only
    std::optional<HotWaterCoilData> hotWaterCoil; // with the hot-water coil option only
    RatingPowers ratingPowers; // the fans' and controls' powers its ratings are on
    UnitResults results;

    friend bool operator==(const ProjectUnit&, const ProjectUnit&) = default;
};

struct ProjectInfo {
    std::string name;
    std::string client;
    std::string reference; // site or reference
    std::string notes;
    std::string created;        // "2024-05-01T10:15:00Z"
    std::string modified;       // the same form
    std::string programVersion; // of the program that saved it

    friend bool operator==(const ProjectInfo&, const ProjectInfo&) = default;
};

struct Project {
    ProjectInfo info;
    std::vector<ProjectUnit> units;

    // The unit whose tag reads as `tag` does.
    const ProjectUnit* unit(std::string_view tag) const;

    friend bool operator==(const Project&, const Project&) = default;
};

// Limits a project keeps to; a file beyond them is refused.
inline constexpr std::size_t kMaxUnits = 1000;
inline constexpr int kMaxQuantity = 9999;
// Lengths in characters, as a box counts them.
inline constexpr std::size_t kMaxTagLength = 40;
inline constexpr std::size_t kMaxFieldLength = 200; // name, client, reference
inline constexpr std::size_t kMaxNotesLength = 20000;

// ---- one unit's selection -------------------------------------------------

// What the unit's screen holds: its lists and its conditions typed back
// exactly, with `separator` as the decimal separator.
CalculationRequest unitRequest(const ProjectUnit& unit, char separator);

// The messages the unit's screen shows on leaving the first box whose
// condition it does not accept; nullopt when it accepts them all.
std::optional<Messages> conditionsRefusal(const ProjectUnit& unit);

// The Calculate command on the unit with today's engine and catalogue; a unit
// whose conditions its screen would refuse is not computed: no result, the
// refusal's messages.
CalculationOutcome calculateUnit(const ProjectUnit& unit);

// What the outcome gives a unit.
UnitResults unitResults(const CalculationOutcome& outcome);

// What a calculation screen holds besides its lists and boxes.
struct ScreenExtras {
    std::string heatingOption;                    // the option button chosen, or empty
    std::optional<BurnerData> burner;             // saved by its burner window
    std::optional<HotWaterCoilData> hotWaterCoil; // saved by its hot-water coil window
    std::optional<SizedUnit> burnerFor;           // the unit each was saved for
    std::optional<SizedUnit> hotWaterCoilFor;
    RatingPowers ratingPowers; // entered in its part-load window
};

// Whether `unit` is the machine of this model, refrigerant and mode (its
// class, in whatever language): the unit a screen may update rather than
// replace with another machine.
bool sameMachine(const ProjectUnit& unit, std::string_view model, std::string_view refrigerant,
                 std::string_view mode);

// The unit the accessories of `unit` belong to.
SizedUnit sizedUnitOf(const ProjectUnit& unit);

// The unit a calculation screen shows, computed; the accessory data go with
// the heating option they belong to, and only when they were saved for this
// very unit. nullopt when a box holds no number.
std::optional<ProjectUnit> unitFromScreen(const CalculationRequest& request,
                                          const ScreenExtras& extras, std::string tag,
                                          int quantity);

// The unit's heating option and accessory data into a record, as its windows
// wrote them; the accessory it has no data of keeps what the record held.
void restoreUnitExtras(ReportData& record, const ProjectUnit& unit);

// The record the data sheet prints for the unit: its calculation, its heating
// option and accessory data, and the client. nullopt when it has no result or
// its conditions are refused.
std::optional<ReportData> unitReport(const ProjectUnit& unit, const std::string& client);

// The series-in-use marks the data sheet reads for the unit: its own series.
std::array<bool, 4> unitSeriesMarks(const ProjectUnit& unit);

// ---- what reading a project found ---------------------------------------

enum class UnitState {
    Unchanged, // today's results are the saved ones
    Changed,   // the catalogue or the engine changed them
    NoResult,  // the unit no longer computes
    Refused,   // its conditions lie outside what its screen accepts: not computed
};

// One figure that differs between the saved results and today's.
struct ResultDifference {
    std::string_view key; // a kResults or kPointFields key, or "messages"
    std::string saved;
    std::string now;

    friend bool operator==(const ResultDifference&, const ResultDifference&) = default;
};

// What opening a project did to a unit's saved burner or hot-water coil
// figures, sized again for the unit.
struct AccessoryReview {
    std::string_view accessory; // "burner" or "hotWaterCoil"
    // The figures fit no sizing of this unit's accessory, so they are taken
    // out; otherwise `differences` are the figures sized again, saved → now.
    bool removed = false;
    std::vector<ResultDifference> differences;

    friend bool operator==(const AccessoryReview&, const AccessoryReview&) = default;
};

struct UnitReview {
    UnitState state = UnitState::Unchanged;
    std::vector<ResultDifference> differences;
    // Only where the accessory's figures changed or were taken out.
    std::optional<AccessoryReview> accessory;
};

// Compares saved and recomputed results; numbers are written with '.'.
UnitReview reviewResults(const UnitResults& saved, const UnitResults& now);

// Recomputes every unit, keeps today's results in it and says how each
// compares with what was saved. The units themselves stay as they are; one
// whose conditions its screen refuses keeps them, without a result.
std::vector<UnitReview> recomputeProject(Project& project);

// ---- editing -------------------------------------------------------------

// Adds the unit at the end, or replaces the unit of the same tag (one that
// reads alike) in its place, under the tag as that unit had it. Returns its
// index.
std::size_t placeUnit(Project& project, ProjectUnit unit);

// A copy of the unit at `index` with the next free tag, placed after it.
// Returns the copy's index.
std::size_t duplicateUnit(Project& project, std::size_t index);

void removeUnit(Project& project, std::size_t index);

// Swaps the unit with its neighbour; false at either end.
bool moveUnit(Project& project, std::size_t index, int step);

// ---- dates ---------------------------------------------------------------

// "2024-05-01T10:15:00Z" of a count of seconds since 1970-01-01 UTC.
std::string isoTimestamp(long long secondsSinceEpoch);

// Whether `text` is such a timestamp of a real date and time.
bool isIsoTimestamp(std::string_view text);

// A new project: its dates at `now`, the program's version.
Project newProject(const std::string& now);

// The project as it is saved at `now`: the modified date and the program's
// version.
void stampProject(Project& project, const std::string& now);

// The program's version, as the build names it.
std::string_view programVersionText();

} // namespace rooftop
