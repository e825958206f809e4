/*
 * Turns a project into a three-sheet workbook: the schedule, the project's details and the
 * notices. The schedule sheet gets its columns from bookColumns and fills one row per unit through
 * unitCell, using that unit's schedule row, IEER and accessory heat. TotalsBuilder then writes the
 * totals rows as formulas over those unit rows, and works out alongside each formula the value it
 * gives. The unit rows are held apart until the totals are built, because TotalsBuilder reads them
 * by reference and its ranges start right below the single header row. scheduleTotals decides
 * whether the coil and burner columns exist and which total rows appear.
 */
#include "core/documents/schedule_spreadsheet.h"

#include "core/calculation/calculation_driver.h"
#include "core/documents/project_messages.h"
#include "core/documents/project_schedule.h"
#include "core/strings/number_text.h"
#include "core/texts/own_texts.h"

#include <algorithm>
#include <functional>
#include <tuple>

namespace rooftop {

namespace {

using C = ScheduleColumn;

// The sheet's columns: the schedule's in reading order, the IEER's marks
// after its figure, and the accessories' heat last.
struct BookColumn {
    // Schedule cells come from the unit's schedule row, IeerBasis holds the IEER's marks, and
    // HotWaterCoil and Burner hold one machine's accessory heat.
    enum class Kind { Schedule, IeerBasis, HotWaterCoil, Burner };
    Kind kind;
    ScheduleColumn column = C::Tag; // with Schedule
};

// Each reading-order column appears once, with IeerBasis right after the IEER, which gives 24
// columns, or 25 or 26 with the coil and burner columns. The total rows rely on a coil or burner
// column being here whenever its count is above zero.
std::vector<BookColumn> bookColumns(bool coils, bool burners) {
    std::vector<BookColumn> columns;
    for (const ScheduleColumn column : kScheduleReadingOrder) {
        columns.push_back({BookColumn::Kind::Schedule, column});
        if (column == C::Ieer) {
            columns.push_back({BookColumn::Kind::IeerBasis});
        }
    }
    if (coils) {
        columns.push_back({BookColumn::Kind::HotWaterCoil});
    }
    if (burners) {
        columns.push_back({BookColumn::Kind::Burner});
    }
    return columns;
}

// Schedule headings come from the column table, units included; the other three kinds have their
// own text keys.
std::string heading(const BookColumn& column, int languageCode) {
    switch (column.kind) {
    case BookColumn::Kind::Schedule:
        return std::string(ownText(scheduleColumnInfo(column.column).heading, languageCode));
    case BookColumn::Kind::IeerBasis:
        return std::string(ownText("ieer_basis", languageCode));
    case BookColumn::Kind::HotWaterCoil:
        return std::string(ownText("hot_water_coil_kw", languageCode));
    case BookColumn::Kind::Burner:
        return std::string(ownText("burner_max_kw", languageCode));
    }
    return {};
}

// A figure as the schedule shows it: its column's places, rounded as the
// schedule rounds it, so the cell holds the figure the window shows.
SheetCell shownFigure(double value, int decimals) {
    // Rounds half to even before handing the figure over, so 12.25 with one place becomes 12.2,
    // and the cell holds the number shown rather than one the spreadsheet would round again.
    return SheetCell::figure(roundHalfEven(value, decimals), decimals);
}

SheetCell unitCell(const BookColumn& column, const ProjectUnit& unit, const ScheduleRow& row,
                   const ScheduleIeer& ieer, const ScheduleAccessoryHeat& accessory) {
    // The coil and burner total rows sum these columns with the same single place.
    constexpr int kKwPlaces = 1; // the schedule's kW columns
    switch (column.kind) {
    case BookColumn::Kind::Schedule: {
        const ScheduleCell& cell = scheduleCell(row, column.column);
        // The quantity comes from the unit itself with no decimals, since the schedule gives no
        // figure for it.
        if (column.column == C::Quantity) {
            return SheetCell::figure(unit.quantity, 0);
        }
        // The IEER comes from scheduleIeer rather than from the row, whose cell also carries the
        // marks as text; here the marks go to the next column, so this cell stays a plain number.
        if (column.column == C::Ieer) {
            return ieer.value ? shownFigure(*ieer.value, scheduleColumnInfo(C::Ieer).decimals)
                              : SheetCell{};
        }
        // Every other figure is rounded as the schedule rounds its column and keeps that column's
        // decimals. A cell with neither figure nor text, such as a result column of a unit without
        // a result, is left empty, so ISNUMBER and the sums see nothing there.
        if (cell.figure) {
            return SheetCell::figure(scheduleRounded(column.column, *cell.figure),
                                     scheduleColumnInfo(column.column).decimals);
        }
        return cell.text.empty() ? SheetCell{} : SheetCell::words(cell.text);
    }
    case BookColumn::Kind::IeerBasis:
        if (!ieer.value) {
            return {};
        }
        // A basis letter, then a star outside the scope: a unit-basis IEER outside the scope gives
        // "U*", a compressor-basis one within it gives "C".
        return SheetCell::words(std::string(ieer.basis == RatingBasis::Unit ? "U" : "C") +
                                (ieer.withinScope ? "" : "*"));
    case BookColumn::Kind::HotWaterCoil:
        return accessory.hotWaterCoil ? shownFigure(*accessory.hotWaterCoil, kKwPlaces)
                                      : SheetCell{};
    case BookColumn::Kind::Burner:
        return accessory.burnerMax ? shownFigure(*accessory.burnerMax, kKwPlaces) : SheetCell{};
    }
    return {};
}

// What the totals' formulas work on: the sheet's unit rows and where each
// column is.
class TotalsBuilder {
  public:
    // Holds references to the columns and the unit rows, so both must outlive the builder and stay
    // unchanged while it builds formulas.
    TotalsBuilder(const std::vector<BookColumn>& columns, const std::vector<SheetRow>& units,
                  std::string heatingWord)
        : columns_(columns), units_(units), heatingWord_(std::move(heatingWord)) {}

