#pragma once

#include "cli/point_request.h"

#include <cstdint>
#include <functional>
#include <istream>
#include <ostream>
#include <string>
#include <vector>

namespace rooftop::cli {

struct BatchProgress {
    std::int64_t rows = 0;       // rows written so far
    std::uint64_t bytesRead = 0; // of the input
};

struct BatchSettings {
    PointReading reading;
    int jobs = 1; // rows computed at once; the output is the same for any number
    // Called once, before any row, with the header columns the calculator
    // does not know; they are carried through unchanged.
    std::function<void(const std::vector<std::string>& carried)> carried;
    // Called now and then while the rows go.
    std::function<void(const BatchProgress&)> progress;
};

struct BatchSummary {
    std::int64_t rows = 0;
    std::int64_t withResult = 0;
    // Input lines that went into quoted fields never closed, each such row
    // counted once above: what a stray quote took from the count of rows.
    std::int64_t linesInOpenQuotes = 0;
    int firstOpenQuoteLine = 0; // where the first of them starts; 0 for none
};

// "958878 rows, 957848 with a result", and the lines a quote never closed
// took, where one did.
std::string summaryText(const BatchSummary& summary);

struct BatchError {
    std::string text; // why the batch stopped
};

// Computes every row of the CSV `input` (a header naming point fields, then
// one point per row) and writes the result rows to `output` in input order,
// as they are done: the line number, the input's cells, the status, the
// messages and the eight results. A header that names a fan or control power
// (indoor-fan-power, outdoor-fan-power, controls-power) rates every row's unit
// on those powers: its IEER, basis, scope and SEERon follow the results. A row that cannot be read
// gets an error row of its own; the others are still computed. Fails before writing anything when
// the header cannot be used, and stops when the input or the output breaks.
bool runBatch(std::istream& input, std::ostream& output, const BatchSettings& settings,
              BatchSummary& summary, BatchError& error);

} // namespace rooftop::cli
