#pragma once

#include <string>

namespace rooftop::cli {

struct BatchSummary {
    int rows = 0;
    int withResult = 0;
};

struct BatchError {
    std::string text; // why nothing was written
};

// Computes every row of the CSV text `input` (a header naming point fields,
// then one point per row) and returns the result rows as CSV text. A row that
// cannot be read gets an error row of its own; the others are still computed.
// `progress` is called now and then with the rows done and the total.
struct BatchResult {
    std::string csv;
    BatchSummary summary;
};

using Progress = void (*)(int done, int total);

// Fails only when the header cannot be used.
bool runBatch(const std::string& input, char decimalSeparator, Progress progress,
              BatchResult& result, BatchError& error);

} // namespace rooftop::cli
