/*
 * Turns a load selection into a three-sheet workbook: the ranked models, the models left out with
 * their reasons, and notices on the load and conditions asked for. Every ranking cell starts from
 * the text rankingCell gives, the same the window shows. Number columns are read back from that
 * text into figures, so the sheet holds the displayed, rounded numbers. Both tables build their
 * cells through rankingSheetCell with the request's separator and language.
 */
#include "core/documents/selection_spreadsheet.h"

#include "core/calculation/calculation_driver.h"
#include "core/calculation/load_selection_table.h"
#include "core/strings/number_text.h"
#include "core/texts/own_texts.h"

namespace rooftop {

namespace {

// A ranking cell as the window shows it: numbers as figures.
SheetCell rankingSheetCell(const Candidate& candidate, int rank, RankingColumn column,
                           const LoadSelectionRequest& request, MessageLanguage messages) {
    const char separator = request.decimalSeparator;
    const std::string text =
        rankingCell(candidate, rank, column, separator, request.languageCode, messages);
    // A number column's text is read back with the request's separator; in the other columns an
    // empty text gives an empty cell.
    if (isNumberColumn(column)) {
        return shownCell(text, separator);
    }
    return text.empty() ? SheetCell{} : SheetCell::words(text);
}

Sheet rankingSheet(const LoadSelectionRequest& request, const LoadSelection& selection,
                   MessageLanguage messages) {
    const int language = request.languageCode;
    Sheet sheet;
    sheet.name = ownText("suitable_models", language);
    sheet.headerRows = 1;
    SheetRow& header = sheet.rows.emplace_back();
    for (const RankingColumnInfo& info : kRankingColumns) {
        header.push_back(SheetCell::words(std::string(ownText(info.heading, language))));
    }
    // Ranks start at 1 and follow the order of selection.ranked.
    int rank = 0;
    for (const Candidate& candidate : selection.ranked) {
        ++rank;
        SheetRow& row = sheet.rows.emplace_back();
        for (const RankingColumnInfo& info : kRankingColumns) {
            row.push_back(rankingSheetCell(candidate, rank, info.column, request, messages));
        }
    }
    return sheet;
}

// The window's table of the models left out: the model, its flow, capacity
// and margin, and why.
Sheet leftOutSheet(const LoadSelectionRequest& request, const LoadSelection& selection,
                   MessageLanguage messages) {
    // Five of the ranking columns, with the reason added after them.
    constexpr RankingColumn kShown[] = {RankingColumn::Model, RankingColumn::Refrigerant,
                                        RankingColumn::AirFlow, RankingColumn::Capacity,
                                        RankingColumn::Margin};
    const int language = request.languageCode;
    Sheet sheet;
    sheet.name = ownText("models_left_out", language);
    sheet.headerRows = 1;
    SheetRow& header = sheet.rows.emplace_back();
    for (const RankingColumn column : kShown) {
        header.push_back(
            SheetCell::words(std::string(ownText(rankingColumn(column).heading, language))));
    }
    header.push_back(SheetCell::words(std::string(ownText("reason", language))));
    for (const Candidate& candidate : selection.rejected) {
        SheetRow& row = sheet.rows.emplace_back();
        for (const RankingColumn column : kShown) {
            // Passes rank 0, since a model left out has no rank.
            row.push_back(rankingSheetCell(candidate, 0, column, request, messages));
        }
        row.push_back(SheetCell::words(
            rejectionText(candidate, language, request.decimalSeparator, messages)));
    }
    return sheet;
}

Sheet noticesSheet(const LoadSelectionRequest& request) {
    const int language = request.languageCode;
    const char separator = request.decimalSeparator;
    const ConditionTexts& c = request.conditions.conditions;
    using enum Condition;
    const bool heating = classifyMode(request.conditions.mode) == ModeClass::Heating;
    Sheet sheet;
    sheet.name = ownText("notices_sheet", language);
    sheet.headerRows = 1;
    const auto line = [&sheet](std::string text) {
        sheet.rows.push_back({SheetCell::words(std::move(text))});
    };
    line(std::string(ownText("notices_sheet", language)));
    // One sentence about the load: the capacity in its shortest text and the heating or cooling
    // word from the mode's class. The sensible load is added only where one was asked for, then
    // the mode as entered, in brackets.
    line(ownText("selection_load", language,
                 {shortestText(request.requiredCapacity, separator),
                  ownText(heating ? OwnTextKey("heating_word") : OwnTextKey("cooling_word"),
                          language)}) +
         (request.requiredSensible ? ownText("sensible_load", language,
                                             {shortestText(*request.requiredSensible, separator)})
                                   : std::string()) +
         " (" + request.conditions.mode + ")");
    // An empty air flow reads as nominal, and an empty outdoor share drops out together with its
    // percent sign; the other conditions go in as entered.
    line(ownText(
        "return_air_conditions", language,
        {c[ReturnTemperature], c[ReturnHumidity],
         c[AirFlow].empty() ? std::string(ownText("nominal", language)) : c[AirFlow] + " m3/h",
         c[OutdoorShare].empty() ? "" : c[OutdoorShare] + " % ", c[OutdoorTemperature],
         c[OutdoorHumidity], c[Distance]}));
    line(std::string(ownText("selection_figures_note", language)));
    return sheet;
}

} // namespace

// The sheets come in the order ranking, left out, notices, and the book is titled with the ranking
// sheet's name.
Spreadsheet selectionSpreadsheet(const LoadSelectionRequest& request,
                                 const LoadSelection& selection, MessageLanguage messages) {
    Spreadsheet book;
    book.title = ownText("suitable_models", request.languageCode);
    book.sheets.push_back(rankingSheet(request, selection, messages));
    book.sheets.push_back(leftOutSheet(request, selection, messages));
    book.sheets.push_back(noticesSheet(request));
    return book;
}

} // namespace rooftop