    // Finds the first column of that kind, and for Schedule also of that schedule column; the
    // other kinds ignore the schedule column. A column not present gives 0, the first column.
    std::size_t at(BookColumn::Kind kind, ScheduleColumn column = C::Tag) const {
        for (std::size_t i = 0; i < columns_.size(); ++i) {
            if (columns_[i].kind == kind &&
                (kind != BookColumn::Kind::Schedule || columns_[i].column == column)) {
                return i;
            }
        }
        return 0;
    }
    std::size_t at(ScheduleColumn column) const { return at(BookColumn::Kind::Schedule, column); }

    // Which units a total takes: every one, the heating ones or the others.
    enum class Units { All, Heating, NotHeating };

    // The sum of the column's figures times the quantities, over the units
    // chosen: a SUMPRODUCT, with the result it gives. An empty cell counts 0.
    SheetCell sumTimesQuantity(std::size_t column, Units units, int decimals) const {
        // The formula and the value agree. Two chosen units of quantity 2 and 3 with capacities
        // 10.0 and 20.0 give 2×10 + 3×20 = 80 both ways. When choice adds a mode test, it
        // multiplies each quantity by 1 or 0.
        return SheetCell::formula("SUMPRODUCT(" + choice(units) + range(at(C::Quantity)) + "," +
                                      range(column) + ")",
                                  sum(units,
                                      [&](const SheetRow& row) {
                                          return number(row, at(C::Quantity)) * number(row, column);
                                      }),
                                  decimals, true);
    }

    // The machines of the units chosen that have a figure in `column`.
    SheetCell machinesWith(std::size_t column, Units units) const {
        // Adds up the quantities of the rows whose cell in column holds a number, so units without
        // a result stay out of this count. Units of quantity 2 and 3 where only the second has a
        // capacity give 3.
        return SheetCell::formula("SUMPRODUCT(" + choice(units) + "ISNUMBER(" + range(column) +
                                      ")*" + range(at(C::Quantity)) + ")",
                                  sum(units,
                                      [&](const SheetRow& row) {
                                          return row[column].kind == SheetCell::Kind::Number
                                                     ? number(row, at(C::Quantity))
                                                     : 0.0;
                                      }),
                                  0, true);
    }

    SheetCell allMachines() const {
        return SheetCell::formula(
            "SUM(" + range(at(C::Quantity)) + ")",
            sum(Units::All, [&](const SheetRow& row) { return number(row, at(C::Quantity)); }), 0,
            true);
    }

  private:
    // The units' rows follow the header, from the sheet's second row.
    std::string range(std::size_t column) const { return columnRange(column, 1, units_.size()); }

    // The test goes in front of the quantity range so that the product keeps only the chosen mode;
    // All needs none. Heating keeps the rows whose mode reads the heating word; NotHeating keeps
    // every other row, empty modes included.
    std::string choice(Units units) const {
        if (units == Units::All) {
            return {};
        }
        // Appended piece by piece: GCC 12 warns wrongly (-Wrestrict) of
        // "(" + a temporary string.
        std::string test("(");
        test.append(range(at(C::Mode)))
            .append(units == Units::Heating ? "=\"" : "<>\"")
            .append(heatingWord_)
            .append("\")*");
        return test;
    }

