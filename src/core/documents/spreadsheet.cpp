/*
 * Turns column and row counts into sheet references, and turns a table's shown text into a cell
 * that keeps the number of decimal places it was written with.
 */
#include "core/documents/spreadsheet.h"

#include "core/strings/number_text.h"

#include <algorithm>

namespace rooftop {

std::string columnLetters(std::size_t column) {
    std::string letters;
    // Bijective base 26: column 25 gives n = 26, so 'Z' and then n = 0; column 26 gives n = 27, so
    // 'A', then n = 1 and 'A', reversed "AA".
    for (std::size_t n = column + 1; n > 0; n = (n - 1) / 26) {
        letters.push_back(static_cast<char>('A' + (n - 1) % 26));
    }
    std::reverse(letters.begin(), letters.end());
    return letters;
}

std::string columnRange(std::size_t column, std::size_t firstRow, std::size_t lastRow) {
    const std::string letters = columnLetters(column);
    return letters + std::to_string(firstRow + 1) + ":" + letters + std::to_string(lastRow + 1);
}

SheetCell shownCell(std::string_view text, char separator) {
    if (text.empty()) {
        return {};
    }
    const std::optional<double> value = parseNumber(text, separator);
    if (!value) {
        return SheetCell::words(std::string(text));
    }
    // Places are counted after the first '.', ',' or separator found: "23.50" has it at 2 of 5
    // characters, so 2 places.
    const std::size_t point = text.find_first_of(std::string{'.', ',', separator});
    const int places =
        point == std::string_view::npos ? 0 : static_cast<int>(text.size() - point - 1);
    return SheetCell::figure(*value, places);
}

} // namespace rooftop
