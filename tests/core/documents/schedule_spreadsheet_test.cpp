/*
 * Tests that the spreadsheet built from a project matches the on-screen schedule, and that its
 * sheets lay the figures out for recalculation. The first sheet has one header row and one row per
 * unit at sheet row 1+u, then the total rows, whose formulas multiply each figure by the unit's
 * quantity. The second sheet holds the project's details and the third its notices. Helpers find a
 * column by its first-row heading, so most checks do not depend on column positions. The formulas
 * are still compared letter for letter.
 */
#include "core/documents/schedule_spreadsheet.h"

#include "core/documents/project_schedule.h"
#include "core/strings/number_text.h"
#include "core/texts/own_texts.h"
#include "project_samples.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>

namespace rooftop {
namespace {

// Language code for every text lookup here. The context pairs it with a dot separator and a fixed
// written-at time, which the details sheet's Date must echo.
constexpr int kEnglish = 1;
const ScheduleBookContext kContext{kEnglish, '.', "2026-12-14T02:40:00Z"};

// The column of `heading` in the sheet's first row.
std::optional<std::size_t> columnOf(const Sheet& sheet, std::string_view heading) {
    // Only row 0 is searched, and it is indexed unchecked, so the sheet must have at least its
    // header row.
    for (std::size_t c = 0; c < sheet.rows[0].size(); ++c) {
        if (sheet.rows[0][c].text == heading) {
            return c;
        }
    }
    // No heading matched. Tests use this to prove that a column is absent.
    return std::nullopt;
}

std::size_t column(const Sheet& sheet, OwnTextKey heading) {
    // Translates the key to its English heading before the search, so a renamed heading fails here
    // with the English text in the message.
    const auto found = columnOf(sheet, ownText(heading, kEnglish));
    EXPECT_TRUE(found) << ownText(heading, kEnglish);
    // Falls back to column 0 after recording the failure, so that later indexing stays in range.
    return found.value_or(0);
}

TEST(ScheduleSpreadsheet, UnitsFiguresAreNumbersWithTheirColumnsPlacesAndNothingWithoutAResult) {
    const Project project = samples::sampleProject();
    const Spreadsheet book = scheduleSpreadsheet(project, {}, kContext);
    ASSERT_EQ(book.sheets.size(), 3u);
    EXPECT_EQ(book.title, "Centro commerciale Le Vele");
    const Sheet& sheet = book.sheets[0];
    EXPECT_EQ(sheet.name, "Unit schedule");
    EXPECT_EQ(sheet.headerRows, 1u);
    // The rows the window would show for the same project with no reviews. Each cell is compared
    // with this text.
    const std::vector<ScheduleRow> shown = projectSchedule(project, {}, kEnglish);
    for (const ScheduleColumn c : kScheduleReadingOrder) {
        const ScheduleColumnInfo& info = scheduleColumnInfo(c);
        const std::size_t at = column(sheet, info.heading);
        SCOPED_TRACE(info.key);
        for (std::size_t u = 0; u < project.units.size(); ++u) {
            const SheetCell& cell = sheet.rows[1 + u][at];
            const std::string text = scheduleCellText(shown[u], c, '.');
            // The IEER is checked apart below, since its marks sit in a column of their own. An
            // empty text means the cell holds no figure to compare.
            if (c == ScheduleColumn::Ieer || text.empty()) {
                continue;
            }
            if (isFigure(c)) {
                // The figure the window shows, to the last place.
                ASSERT_EQ(cell.kind, SheetCell::Kind::Number) << text;
                EXPECT_EQ(cell.decimals, info.decimals);
                // Compares through fixedText at the column's places, so the stored number must
                // round to exactly the window's text.
                EXPECT_EQ(fixedText(cell.number, info.decimals, '.'), text);
            } else {
                EXPECT_EQ(cell.text, text);
            }
        }
    }
    // The unit without a result: its figures are empty, not noughts.
    const SheetRow& none = sheet.rows[4];
    // Row 4 is the fourth unit, the sample's one without a result.
    EXPECT_EQ(none[column(sheet, "capacity_kw")].kind, SheetCell::Kind::Empty);
    EXPECT_EQ(none[column(sheet, "weight_kg")].kind, SheetCell::Kind::Empty);
    EXPECT_EQ(none[column(sheet, "status")].text, "No result");
    // The IEER alone, its marks beside it.
    const ScheduleIeer ieer = scheduleIeer(project.units[0]);
    ASSERT_TRUE(ieer.value);
    // Both sides round half-even to two places, so exact equality holds.
    EXPECT_EQ(sheet.rows[1][column(sheet, "ieer_w_w")].number, roundHalfEven(*ieer.value, 2));
    // The basis mark is "C" when the value lies within scope and "C*" otherwise.
    EXPECT_EQ(sheet.rows[1][column(sheet, "ieer_basis")].text, ieer.withinScope ? "C" : "C*");
    // The accessories' heat in columns of their own, one machine's.
    EXPECT_NEAR(sheet.rows[1][column(sheet, "burner_max_kw")].number,
                roundHalfEven(project.units[0].burner->P_ter_max, 1), 1e-9);
    EXPECT_NEAR(sheet.rows[2][column(sheet, "hot_water_coil_kw")].number,
                roundHalfEven(project.units[1].hotWaterCoil->Resa_batteria_acqua, 1), 1e-9);
}

TEST(ScheduleSpreadsheet, TotalsAreFormulasTimesQuantityThatGiveTheSchedulesTotals) {
    const Project project = samples::sampleProject();
    const Sheet sheet = scheduleSpreadsheet(project, {}, kContext).sheets[0];
    const ScheduleTotals totals = scheduleTotals(project);
    // Four units under the header; cooling, heating, coils, burners and every
    // machine below them.
    ASSERT_EQ(sheet.rows.size(), 1u + 4u + 5u);
    // The row argument counts from the first total row, sheet row 5. Every total checked through
    // it must be a Formula.
    const auto total = [&](std::size_t row, OwnTextKey heading) -> const SheetCell& {
        const SheetCell& cell = sheet.rows[5 + row][column(sheet, heading)];
        EXPECT_EQ(cell.kind, SheetCell::Kind::Formula) << cell.text;
        return cell;
    };
    // Renders a formula's stored number at its own places, the way the total reads.
    const auto shows = [](const SheetCell& cell) {
        return fixedText(cell.number, cell.decimals, '.');
    };
    // The row counts from the first total row. The decimals are zero for counts, weights and
    // prices.
    struct Case {
        std::size_t row;
        OwnTextKey heading;
        double expected;
        int decimals;
    };
    // Dereferenced unchecked: the sample has both a coil and a burner, so both columns exist.
    const std::size_t coil = *columnOf(sheet, "Hot-water coil kW");
    const std::size_t burner = *columnOf(sheet, "Burner max kW");
    // clang-format off
    const Case cases[] = {
        {0, "quantity_short",          double(totals.coolingMachines),  0},
        {0, "capacity_kw",             totals.coolingCapacity,          1},
        {0, "absorbed_power_kw_short", totals.coolingAbsorbedPower,     1},
        {1, "quantity_short",          double(totals.heatingMachines),  0},
        {1, "capacity_kw",             totals.heatingCapacity,          1},
        {1, "absorbed_power_kw_short", totals.heatingAbsorbedPower,     1},
        {2, "quantity_short",          double(totals.hotWaterCoils),    0},
        {3, "quantity_short",          double(totals.burners),          0},
        {4, "quantity_short",          double(totals.machines),         0},
        {4, "max_absorbed_power_kw",   totals.maxAbsorbedPower,         1},
        {4, "weight_kg",               totals.weight,                   0},
        {4, "list_price_euro",         totals.listPrice,                0},
    };
    // clang-format on
    for (const Case& c : cases) {
        // Names the heading key and the total row, so a failing case shows which one.
        SCOPED_TRACE(std::string(c.heading.row().key) + " of total row " + std::to_string(c.row));
        const SheetCell& cell = total(c.row, c.heading);
        EXPECT_EQ(cell.decimals, c.decimals);
        EXPECT_EQ(shows(cell), fixedText(c.expected, c.decimals, '.'));
    }
    // The coil and burner totals sit on total rows 2 and 3, in their own columns, at one place.
    EXPECT_EQ(shows(sheet.rows[7][coil]), fixedText(totals.hotWaterCoilCapacity, 1, '.'));
    EXPECT_EQ(shows(sheet.rows[8][burner]), fixedText(totals.burnerMaxCapacity, 1, '.'));

    // Over the units' rows, each figure times its quantity; heating apart.
    EXPECT_EQ(total(0, "capacity_kw").text, "SUMPRODUCT((E2:E5<>\"Heating\")*B2:B5,L2:L5)");
    // ISNUMBER keeps an empty capacity, as on the no-result row, from counting as a heating
    // machine.
    EXPECT_EQ(total(1, "quantity_short").text,
              "SUMPRODUCT((E2:E5=\"Heating\")*ISNUMBER(L2:L5)*B2:B5)");
    EXPECT_EQ(total(4, "quantity_short").text, "SUM(B2:B5)");
    // Zero-based rows 1 to 4 give the same span as B2:B5.
    EXPECT_EQ(sheet.rows[7][coil].text, "SUMPRODUCT(B2:B5," + columnRange(coil, 1, 4) + ")");
    // Every total row reads Total, in bold, in its first cell.
    for (std::size_t row = 5; row < sheet.rows.size(); ++row) {
        EXPECT_EQ(sheet.rows[row][0].text, "Total");
        EXPECT_TRUE(sheet.rows[row][0].bold);
    }
}

TEST(ScheduleSpreadsheet, AnEmptyProjectHasNoughtsWhereFormulasWouldSumNothing) {
    Project project = newProject("2024-05-01T10:15:00Z");
    const Sheet sheet = scheduleSpreadsheet(project, {}, kContext).sheets[0];
    // The header and a single total row, since there are no unit rows.
    ASSERT_EQ(sheet.rows.size(), 2u);
    for (const SheetCell& cell : sheet.rows[1]) {
        EXPECT_NE(cell.kind, SheetCell::Kind::Formula) << cell.text;
    }
    // With nothing to sum, the weight is a plain Number rather than a formula.
    EXPECT_EQ(sheet.rows[1][column(sheet, "weight_kg")].kind, SheetCell::Kind::Number);
    // No accessory, no column of its own.
    EXPECT_FALSE(columnOf(sheet, "Hot-water coil kW"));
    EXPECT_FALSE(columnOf(sheet, "Burner max kW"));
}

TEST(ScheduleSpreadsheet, DetailsAndNoticesSayWhoseProjectItIsAndWhatTheFiguresAre) {
    const Project project = samples::sampleProject();
    // One review per unit, in order: the second unit is Changed and the fourth has no result.
    const std::vector<UnitReview> reviews{{UnitState::Unchanged, {}, {}},
                                          {UnitState::Changed, {}, {}},
                                          {UnitState::Unchanged, {}, {}},
                                          {UnitState::NoResult, {}, {}}};
    const Spreadsheet book = scheduleSpreadsheet(project, reviews, kContext);
    const Sheet& details = book.sheets[1];
    EXPECT_EQ(details.name, "Project");
    // Looks up a caption in column 0 and returns the cell beside it. On a miss it records a
    // failure and returns nullptr.
    const auto value = [&](std::string_view caption) -> const SheetCell* {
        for (const SheetRow& row : details.rows) {
            if (row[0].text == caption) {
                return &row[1];
            }
        }
        ADD_FAILURE() << caption;
        return nullptr;
    };
    EXPECT_EQ(value("Client")->text, "Rossi Impianti S.r.l.");
    EXPECT_EQ(value("Site / reference")->text, "Via Roma 1, Cagliari — tetto est");
    EXPECT_EQ(value("Notes")->text, "Offerta 2024/117\nRevisione B");
    // Created carries the project's own stamp as a DateTime, while Date is the context's
    // writtenAt.
    EXPECT_EQ(value("Created")->kind, SheetCell::Kind::DateTime);
    EXPECT_EQ(value("Created")->text, "2024-05-01T10:15:00Z");
    EXPECT_EQ(value("Date")->text, kContext.writtenAt);
    EXPECT_EQ(value("Program version")->text, programVersionText());

    const Sheet& notices = book.sheets[2];
    EXPECT_EQ(notices.name, "Notices");
    // The notice rows are joined with newlines, so each check is a substring search over the whole
    // sheet.
    std::string all;
    for (const SheetRow& row : notices.rows) {
        all += row[0].text + "\n";
    }
    EXPECT_NE(all.find(scheduleIeerNote(kEnglish)), std::string::npos);
    EXPECT_NE(all.find("not a certified figure"), std::string::npos);
    // The changed unit and the no-result unit, the second and fourth reviews, must both be named.
    EXPECT_NE(all.find("RTU-2"), std::string::npos) << all;
    EXPECT_NE(all.find("Tetto ovest 1"), std::string::npos) << all;
}

} // namespace
} // namespace rooftop