    bool chosen(const SheetRow& row, Units units) const {
        const SheetCell& mode = row[at(C::Mode)];
        // Mirrors choice: only a text cell equal to the heating word counts as heating, so the
        // values worked out here match what the formulas give.
        const bool heating = mode.kind == SheetCell::Kind::Text && mode.text == heatingWord_;
        return units == Units::All || heating == (units == Units::Heating);
    }

    // Anything other than a number counts as 0, just as SUMPRODUCT treats an empty cell.
    static double number(const SheetRow& row, std::size_t column) {
        return row[column].kind == SheetCell::Kind::Number ? row[column].number : 0.0;
    }

    double sum(Units units, const std::function<double(const SheetRow&)>& term) const {
        double total = 0;
        for (const SheetRow& row : units_) {
            if (chosen(row, units)) {
                total += term(row);
            }
        }
        return total;
    }

    const std::vector<BookColumn>& columns_;
    const std::vector<SheetRow>& units_;
    std::string heatingWord_;
};

Sheet scheduleSheet(const Project& project, const std::vector<UnitReview>& reviews,
                    int languageCode) {
    // The totals decide which accessory columns exist and, further down, which total rows are
    // written; the summed values themselves come from the sheet's cells.
    const ScheduleTotals totals = scheduleTotals(project);
    const std::vector<BookColumn> columns =
        bookColumns(totals.hotWaterCoils > 0, totals.burners > 0);
    Sheet sheet;
    sheet.name = ownText("schedule_sheet", languageCode);
    sheet.headerRows = 1;
    SheetRow& header = sheet.rows.emplace_back();
    for (const BookColumn& column : columns) {
        header.push_back(SheetCell::words(heading(column, languageCode)));
    }
    // One schedule row per unit in the project's order, so rows[i] belongs to project.units[i].
    const std::vector<ScheduleRow> rows = projectSchedule(project, reviews, languageCode);
    std::vector<SheetRow> units;
    for (std::size_t i = 0; i < project.units.size(); ++i) {
        const ProjectUnit& unit = project.units[i];
        const ScheduleIeer ieer = scheduleIeer(unit);
        const ScheduleAccessoryHeat accessory = scheduleAccessoryHeat(unit);
        SheetRow& row = units.emplace_back();
        for (const BookColumn& column : columns) {
            row.push_back(unitCell(column, unit, rows[i], ieer, accessory));
        }
    }

    // The totals as the schedule's rows have them, each figure under its
    // column.
    const TotalsBuilder sums(columns, units, std::string(ownText("heating", languageCode)));
    using Units = TotalsBuilder::Units;
    // Kept apart so that the unit rows can be appended first and the totals below them.
    std::vector<SheetRow> totalRows;
    // Makes a row with one empty cell per column, puts the total word under the tag, the machine
    // count under the quantity and an optional label in column what. The returned reference lasts
    // only until the next call adds to totalRows, so each caller finishes with its row first.
    const auto totalRow = [&](SheetCell machines, std::size_t what,
                              std::string_view word) -> SheetRow& {
        SheetRow& row = totalRows.emplace_back(columns.size());
        row[sums.at(C::Tag)] =
            SheetCell::words(std::string(ownText("schedule_total", languageCode)), true);
        row[sums.at(C::Quantity)] = std::move(machines);
        if (!word.empty()) {
            row[what] = SheetCell::words(std::string(word), true);
        }
        return row;
    };
    const auto places = [](ScheduleColumn column) { return scheduleColumnInfo(column).decimals; };
    // The cooling total takes every unit whose mode is not heating and the heating total takes the
    // heating ones, each labelled under the mode column. A kind with no machines in the totals
    // gets no row.
    for (const auto& [count, which, word] :
         {std::tuple{totals.coolingMachines, Units::NotHeating, OwnTextKey("cooling")},
          std::tuple{totals.heatingMachines, Units::Heating, OwnTextKey("heating")}}) {
        if (count == 0) {
            continue;
        }
        SheetRow& row = totalRow(sums.machinesWith(sums.at(C::Capacity), which), sums.at(C::Mode),
                                 ownText(word, languageCode));
        // Capacity and absorbed power are summed for each kind with their columns' decimals.
        for (const ScheduleColumn column : {C::Capacity, C::AbsorbedPower}) {
            row[sums.at(column)] = sums.sumTimesQuantity(sums.at(column), which, places(column));
        }
    }
    // Coil and burner rows are labelled under the model and sum their accessory column to one
    // place. Their column is there whenever the count is above zero, since bookColumns got the
    // same test.
    for (const auto& [count, kind, word] :
         {std::tuple{totals.hotWaterCoils, BookColumn::Kind::HotWaterCoil,
                     OwnTextKey("schedule_total_coils")},
          std::tuple{totals.burners, BookColumn::Kind::Burner,
                     OwnTextKey("schedule_total_burners")}}) {
        if (count == 0) {
            continue;
        }
        const std::size_t column = sums.at(kind);
        SheetRow& row = totalRow(sums.machinesWith(column, Units::All), sums.at(C::Model),
                                 ownText(word, languageCode));
        row[column] = sums.sumTimesQuantity(column, Units::All, 1);
    }
    // No units, no range to sum over: the noughts themselves.
    SheetRow& all =
        totalRow(units.empty() ? SheetCell::figure(0, 0, true) : sums.allMachines(), 0, {});
    // Maximum power, weight and price are summed over every unit, whatever its mode.
    for (const ScheduleColumn column : {C::MaxAbsorbedPower, C::Weight, C::ListPrice}) {
        all[sums.at(column)] =
            units.empty() ? SheetCell::figure(0, places(column), true)
                          : sums.sumTimesQuantity(sums.at(column), Units::All, places(column));
    }

    // Moved only now, because sums reads units by reference and every formula has already been
    // built.
    for (SheetRow& row : units) {
        sheet.rows.push_back(std::move(row));
    }
    for (SheetRow& row : totalRows) {
        sheet.rows.push_back(std::move(row));
    }
    return sheet;
}

// Writes the project's details as caption and value pairs. Empty texts give empty cells, and a
// nameless project shows the untitled word.
Sheet detailsSheet(const Project& project, const ScheduleBookContext& context) {
    const int language = context.languageCode;
    const ProjectInfo& info = project.info;
    Sheet sheet;
    sheet.name = ownText("project", language);
    const auto line = [&](OwnTextKey caption, SheetCell value) {
        sheet.rows.push_back(
            {SheetCell::words(std::string(ownText(caption, language)), true), std::move(value)});
    };
    const auto words = [](const std::string& text) {
        return text.empty() ? SheetCell{} : SheetCell::words(text);
    };
    line("project", SheetCell::words(info.name.empty() ? std::string(ownText("untitled", language))
                                                       : info.name));
    line("client", words(info.client));
    line("site_reference", words(info.reference));
    line("notes", words(info.notes));
    line("created", SheetCell::dateTime(info.created));
    line("modified", SheetCell::dateTime(info.modified));
    line("date", SheetCell::dateTime(context.writtenAt));
    line("program_version", SheetCell::words(std::string(programVersionText())));
    return sheet;
}

// The first row repeats the sheet's name as its header. The general notes and the IEER note
// follow, then the review message one line per row.
Sheet noticesSheet(const Project& project, const std::vector<UnitReview>& reviews,
                   const ScheduleBookContext& context) {
    const int language = context.languageCode;
    Sheet sheet;
    sheet.name = ownText("notices_sheet", language);
    sheet.headerRows = 1;
    const auto line = [&sheet](std::string_view text) {
        sheet.rows.push_back({SheetCell::words(std::string(text))});
    };
    line(ownText("notices_sheet", language));
    line(ownText("selection_figures_note", language));
    line(scheduleIeerNote(language));
    // What opening the project said of its units, a line a row.
    if (const std::optional<Message> review =
            reviewMessage(project, reviews, language, context.separator)) {
        std::string_view rest = review->text;
        while (!rest.empty()) {
            // Splits the review text at newlines; for the last line find gives npos, which min
            // turns into the line's end. Empty lines are skipped, so "a\n\nb" gives the rows "a"
            // and "b", and remove_prefix never goes past the end.
            const std::size_t end = std::min(rest.find('\n'), rest.size());
            if (end > 0) {
                line(rest.substr(0, end));
            }
            rest.remove_prefix(std::min(end + 1, rest.size()));
        }
    }
    return sheet;
}

} // namespace

// The title falls back to the untitled word, as the details sheet does. The sheets come in the
// order schedule, details, notices.
Spreadsheet scheduleSpreadsheet(const Project& project, const std::vector<UnitReview>& reviews,
                                const ScheduleBookContext& context) {
    Spreadsheet book;
    book.title = project.info.name.empty() ? std::string(ownText("untitled", context.languageCode))
                                           : project.info.name;
    book.sheets.push_back(scheduleSheet(project, reviews, context.languageCode));
    book.sheets.push_back(detailsSheet(project, context));
    book.sheets.push_back(noticesSheet(project, reviews, context));
    return book;
}

} // namespace rooftop
