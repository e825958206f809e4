/*
 * Turns the performance map's table into a two-sheet workbook titled with what the map is of. The
 * first sheet has one header row of captions, then one row per table row. Figures are read back as
 * numbers with the map's own decimal separator, the notes column stays as words, and the table's
 * current row is bold. The second sheet is a short column of notices: its own name, the map's
 * subject, its conditions and the selection note.
 */
#include "core/documents/map_spreadsheet.h"

#include "core/texts/own_texts.h"

namespace rooftop {

Spreadsheet mapSpreadsheet(const PerformanceMap& map, const MapTable& table, int languageCode) {
    const char separator = map.request.decimalSeparator;
    Spreadsheet book;
    book.title = mapSubject(map);
    Sheet& sheet = book.sheets.emplace_back();
    sheet.name = ownText("performance_map", languageCode);
    sheet.headerRows = 1;
    SheetRow& header = sheet.rows.emplace_back();
    for (const std::string& caption : table.header) {
        header.push_back(SheetCell::words(caption));
    }
    for (std::size_t r = 0; r < table.rows.size(); ++r) {
        // Only the row the table marks as current gets bold cells.
        const bool current = table.currentRow == r;
        SheetRow& row = sheet.rows.emplace_back();
        for (std::size_t c = 0; c < table.rows[r].size(); ++c) {
            const std::string& text = table.rows[r][c];
            // The notes column is kept as words, and a blank note gives an empty cell rather than
            // an empty word. Every other column goes through shownCell, so a figure shown as
            // "12,5" with ',' becomes a number.
            SheetCell cell = c == static_cast<std::size_t>(MapColumn::Notes)
                                 ? (text.empty() ? SheetCell{} : SheetCell::words(text))
                                 : shownCell(text, separator);
            cell.bold = current;
            row.push_back(std::move(cell));
        }
    }

    Sheet& notices = book.sheets.emplace_back();
    notices.name = ownText("notices_sheet", languageCode);
    notices.headerRows = 1;
    // The first of these rows repeats the sheet's own name and is its one header row.
    for (const std::string& line : {std::string(ownText("notices_sheet", languageCode)),
                                    mapSubject(map), mapConditions(map, languageCode),
                                    std::string(ownText("selection_figures_note", languageCode))}) {
        notices.rows.push_back({SheetCell::words(line)});
    }
    return book;
}

} // namespace rooftop
