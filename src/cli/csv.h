#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace rooftop::cli {

using CsvRow = std::vector<std::string>;

struct CsvLine {
    int lineNumber = 0; // 1-based, of the line the row starts on
    CsvRow fields;
    bool wellFormed = true; // false for an unterminated quote
};

// The delimiter of a file, guessed from its header line: ';', tab or ','.
char guessDelimiter(std::string_view headerLine);

// Splits text into rows; quoted fields may hold the delimiter, doubled quotes
// and line breaks. Blank lines are skipped.
std::vector<CsvLine> parseCsv(std::string_view text, char delimiter);

// One row, fields quoted where they need it, ending with a newline.
void appendCsvRow(std::string& out, const CsvRow& row, char delimiter);

} // namespace rooftop::cli
