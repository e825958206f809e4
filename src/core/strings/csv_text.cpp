/*
 * Writes CSV for spreadsheets: the delimiter is chosen against the decimal separator so that a
 * number written with a comma stays in one field, and each row is appended with quotes only around
 * the fields that need them.
 */
#include "core/strings/csv_text.h"

namespace rooftop {

char csvDelimiter(char decimalSeparator) {
    return decimalSeparator == ',' ? ';' : ',';
}

void appendCsvRow(std::string& out, const std::vector<std::string>& row, char delimiter) {
    // The carriage return counts too, so a field holding "\r\n" stays whole; with ',' the field
    // a"b is written as "a""b", and a field of plain text is written as it is.
    const std::string needsQuotes{delimiter, '"', '\n', '\r'};
    for (std::size_t i = 0; i < row.size(); ++i) {
        if (i > 0) {
            out += delimiter;
        }
        const std::string& field = row[i];
        if (field.find_first_of(needsQuotes) == std::string::npos) {
            out += field;
            continue;
        }
        out += '"';
        for (const char ch : field) {
            if (ch == '"') {
                out += '"';
            }
            out += ch;
        }
        out += '"';
    }
    out += '\n';
}

} // namespace rooftop
