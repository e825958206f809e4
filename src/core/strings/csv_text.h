#pragma once

#include <string>
#include <vector>

// CSV as the program writes it, for spreadsheets to read.

namespace rooftop {

// The delimiter between fields for numbers written with `decimalSeparator`:
// ';' where the comma separates decimals, ',' otherwise.
char csvDelimiter(char decimalSeparator);

// One row, ending with a newline. A field holding the delimiter, a quote or a
// line break is quoted, its quotes doubled; the others stand as they are.
void appendCsvRow(std::string& out, const std::vector<std::string>& row, char delimiter);

} // namespace rooftop
