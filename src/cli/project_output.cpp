/*
 * Renders a recomputed project schedule three ways: an aligned text table, one JSON document and
 * CSV rows. Each builder walks project.units by index and pairs unit i with reviews[i]. A missing
 * review counts as unchanged: stateOf does this for the table path and CSV, and a default
 * UnitReview does it for JSON. So a reviews vector shorter than the units never reads past its
 * end. The table and CSV take their cells from scheduleCellText over the core schedule rows. The
 * JSON reads the unit's own fields and rounds figures with the same per-column rounding the table
 * uses.
 */
#include "cli/project_output.h"

#include "cli/command_words.h"
#include "cli/json_output.h"
#include "cli/outcome_output.h"
#include "cli/terminal_text.h"
#include "core/documents/project_messages.h"
#include "core/documents/project_schedule.h"
#include "core/ratings/rating_table.h"
#include "core/strings/csv_text.h"
#include "core/strings/number_text.h"

#include <algorithm>

namespace rooftop::cli {

namespace {

std::string_view words(OwnTextKey key) {
    return commandWords(key);
}

double rounded(ScheduleColumn column, double value) {
    return scheduleRounded(column, value);
}

// The IEER's notice on a row that has one: what it is and its basis.
std::string ieerNotice(const ProjectUnit& unit, const ScheduleIeer& ieer, char separator) {
    // A row without an IEER figure gets an empty notice, so the CSV's notice column stays present
    // but blank.
    if (!ieer.value) {
        return {};
    }
    // The IEER caption is labelled with its basis, taken from the unit's rating powers, then
    // followed by the not-certified caveat after ". ".
    return basisLabel(commandWords("ieer"), unit.ratingPowers, kCommandWordsLanguage, separator) +
           ". " + std::string(commandWords("ratings_not_certified"));
}

// A review missing for index i, when reviews is shorter than the units, is read as Unchanged
// instead of indexing out of range.
UnitState stateOf(const std::vector<UnitReview>& reviews, std::size_t i) {
    return i < reviews.size() ? reviews[i].state : UnitState::Unchanged;
}

// The order of the checks decides the key. Refused wins over everything. A unit without a result
// reports no_result whatever its review says. Only after that do changed and unchanged apply. For
// example, state Changed with hasResult false gives "no_result".
const char* stateKey(const ProjectUnit& unit, UnitState state) {
    if (state == UnitState::Refused) {
        return "refused";
    }
    if (!unit.results.hasResult || state == UnitState::NoResult) {
        return "no_result";
    }
    return state == UnitState::Changed ? "changed" : "unchanged";
}

// There is one member per kConditions entry, keyed by the quantity's row key and read through the
// entry's member pointer, so the JSON follows that table.
Json conditionsJson(const DesignConditions& conditions) {
    Json object = Json::object();
    for (const ConditionInfo& info : kConditions) {
        object[std::string(quantityRow(info.condition).key)] = conditions.*info.value;
    }
    return object;
}

Json unitJson(const ProjectUnit& unit, const UnitReview& review, MessageLanguage language) {
    // The numeric code goes to unitReviewText, while messagesJson takes the enum itself.
    const int languageCode = languageCodeOf(language);
    Json object = Json::object();
    object["tag"] = unit.tag;
    object["quantity"] = unit.quantity;
    object["series"] = seriesName(unit.series);
    object["model"] = unit.model;
    object["refrigerant"] = unit.refrigerant;
    object["mode"] = unit.mode;
    object["heatingOption"] = unit.heatingOption;
    object["conditions"] = conditionsJson(unit.conditions);
    object["state"] = stateKey(unit, review.state);
    // Without a result, "shown" is null rather than an object of zeros, so a reader can tell "no
    // result" apart from zero figures.
    if (unit.results.hasResult) {
        Json shown = Json::object();
        for (const ResultInfo& info : kResults) {
            shown[std::string(quantityRow(info.result).key)] = unit.results.shown.*info.value;
        }
        object["shown"] = std::move(shown);
    } else {
        object["shown"] = nullptr;
    }
    // Each difference keeps the saved figure beside today's one, under the result's key.
    Json differences = Json::array();
    for (const ResultDifference& d : review.differences) {
        differences.push_back({{"key", d.key}, {"saved", d.saved}, {"now", d.now}});
    }
    object["differences"] = std::move(differences);
    object["note"] = unitReviewText(unit, review, languageCode, '.');
    object["messages"] = messagesJson(unit.results.messages, language);
    // The schedule's further figures, rounded as its columns write them.
    for (const ScheduleColumn column :
         {ScheduleColumn::SensibleCapacity, ScheduleColumn::MaxAbsorbedPower,
          ScheduleColumn::Weight, ScheduleColumn::ListPrice, ScheduleColumn::Ieer}) {
        // A column with no figure for this unit writes null. A present figure is rounded as the
        // table's column rounds it.
        const std::optional<double> value = scheduleFigure(unit, column);
        object[std::string(scheduleColumnInfo(column).key)] =
            value ? Json(rounded(column, *value)) : Json(nullptr);
    }
    const ScheduleIeer ieer = scheduleIeer(unit);
    // Basis and scope are null unless there is an IEER figure, matching the blank CSV cells for
    // the same unit.
    object["ieerBasis"] = ieer.value ? Json(basisKey(ieer.basis)) : Json(nullptr);
    object["ieerWithinScope"] = ieer.value ? Json(ieer.withinScope) : Json(nullptr);
    // Each power the unit lacks becomes null through jsonOrNull, so the three keys are always
    // present.
    object["ratingPowers"] = {{"indoorFan", jsonOrNull(unit.ratingPowers.indoorFan)},
                              {"outdoorFans", jsonOrNull(unit.ratingPowers.outdoorFans)},
                              {"controls", jsonOrNull(unit.ratingPowers.controls)}};
    return object;
}

} // namespace

// The text is built in order: the project's fields, the aligned table of unit rows and then totals
// rows, the unit and machine count, the totals sentences and the IEER note.
std::string scheduleTable(const Project& project, const std::vector<UnitReview>& reviews,
                          char separator) {
    const ProjectInfo& info = project.info;
    std::string out;
    // An empty field is left out entirely, caption included.
    const auto field = [&out](OwnTextKey caption, const std::string& value) {
        if (!value.empty()) {
            out.append(words(caption)).append(": ").append(value).append("\n");
        }
    };
    // An unnamed project still prints a project line, using the "untitled" wording.
    field("project", info.name.empty() ? std::string(words("untitled")) : info.name);
    field("client", info.client);
    field("site_reference", info.reference);
    out += "\n";

    std::vector<ScheduleRow> rows = projectSchedule(project, reviews, kCommandWordsCode);
    const ScheduleTotals totals = scheduleTotals(project);
    // The totals rows are appended to the unit rows so that both share one set of column widths.
    for (ScheduleRow& total : scheduleTotalsRows(totals, kCommandWordsCode)) {
        rows.push_back(std::move(total));
    }
    // Cells are stored by the column's enum value, not by reading order. kScheduleReadingOrder
    // picks which columns print, and in what order, later on.
    std::vector<std::array<std::string, kScheduleColumnCount>> cells;
    for (const ScheduleRow& row : rows) {
        std::array<std::string, kScheduleColumnCount>& texts = cells.emplace_back();
        for (const ScheduleColumnInfo& info : kScheduleColumns) {
            texts[static_cast<std::size_t>(info.column)] =
                scheduleCellText(row, info.column, separator);
        }
    }
    // Each width is the widest of the heading and every cell, measured by display width. For
    // example, a heading 5 wide with cells 3 and 11 wide gives 11. Columns outside the reading
    // order keep width 0 and are never printed.
    std::array<std::size_t, kScheduleColumnCount> widths{};
    for (const ScheduleColumn column : kScheduleReadingOrder) {
        const auto c = static_cast<std::size_t>(column);
        widths[c] = displayWidth(words(kScheduleColumns[c].heading));
        for (const auto& texts : cells) {
            widths[c] = std::max(widths[c], displayWidth(texts[c]));
        }
    }
    // The line lambda takes a callable giving column c's text, so the heading and every data row
    // share one padding path. Figure columns are padded as figures by pad through isFigure. The
    // trailing two-space gutter is trimmed off each line.
    const auto line = [&](auto cell) {
        std::string text;
        for (const ScheduleColumn column : kScheduleReadingOrder) {
            const auto c = static_cast<std::size_t>(column);
            pad(text, cell(c), widths[c], isFigure(column));
            text += "  ";
        }
        while (!text.empty() && text.back() == ' ') {
            text.pop_back();
        }
        out += text + "\n";
    };
    line([](std::size_t c) { return words(kScheduleColumns[c].heading); });
    for (const auto& texts : cells) {
        line([&texts](std::size_t c) { return std::string_view(texts[c]); });
    }
    out += commandWords("units_and_machines", {std::to_string(project.units.size()),
                                               std::to_string(machineCount(project))}) +
           "\n";
    for (const std::string& sentence : scheduleTotalsLines(totals, kCommandWordsCode, separator)) {
        out += sentence + "\n";
    }
    out += std::string(scheduleIeerNote(kCommandWordsCode)) + "\n";
    return out;
}

// Unlike the table, the JSON has no totals rows; it has a separate totals object, and it also
// carries the notes, the timestamps and the program version.
std::string scheduleJson(const Project& project, const std::vector<UnitReview>& reviews,
                         MessageLanguage language) {
    const ProjectInfo& info = project.info;
    Json object = Json::object();
    object["project"] = {{"name", info.name},
                         {"client", info.client},
                         {"reference", info.reference},
                         {"notes", info.notes},
                         {"created", info.created},
                         {"modified", info.modified},
                         {"program", info.programVersion}};
    Json units = Json::array();
    for (std::size_t i = 0; i < project.units.size(); ++i) {
        // A unit beyond the end of reviews gets a default review.
        const UnitReview review = i < reviews.size() ? reviews[i] : UnitReview{};
        units.push_back(unitJson(project.units[i], review, language));
    }
    object["units"] = std::move(units);
    object["machines"] = machineCount(project);
    const ScheduleTotals totals = scheduleTotals(project);
    // Capacities and absorbed powers in the totals are all rounded as the Capacity column rounds.
    // The remaining totals use their own columns' rounding.
    const auto kw = [](double value) { return rounded(ScheduleColumn::Capacity, value); };
    object["totals"] = {
        {"machines", totals.machines},
        {"coolingMachines", totals.coolingMachines},
        {"coolingCapacity", kw(totals.coolingCapacity)},
        {"coolingAbsorbedPower", kw(totals.coolingAbsorbedPower)},
        {"heatingMachines", totals.heatingMachines},
        {"heatingCapacity", kw(totals.heatingCapacity)},
        {"heatingAbsorbedPower", kw(totals.heatingAbsorbedPower)},
        {"maxAbsorbedPower", rounded(ScheduleColumn::MaxAbsorbedPower, totals.maxAbsorbedPower)},
        {"weight", rounded(ScheduleColumn::Weight, totals.weight)},
        {"listPrice", rounded(ScheduleColumn::ListPrice, totals.listPrice)},
        {"hotWaterCoils", totals.hotWaterCoils},
        {"hotWaterCoilCapacity", kw(totals.hotWaterCoilCapacity)},
        {"burners", totals.burners},
        {"burnerMaxCapacity", kw(totals.burnerMaxCapacity)}};
    object["ieerNotice"] = scheduleIeerNote(kCommandWordsCode);
    return dumpJson(object, {JsonNumbers::AsShown});
}

// The header is the schedule's column keys plus three IEER columns. Then there is one row per
// unit, with no totals rows.
std::string scheduleCsv(const Project& project, const std::vector<UnitReview>& reviews,
                        char separator) {
    // The delimiter follows the decimal separator, so figures written with a decimal comma are not
    // split across fields.
    const char delimiter = csvDelimiter(separator);
    std::string out;
    std::vector<std::string> header;
    for (const ScheduleColumnInfo& column : kScheduleColumns) {
        header.emplace_back(column.key);
    }
    for (const char* key : {"ieerBasis", "ieerWithinScope", "ieerNotice"}) {
        header.emplace_back(key);
    }
    appendCsvRow(out, header, delimiter);
    for (std::size_t i = 0; i < project.units.size(); ++i) {
        const ProjectUnit& unit = project.units[i];
        ScheduleRow row = scheduleRow(unit, stateOf(reviews, i), kCommandWordsCode);
        // The State column carries the stable state key instead of the text scheduleRow put there,
        // the same key the JSON uses.
        row[static_cast<std::size_t>(ScheduleColumn::State)].text =
            stateKey(unit, stateOf(reviews, i));
        // The figure alone: its basis and scope have their own columns.
        row[static_cast<std::size_t>(ScheduleColumn::Ieer)].text.clear();
        const ScheduleIeer ieer = scheduleIeer(unit);
        std::vector<std::string> cells;
        for (const ScheduleColumnInfo& info : kScheduleColumns) {
            cells.push_back(scheduleCellText(row, info.column, separator));
        }
        // The basis and scope cells are empty when there is no IEER figure. Scope is written as
        // the literal words true or false.
        cells.emplace_back(ieer.value ? basisKey(ieer.basis) : "");
        cells.emplace_back(ieer.value ? (ieer.withinScope ? "true" : "false") : "");
        cells.push_back(ieerNotice(unit, ieer, separator));
        appendCsvRow(out, cells, delimiter);
    }
    return out;
}

} // namespace rooftop::cli
