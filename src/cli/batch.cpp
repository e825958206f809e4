#include "cli/batch.h"

#include "cli/csv.h"
#include "cli/outcome_output.h"
#include "cli/point_request.h"

#include <variant>

namespace rooftop::cli {

namespace {

std::string joinedMessages(const Messages& messages) {
    std::string out;
    for (const Message& m : messages) {
        if (!out.empty()) {
            out += " | ";
        }
        out += std::string(iconName(m.icon)) + ": " + m.text;
    }
    return out;
}

} // namespace

bool runBatch(const std::string& input, char decimalSeparator, Progress progress,
              BatchResult& result, BatchError& error) {
    const char inputDelimiter = guessDelimiter(input);
    std::vector<CsvLine> lines = parseCsv(input, inputDelimiter);
    if (lines.empty()) {
        error.text = "the input has no header row";
        return false;
    }
    const CsvRow header = lines.front().fields;
    for (const std::string& name : header) {
        if (!isPointField(name)) {
            error.text = "unknown column \"" + name + "\" in the header";
            return false;
        }
    }

    // A comma decimal separator needs another field delimiter.
    const char outputDelimiter = decimalSeparator == ',' ? ';' : ',';
    CsvRow outHeader{"line"};
    outHeader.insert(outHeader.end(), header.begin(), header.end());
    outHeader.insert(outHeader.end(), {"status", "messages"});
    for (const ShownText& s : shownTexts(CalculationOutcome{})) {
        outHeader.push_back(s.key);
    }
    result.csv.clear();
    appendCsvRow(result.csv, outHeader, outputDelimiter);

    const int total = static_cast<int>(lines.size()) - 1;
    result.summary = BatchSummary{total, 0};
    const ReportData emptyReport;
    for (int i = 1; i <= total; ++i) {
        const CsvLine& line = lines[i];
        CsvRow row{std::to_string(line.lineNumber)};
        auto fail = [&](const std::string& why) {
            row.resize(1 + header.size());
            row.insert(row.end(), {"error", why});
            row.resize(row.size() + 8);
        };
        for (std::size_t f = 0; f < header.size(); ++f) {
            row.push_back(f < line.fields.size() ? line.fields[f] : std::string());
        }
        if (!line.wellFormed) {
            fail("a quoted field is not closed");
        } else if (line.fields.size() != header.size()) {
            fail("the row has " + std::to_string(line.fields.size()) + " fields, the header " +
                 std::to_string(header.size()));
        } else {
            PointFields fields;
            for (std::size_t f = 0; f < header.size(); ++f) {
                fields[header[f]] = line.fields[f];
            }
            const auto request = buildRequest(fields, decimalSeparator);
            if (const auto* bad = std::get_if<RequestError>(&request)) {
                fail(bad->text);
            } else {
                const CalculationOutcome outcome =
                    calcola(std::get<CalculationRequest>(request), emptyReport);
                row.push_back(outcome.hasResult() ? "ok" : "no_result");
                row.push_back(joinedMessages(outcome.messages));
                for (ShownText& s : shownTexts(outcome)) {
                    row.push_back(std::move(s.text));
                }
                result.summary.withResult += outcome.hasResult() ? 1 : 0;
            }
        }
        appendCsvRow(result.csv, row, outputDelimiter);
        if (progress != nullptr && (i % 256 == 0 || i == total)) {
            progress(i, total);
        }
    }
    return true;
}

} // namespace rooftop::cli
