#include "cli/batch.h"

#include "cli/command_words.h"
#include "cli/csv.h"
#include "cli/outcome_output.h"
#include "cli/rating_powers_input.h"
#include "core/ratings/rating_table.h"
#include "core/strings/csv_text.h"
#include "core/strings/number_text.h"

#include <algorithm>
#include <atomic>
#include <optional>
#include <thread>
#include <variant>

namespace rooftop::cli {

namespace {

// How the input's columns are used: the point field each names, or none for
// a column carried through.
struct Columns {
    CsvRow names; // as the header gives them
    std::vector<std::optional<std::string>> fields;
    std::vector<std::string> carried;
    bool ratings = false; // a column of the fans' and controls' powers: each row rated
};

// What a row rated adds after the point's results.
const CsvRow kRatingColumns{"ieer", "ieerBasis", "ieerWithinScope", "seerOn", "ratingNotice"};

// The unit of `request` rated on the basis of `powers`: the IEER, its basis
// and scope, the SEERon, and what they are.
CsvRow ratingCells(const CalculationRequest& request, const RatingPowers& powers, char separator) {
    CsvRow cells(kRatingColumns.size());
    const std::optional<Refrigerant> refrigerant = refrigerantFromText(request.refrigerant);
    const std::optional<UnitRatings> ratings =
        refrigerant ? rateUnit(request.model, *refrigerant, powers) : std::nullopt;
    if (!ratings) {
        return cells;
    }
    const auto eer = [&](const std::optional<double>& value) {
        return value ? fixedText(*value, 2, separator) : std::string();
    };
    cells[0] = eer(ratings->ahri.value);
    cells[1] = basisKey(ratings->basis());
    cells[2] = ratings->ahri.withinScope ? (*ratings->ahri.withinScope ? "true" : "false") : "";
    cells[3] = eer(ratings->en14825.value);
    cells[4] = basisLabel(commandWords("ieer"), powers, kCommandWordsLanguage, separator) + ". " +
               std::string(commandWords("ratings_not_certified"));
    return cells;
}

bool allEmpty(const CsvRow& row, std::size_t from) {
    return std::all_of(row.begin() + static_cast<std::ptrdiff_t>(std::min(from, row.size())),
                       row.end(), [](const std::string& f) { return trimmed(f).empty(); });
}

std::variant<Columns, BatchError> readHeader(CsvRow header) {
    // A trailing delimiter leaves empty names at the end.
    while (!header.empty() && trimmed(header.back()).empty()) {
        header.pop_back();
    }
    Columns columns;
    for (const std::string& given : header) {
        std::optional<std::string_view> field = pointField(given);
        if (!field) {
            field = ratingPowerField(given);
            columns.ratings = columns.ratings || field.has_value();
        }
        if (!field) {
            columns.fields.emplace_back();
            columns.carried.push_back(given);
            continue;
        }
        const std::string name(*field);
        if (std::find(columns.fields.begin(), columns.fields.end(), name) != columns.fields.end()) {
            return BatchError{commandWords("column_twice", {name})};
        }
        columns.fields.emplace_back(name);
    }
    columns.names = std::move(header);
    return columns;
}

// Why a record could not be read; empty when it could.
std::string faultText(const CsvLine& line) {
    const std::string skipped = commandWords("reading_goes_on", {std::to_string(line.lastLine)});
    switch (line.fault) {
    case CsvFault::None:
        break;
    case CsvFault::UnclosedQuote:
        return std::string(commandWords("quote_not_closed"));
    case CsvFault::TooLong:
        return commandWords("row_too_long", {std::to_string(kMaxCsvRecordBytes)}) + skipped;
    case CsvFault::TooManyFields:
        return commandWords("row_too_many_fields", {std::to_string(kMaxCsvFields)}) + skipped;
    }
    return {};
}

// A number of a ';' file read with the decimal comma: a point that cannot
// group thousands ("1.5", "26.25") is taken as a decimal point, as the file may
// come from elsewhere; one that could ("1.000") stays, and is refused.
std::string spreadsheetNumber(std::string_view cell) {
    const std::string_view text = trimmed(cell);
    const std::size_t point = text.find('.');
    const bool one = point != std::string_view::npos &&
                     text.find('.', point + 1) == std::string_view::npos &&
                     text.find(',') == std::string_view::npos;
    if (!one || text.size() - point - 1 == 3) {
        return std::string(cell);
    }
    std::string out(text);
    out[point] = ',';
    return out;
}

bool isCondition(std::string_view field) {
    return std::any_of(std::begin(kConditions), std::end(kConditions), [&](const ConditionInfo& c) {
        return quantityRow(c.condition).option == field;
    });
}

// What a row holds in memory while it waits for its turn.
std::size_t footprint(const CsvLine& line) {
    std::size_t bytes = sizeof(CsvLine) + line.fields.size() * sizeof(std::string);
    for (const std::string& field : line.fields) {
        bytes += field.size();
    }
    return bytes;
}

// The output row of one input row.
std::string resultRow(const CsvLine& line, const Columns& columns, const PointReading& reading,
                      bool pointsToo, char delimiter, bool& withResult) {
    const std::size_t width = columns.names.size();
    CsvRow row{std::to_string(line.lineNumber)};
    for (std::size_t f = 0; f < width; ++f) {
        row.push_back(f < line.fields.size() ? line.fields[f] : std::string());
    }
    const std::size_t added =
        outcomeColumns().size() + (columns.ratings ? kRatingColumns.size() : 0);
    auto fail = [&](const std::string& why) {
        row.insert(row.end(), {"error", why});
        row.resize(row.size() + added - 2);
    };
    withResult = false;
    if (const std::string why = faultText(line); !why.empty()) {
        fail(why);
    } else if (!allEmpty(line.fields, width)) {
        fail(commandWords("row_field_count",
                          {std::to_string(line.fields.size()), std::to_string(width)}));
    } else {
        // A short row's missing cells are empty: they take the defaults.
        PointFields fields;
        PointFields powerFields;
        for (std::size_t f = 0; f < std::min(width, line.fields.size()); ++f) {
            if (const auto& field = columns.fields[f]) {
                const bool power = ratingPowerField(*field).has_value();
                (power ? powerFields : fields)[*field] = pointsToo && (power || isCondition(*field))
                                                             ? spreadsheetNumber(line.fields[f])
                                                             : line.fields[f];
            }
        }
        const auto request = buildRequest(fields, reading);
        const auto powers = readRatingPowers(powerFields, reading.separator);
        if (const auto* bad = std::get_if<RequestError>(&request)) {
            fail(describe(*bad, ""));
        } else if (const auto* badPower = std::get_if<RequestError>(&powers)) {
            fail(describe(*badPower, ""));
        } else {
            const CalculationRequest& point = std::get<CalculationRequest>(request);
            const CalculationOutcome outcome = calcola(point, ReportData{});
            const CsvRow cells = outcomeCells(outcome, reading.language, reading.separator);
            row.insert(row.end(), cells.begin(), cells.end());
            if (columns.ratings) {
                const CsvRow rated =
                    ratingCells(point, std::get<RatingPowers>(powers), reading.separator);
                row.insert(row.end(), rated.begin(), rated.end());
            }
            withResult = outcome.hasResult();
        }
    }
    std::string text;
    appendCsvRow(text, row, delimiter);
    return text;
}

// Rows taken from the input at a time: enough for every job to keep busy,
// few enough that memory does not grow with the input, even where each row is
// as long as a row may be.
constexpr std::size_t kRowsPerJob = 256;
constexpr std::size_t kChunkBytes = 8 * kMaxCsvRecordBytes;

} // namespace

std::string summaryText(const BatchSummary& summary) {
    std::string text = commandWords(
        "rows_with_result", {std::to_string(summary.rows), std::to_string(summary.withResult)});
    if (summary.linesInOpenQuotes > 0) {
        text += commandWords("lines_in_open_quotes", {std::to_string(summary.linesInOpenQuotes),
                                                      std::to_string(summary.firstOpenQuoteLine)});
    }
    return text;
}

bool runBatch(std::istream& input, std::ostream& output, const BatchSettings& settings,
              BatchSummary& summary, BatchError& error) {
    summary = {};
    CsvReader reader(input);
    CsvLine headerLine;
    if (!reader.next(headerLine)) {
        error.text = commandWords(reader.failed() ? OwnTextKey("input_not_readable")
                                                  : OwnTextKey("no_header_row"));
        return false;
    }
    if (headerLine.fault != CsvFault::None) {
        error.text = commandWords("header_not_readable", {faultText(headerLine)});
        return false;
    }
    auto header = readHeader(headerLine.fields);
    if (auto* bad = std::get_if<BatchError>(&header)) {
        error = *bad;
        return false;
    }
    const Columns columns = std::move(std::get<Columns>(header));
    if (settings.carried && !columns.carried.empty()) {
        settings.carried(columns.carried);
    }

    // A ';' file is what a spreadsheet writes where the comma separates
    // decimals: without --locale its numbers are read, and the results
    // written, so.
    PointReading reading = settings.reading;
    const bool pointsToo = !reading.localeGiven && reader.delimiter() == ';';
    if (pointsToo) {
        reading.separator = ',';
    }
    const char delimiter = csvDelimiter(reading.separator);
    CsvRow outHeader{"line"};
    outHeader.insert(outHeader.end(), columns.names.begin(), columns.names.end());
    const CsvRow added = outcomeColumns();
    outHeader.insert(outHeader.end(), added.begin(), added.end());
    if (columns.ratings) {
        outHeader.insert(outHeader.end(), kRatingColumns.begin(), kRatingColumns.end());
    }
    std::string text;
    appendCsvRow(text, outHeader, delimiter);
    output << text;

    const std::size_t jobs = static_cast<std::size_t>(std::max(1, settings.jobs));
    std::vector<CsvLine> chunk(kRowsPerJob * jobs);
    std::vector<std::string> rows(chunk.size());
    std::vector<char> results(chunk.size());
    for (;;) {
        std::size_t count = 0;
        std::size_t held = 0;
        while (count < chunk.size() && held < kChunkBytes && reader.next(chunk[count])) {
            held += footprint(chunk[count]);
            ++count;
        }
        if (count == 0) {
            break;
        }
        std::atomic<std::size_t> next{0};
        auto work = [&] {
            for (std::size_t i = next++; i < count; i = next++) {
                bool withResult = false;
                rows[i] = resultRow(chunk[i], columns, reading, pointsToo, delimiter, withResult);
                results[i] = withResult ? 1 : 0;
            }
        };
        {
            std::vector<std::jthread> helpers;
            for (std::size_t j = 1; j < std::min(jobs, count); ++j) {
                helpers.emplace_back(work);
            }
            work();
        }
        for (std::size_t i = 0; i < count; ++i) {
            output << rows[i];
            summary.withResult += results[i];
            if (chunk[i].quoteOpen) {
                summary.linesInOpenQuotes += chunk[i].lastLine - chunk[i].lineNumber + 1;
                if (summary.firstOpenQuoteLine == 0) {
                    summary.firstOpenQuoteLine = chunk[i].lineNumber;
                }
            }
            // A long row's memory is not kept for a short one that follows.
            chunk[i] = CsvLine{};
            rows[i] = std::string();
        }
        summary.rows += static_cast<std::int64_t>(count);
        if (!output) {
            error.text = commandWords("output_not_writable");
            return false;
        }
        if (settings.progress) {
            settings.progress({summary.rows, reader.consumed()});
        }
    }
    if (reader.failed()) {
        error.text = commandWords("input_not_readable");
        return false;
    }
    output.flush();
    if (!output) {
        error.text = commandWords("output_not_writable");
        return false;
    }
    return true;
}

} // namespace rooftop::cli
