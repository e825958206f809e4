/*
 * Keeps a project's units with what redoes each selection and what it last gave, and recomputes
 * them. unitFromScreen builds and computes a unit from a calculation screen. calculateUnit runs
 * the screen's leave checks first and calls calcola only when all pass. unitResults turns an
 * outcome into the saved form. recomputeProject runs every unit again and compares with
 * reviewResults. The editing calls find units by tagKey, so tags that read alike count as one, and
 * the dates are ISO 8601 UTC texts.
 */
#include "core/documents/project.h"

#include "core/calculation/input_rules.h"
#include "core/strings/number_text.h"

#include <algorithm>
#include <charconv>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <iterator>
#include <limits>
#include <utility>

namespace rooftop {

namespace {

// Units are computed, and their differences written, with '.' as files write
// numbers.
constexpr char kPlain = '.';

// The shortest text that reads back as `x`, with '.' as separator: how shown figures are written
// in differences.
std::string plain(double x) {
    return shortestText(x, kPlain);
}

// Two outputs that both have no number count as equal; with plain == a NaN would differ even from
// itself and show as a change.
bool samePointOutput(double a, double b) {
    return a == b || (std::isnan(a) && std::isnan(b));
}

} // namespace

// Outputs are compared pairwise with samePointOutput, so a field without a number in both points
// does not make them unequal.
bool operator==(const UnitPoint& a, const UnitPoint& b) {
    return std::equal(a.outputs.begin(), a.outputs.end(), b.outputs.begin(), samePointOutput) &&
           a.outerPasses == b.outerPasses && a.bisectionSteps == b.bisectionSteps;
}

const ProjectUnit* Project::unit(std::string_view tag) const {
    // The first unit in order whose tag is the same text or has the same key. For example, two
    // spellings that reduce to one key are one unit. nullptr when none matches.
    const std::string key = tagKey(tag);
    const auto found = std::find_if(units.begin(), units.end(), [&](const ProjectUnit& u) {
        return u.tag == tag || tagKey(u.tag) == key;
    });
    return found == units.end() ? nullptr : &*found;
}

CalculationRequest unitRequest(const ProjectUnit& unit, char separator) {
    CalculationRequest r;
    r.series = unit.series;
    r.model = unit.model;
    r.refrigerant = unit.refrigerant;
    r.mode = unit.mode;
    // Only the conditions the unit's series has are written. exactText writes each value so that
    // it reads back as the same double.
    for (const ConditionInfo& info : kConditions) {
        if (hasCondition(unit.series, info.condition)) {
            r.conditions[info.condition] = exactText(unit.conditions.*info.value, separator);
        }
    }
    // The request's language code is 0, whatever the caller's.
    r.languageCode = 0;
    r.decimalSeparator = separator;
    return r;
}

std::optional<ProjectUnit> unitFromScreen(const CalculationRequest& request,
                                          const ScreenExtras& extras, std::string tag,
                                          int quantity) {
    // Anything but DesignConditions, such as a box without a number, ends here with nullopt.
    const auto conditions = readConditions(request);
    if (!std::holds_alternative<DesignConditions>(conditions)) {
        return std::nullopt;
    }
    ProjectUnit unit;
    unit.tag = std::move(tag);
    unit.quantity = quantity;
    unit.series = request.series;
    unit.mode = request.mode;
    unit.refrigerant = request.refrigerant;
    unit.model = request.model;
    unit.heatingOption = extras.heatingOption;
    unit.conditions = std::get<DesignConditions>(conditions);
    // Figures saved for another model, refrigerant, mode or air flow are not
    // this unit's.
    const SizedUnit sized = sizedUnitOf(unit);
    // True only when the data were saved and for a sized unit equal to this one in model,
    // refrigerant, mode and air flow.
    const auto ours = [&](const std::optional<SizedUnit>& savedFor) {
        return savedFor && sameSizedUnit(*savedFor, sized);
    };
    // At most one accessory is kept: the one whose option is chosen, with the burner checked
    // first.
    if (isHeatingOption(extras.heatingOption, HeatingOption::Burner) && ours(extras.burnerFor)) {
        unit.burner = extras.burner;
    } else if (isHeatingOption(extras.heatingOption, HeatingOption::HotWaterCoil) &&
               ours(extras.hotWaterCoilFor)) {
        unit.hotWaterCoil = extras.hotWaterCoil;
    }
    unit.ratingPowers = extras.ratingPowers;
    // The unit is computed at once, so its results are what calculateUnit gives today.
    unit.results = unitResults(calculateUnit(unit));
    return unit;
}

namespace {

// The unit's calculation, with the screen's own messages whatever the
// language; files write numbers with '.'.
SelectionInput unitInput(const ProjectUnit& unit) {
    // The message language code is 0 and numbers are read with '.'.
    return {unit.series,     unit.model, unit.refrigerant, unit.mode,
            unit.conditions, 0,          kPlain,           std::nullopt};
}

// The record a unit's calculation starts from: what it keeps of its own.
ReportData unitRecord(const ProjectUnit& unit, const std::string& client) {
    ReportData r;
    r.Cliente = client;
    // Adds the heating option and any saved accessory data to the record besides the client.
    restoreUnitExtras(r, unit);
    return r;
}

} // namespace

bool sameMachine(const ProjectUnit& unit, std::string_view model, std::string_view refrigerant,
                 std::string_view mode) {
    // Modes are compared by class, so the same mode written in another language matches.
    return unit.model == model && unit.refrigerant == refrigerant &&
           classifyMode(unit.mode) == classifyMode(mode);
}

SizedUnit sizedUnitOf(const ProjectUnit& unit) {
    // The air flow is narrowed to float to match the SizedUnit's field.
    return {unit.model, unit.refrigerant, unit.mode, static_cast<float>(unit.conditions.airFlow)};
}

void restoreUnitExtras(ReportData& r, const ProjectUnit& unit) {
    r.Opzione_riscaldamento = unit.heatingOption;
    // An accessory without data leaves whatever the record already held for it.
    if (unit.burner) {
        keepBurnerData(r, *unit.burner, sizedUnitOf(unit));
    }
    if (unit.hotWaterCoil) {
        keepHotWaterCoilData(r, *unit.hotWaterCoil, sizedUnitOf(unit));
    }
}

std::optional<Messages> conditionsRefusal(const ProjectUnit& unit) {
    // Checks the conditions in kConditions order with an empty box text and returns the messages
    // of the first one refused.
    for (const ConditionInfo& info : kConditions) {
        const LeaveVerdict verdict =
            leaveCheck({unit.series, info.condition, "", checkedModeWord(unit.mode),
                        unit.refrigerant, unit.model, kPlain},
                       unit.conditions.*info.value);
        if (!verdict.accepted) {
            return verdict.messages;
        }
    }
    return std::nullopt;
}

CalculationOutcome calculateUnit(const ProjectUnit& unit) {
    // A refusal stops before calcola, so a refused unit is never computed.
    if (std::optional<Messages> refusal = conditionsRefusal(unit)) {
        CalculationOutcome refused;
        refused.messages = std::move(*refusal);
        // Nothing was computed, so no output has a number.
        for (const PointField& field : kPointFields) {
            // Every point field is set to NaN through its member pointer.
            refused.point.args.*field.value = std::numeric_limits<double>::quiet_NaN();
        }
        return refused;
    }
    // Starts from an empty record; the report record with client and accessories is built only by
    // unitReport.
    return calcola(unitInput(unit), ReportData{});
}

HeatPumpBalanceArgs pointArgs(const UnitPoint& point) {
    HeatPumpBalanceArgs args;
    // outputs[i] belongs to kPointFields[i]. Every other field of the argument record keeps its
    // default.
    for (std::size_t i = 0; i < kPointFields.size(); ++i) {
        args.*kPointFields[i].value = point.outputs[i];
    }
    return args;
}

UnitResults unitResults(const CalculationOutcome& outcome) {
    UnitResults results;
    results.hasResult = outcome.hasResult();
    results.messages = outcome.messages;
    for (std::size_t i = 0; i < kPointFields.size(); ++i) {
        // An infinity is no number either: files have neither.
        const double value = outcome.point.args.*kPointFields[i].value;
        // An infinity is saved as NaN too.
        results.point.outputs[i] =
            std::isfinite(value) ? value : std::numeric_limits<double>::quiet_NaN();
    }
    results.point.outerPasses = outcome.point.outerPasses;
    results.point.bisectionSteps = outcome.point.bisectionSteps;
    // Without a result, `shown` stays at its defaults (all 0) instead of taking the outcome's
    // figures.
    if (!results.hasResult) {
        return results;
    }
    results.shown = outcome.shown;
    return results;
}

std::optional<ReportData> unitReport(const ProjectUnit& unit, const std::string& client) {
    // A refused unit gives nullopt before anything is computed. Otherwise there is a record only
    // when calcola produced one.
    if (conditionsRefusal(unit)) {
        return std::nullopt;
    }
    CalculationOutcome outcome = calcola(unitInput(unit), unitRecord(unit, client));
    if (!outcome.report) {
        return std::nullopt;
    }
    return std::move(*outcome.report);
}

std::array<bool, 4> unitSeriesMarks(const ProjectUnit& unit) {
    std::array<bool, 4> marks{};
    // The series' enum value indexes the four marks, and exactly one is set.
    marks[static_cast<std::size_t>(unit.series)] = true;
    return marks;
}

UnitReview reviewResults(const UnitResults& saved, const UnitResults& now) {
    UnitReview review;
    // NoResult is set first and kept: Changed below only replaces Unchanged.
    if (!now.hasResult) {
        review.state = UnitState::NoResult;
    }
    // Written as "ok" or "none" on each side.
    if (saved.hasResult != now.hasResult) {
        review.differences.push_back(
            {"result", saved.hasResult ? "ok" : "none", now.hasResult ? "ok" : "none"});
    }
    for (const ResultInfo& info : kResults) {
        const double a = saved.shown.*info.value;
        const double b = now.shown.*info.value;
        // Shown figures are compared only when both sides had a result, since a side without one
        // holds only zeros.
        if (a != b && saved.hasResult && now.hasResult) {
            review.differences.push_back({quantityRow(info.result).key, plain(a), plain(b)});
        }
    }
    for (std::size_t i = 0; i < kPointFields.size(); ++i) {
        const double a = saved.point.outputs[i];
        const double b = now.point.outputs[i];
        // Point outputs are always compared, written exactly so that a change in the last bit
        // shows.
        if (!samePointOutput(a, b)) {
            review.differences.push_back(
                {kPointFields[i].key, exactText(a, kPlain), exactText(b, kPlain)});
        }
    }
    if (saved.point.outerPasses != now.point.outerPasses) {
        review.differences.push_back({"outerPasses", std::to_string(saved.point.outerPasses),
                                      std::to_string(now.point.outerPasses)});
    }
    if (saved.point.bisectionSteps != now.point.bisectionSteps) {
        review.differences.push_back({"bisectionSteps", std::to_string(saved.point.bisectionSteps),
                                      std::to_string(now.point.bisectionSteps)});
    }
    if (saved.messages != now.messages) {
        const auto joined = [](const Messages& messages) {
            std::string text;
            for (const Message& m : messages) {
                // The messages' texts are joined with " / ", and the first gets no separator.
                text += (text.empty() ? "" : " / ") + m.text;
            }
            return text;
        };
        review.differences.push_back({"messages", joined(saved.messages), joined(now.messages)});
    }
    // Any difference at all turns an Unchanged unit into Changed.
    if (review.state == UnitState::Unchanged && !review.differences.empty()) {
        review.state = UnitState::Changed;
    }
    return review;
}

std::vector<UnitReview> recomputeProject(Project& project) {
    std::vector<UnitReview> reviews;
    reviews.reserve(project.units.size());
    for (ProjectUnit& unit : project.units) {
        // A refused unit is reported as Refused with no differences. Its results are still
        // replaced by the refused outcome: no result, with the refusal's messages.
        const bool refused = conditionsRefusal(unit).has_value();
        UnitResults now = unitResults(calculateUnit(unit));
        reviews.push_back(refused ? UnitReview{UnitState::Refused, {}, std::nullopt}
                                  : reviewResults(unit.results, now));
        unit.results = std::move(now);
    }
    return reviews;
}

std::size_t placeUnit(Project& project, ProjectUnit unit) {
    // Units are matched by key, and the replaced unit's tag text is kept.
    const std::string key = tagKey(unit.tag);
    for (std::size_t i = 0; i < project.units.size(); ++i) {
        if (tagKey(project.units[i].tag) == key) {
            // The tag stays as the project writes it.
            unit.tag = std::move(project.units[i].tag);
            project.units[i] = std::move(unit);
            return i;
        }
    }
    project.units.push_back(std::move(unit));
    return project.units.size() - 1;
}

std::size_t duplicateUnit(Project& project, std::size_t index) {
    // at() throws std::out_of_range for an index past the end. copyTag picks the copy's tag from
    // the project's tags.
    ProjectUnit copy = project.units.at(index);
    copy.tag = copyTag(project, copy.tag);
    project.units.insert(project.units.begin() + static_cast<std::ptrdiff_t>(index) + 1,
                         std::move(copy));
    return index + 1;
}

void removeUnit(Project& project, std::size_t index) {
    // An index past the end is ignored.
    if (index < project.units.size()) {
        project.units.erase(project.units.begin() + static_cast<std::ptrdiff_t>(index));
    }
}

bool moveUnit(Project& project, std::size_t index, int step) {
    // Done in long long so that a negative step cannot wrap. For example, index 0 with step -1
    // gives a target of -1 and returns false.
    const auto target = static_cast<long long>(index) + step;
    if (index >= project.units.size() || target < 0 ||
        target >= static_cast<long long>(project.units.size())) {
        return false;
    }
    std::swap(project.units[index], project.units[static_cast<std::size_t>(target)]);
    return true;
}

std::string isoTimestamp(long long secondsSinceEpoch) {
    using namespace std::chrono;
    // floor to days gives the day's midnight even before 1970, and the rest is the time of day.
    // For example, 90061 seconds gives 1970-01-02T01:01:01Z.
    const sys_seconds t{seconds{secondsSinceEpoch}};
    const sys_days day = floor<days>(t);
    const year_month_day date{day};
    const hh_mm_ss time{t - day};
    char text[32];
    std::snprintf(text, sizeof text, "%04d-%02u-%02uT%02d:%02d:%02dZ",
                  static_cast<int>(date.year()), static_cast<unsigned>(date.month()),
                  static_cast<unsigned>(date.day()), static_cast<int>(time.hours().count()),
                  static_cast<int>(time.minutes().count()),
                  static_cast<int>(time.seconds().count()));
    return text;
}

bool isIsoTimestamp(std::string_view text) {
    // YYYY-MM-DDThh:mm:ssZ
    constexpr std::string_view pattern = "dddd-dd-ddTdd:dd:ddZ";
    // Exactly 20 characters, as in "2024-05-01T10:15:00Z".
    if (text.size() != pattern.size()) {
        return false;
    }
    for (std::size_t i = 0; i < pattern.size(); ++i) {
        const bool digit = text[i] >= '0' && text[i] <= '9';
        // A 'd' in the pattern takes any digit, and every other character must match literally.
        if (pattern[i] == 'd' ? !digit : text[i] != pattern[i]) {
            return false;
        }
    }
    const auto number = [&](std::size_t at, std::size_t length) {
        int value = 0;
        std::from_chars(text.data() + at, text.data() + at + length, value);
        return value;
    };
    using namespace std::chrono;
    const year_month_day date{year{number(0, 4)}, month{static_cast<unsigned>(number(5, 2))},
                              day{static_cast<unsigned>(number(8, 2))}};
    // date.ok() rejects days a month does not have, such as 2023-02-29. An hour of 24 or a second
    // of 60 is refused.
    return date.ok() && number(11, 2) < 24 && number(14, 2) < 60 && number(17, 2) < 60;
}

std::string_view programVersionText() {
    // The version string comes from the build's ROOFTOP_VERSION macro.
    return ROOFTOP_VERSION;
}

Project newProject(const std::string& now) {
    Project project;
    // A new project is created and modified at the same moment.
    project.info.created = now;
    project.info.modified = now;
    project.info.programVersion = std::string(programVersionText());
    return project;
}

void stampProject(Project& project, const std::string& now) {
    // The created date is left as it was.
    project.info.modified = now;
    project.info.programVersion = std::string(programVersionText());
}

} // namespace rooftop
