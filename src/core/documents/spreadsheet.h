#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

// A workbook as the program's tables become one: sheets of cells that hold
// words, figures with the places the program shows them with, formulas with
// the figure they give, and dates. Written by xlsx_file.h.

namespace rooftop {

struct SheetCell {
    enum class Kind { Empty, Text, Number, Formula, DateTime };
    Kind kind = Kind::Empty;
    // The words; a formula ("SUM(B2:B4)", without "="); a date and time
    // "2024-05-01T10:15:00Z", in UTC.
    std::string text;
    double number = 0; // the figure; a formula's result as the program computes it
    int decimals = 0;  // the places a figure or a formula's result is shown with
    bool bold = false;

    static SheetCell words(std::string text, bool bold = false) {
        return {Kind::Text, std::move(text), 0, 0, bold};
    }
    static SheetCell figure(double value, int decimals, bool bold = false) {
        return {Kind::Number, {}, value, decimals, bold};
    }
    static SheetCell formula(std::string expression, double result, int decimals,
                             bool bold = false) {
        return {Kind::Formula, std::move(expression), result, decimals, bold};
    }
    static SheetCell dateTime(std::string utc) { return {Kind::DateTime, std::move(utc), 0, 0}; }
};

using SheetRow = std::vector<SheetCell>;

struct Sheet {
    std::string name; // at most 31 characters, none of []:*?/\ .
    std::vector<SheetRow> rows;
    // The first rows are the header: bold, kept in view while the rest
    // scrolls.
    std::size_t headerRows = 0;
};

struct Spreadsheet {
    std::string title; // the document's
    std::vector<Sheet> sheets;
};

// "A", "B", ... "Z", "AA": the letters of a column counted from 0.
std::string columnLetters(std::size_t column);

// "B2:B9": the cells of one column from `firstRow` to `lastRow`, counted
// from 0.
std::string columnRange(std::size_t column, std::size_t firstRow, std::size_t lastRow);

// A table's text as a cell: the figure it is, with the places it is written
// with ("23.50" has two), where it reads as a number with `separator`; the
// words otherwise; nothing where it is empty.
SheetCell shownCell(std::string_view text, char separator);

} // namespace rooftop
