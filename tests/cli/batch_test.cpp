#include "cli/batch.h"
#include "cli/csv.h"
#include "core/strings/csv_text.h"

#include <gtest/gtest.h>

#include <sstream>

namespace rooftop::cli {
namespace {

TEST(Csv, ReadsQuotedFieldsAndSkipsBlankLines) {
    const auto rows = parseCsv("a,b\r\n\"x, y\",\"say \"\"hi\"\"\"\n\n\"two\nlines\",z\n1", ',');
    ASSERT_EQ(rows.size(), 4u);
    EXPECT_EQ(rows[1].fields, (CsvRow{"x, y", "say \"hi\""}));
    EXPECT_EQ(rows[2].fields, (CsvRow{"two\nlines", "z"}));
    EXPECT_EQ(rows[2].lineNumber, 4);
    EXPECT_EQ(rows[3].fields, (CsvRow{"1"}));
    EXPECT_EQ(rows[3].lineNumber, 6);
    EXPECT_EQ(parseCsv("a\n\"open", ',').back().fault, CsvFault::UnclosedQuote);
}

TEST(Csv, ReadsWhatSpreadsheetsWrite) {
    // A byte-order mark, CR-only line ends, a quoted CR LF kept as it is.
    std::istringstream in("\xEF\xBB\xBFmodel;flow\r1;2\r\r\"a\r\nb\";3\r");
    CsvReader reader(in);
    EXPECT_EQ(reader.delimiter(), ';');
    CsvLine row;
    ASSERT_TRUE(reader.next(row));
    EXPECT_EQ(row.fields, (CsvRow{"model", "flow"}));
    ASSERT_TRUE(reader.next(row));
    EXPECT_EQ(row.fields, (CsvRow{"1", "2"}));
    EXPECT_EQ(row.lineNumber, 2);
    ASSERT_TRUE(reader.next(row));
    EXPECT_EQ(row.fields, (CsvRow{"a\r\nb", "3"}));
    EXPECT_EQ(row.lineNumber, 4);
    EXPECT_FALSE(reader.next(row));
}

TEST(Csv, GuessesTheDelimiterAndQuotesOnWrite) {
    EXPECT_EQ(guessDelimiter("model;flow\n1,5;2"), ';');
    EXPECT_EQ(guessDelimiter("model,flow"), ',');
    EXPECT_EQ(guessDelimiter("model\tflow"), '\t');
    std::string out;
    appendCsvRow(out, {"plain", "with;semicolon", "q\"uote"}, ';');
    EXPECT_EQ(out, "plain;\"with;semicolon\";\"q\"\"uote\"\n");
    EXPECT_EQ(parseCsv(out, ';').front().fields, (CsvRow{"plain", "with;semicolon", "q\"uote"}));
}

// A record past its bound is refused with the line it starts on, and reading
// goes on after the line where the bound was passed, as a spreadsheet shows
// the lines.
TEST(Csv, ARecordIsBounded) {
    const std::string longLine(2 * kMaxCsvRecordBytes, 'x');
    std::string manyLines;
    for (int i = 0; i < 30000; ++i) {
        manyLines += std::string(99, 'y') + "\n"; // 3 MB of lines inside one quote
    }
    const std::string wide(kMaxCsvFields, ',');
    const struct {
        const char* name;
        std::string text;
        CsvFault fault;
        int lastLine; // of the refused record
        int nextLine; // where the good row after it starts
    } cases[] = {
        {"unclosed quote on one line", "a,b\n1,2\n\"open" + longLine + "\n3,4\n", CsvFault::TooLong,
         3, 4},
        {"unclosed quote over lines", "a,b\n1,2\n\"open\n" + manyLines + "3,4\n", CsvFault::TooLong,
         3 + static_cast<int>(kMaxCsvRecordBytes / 100) + 1, 4 + 30000},
        {"unquoted", "a,b\n1,2\n" + longLine + "\r\n3,4\n", CsvFault::TooLong, 3, 4},
        {"too many fields", "a,b\n1,2\n" + wide + "\n3,4\n", CsvFault::TooManyFields, 3, 4},
    };
    for (const auto& c : cases) {
        std::vector<CsvLine> rows = parseCsv(c.text, ',');
        ASSERT_GE(rows.size(), 4u) << c.name;
        EXPECT_EQ(rows[1].fields, (CsvRow{"1", "2"})) << c.name;
        EXPECT_EQ(rows[2].fault, c.fault) << c.name;
        EXPECT_EQ(rows[2].lineNumber, 3) << c.name;
        EXPECT_TRUE(rows[2].fields.empty()) << c.name;
        EXPECT_EQ(rows.back().fields, (CsvRow{"3", "4"})) << c.name;
        EXPECT_EQ(rows.back().lineNumber, c.nextLine) << c.name;
        EXPECT_EQ(rows[2].lastLine, c.lastLine) << c.name;
        // The lines after the one where the bound was passed are rows again.
        EXPECT_EQ(rows.size(), static_cast<std::size_t>(4 + c.nextLine - 1 - c.lastLine)) << c.name;
    }
    // A record as long as the bound, its quotes and line end included, is still read.
    const std::string atBound(kMaxCsvRecordBytes - 3, 'z');
    const auto rows = parseCsv("a\n\"" + atBound + "\"\n", ',');
    ASSERT_EQ(rows.size(), 2u);
    EXPECT_EQ(rows[1].fault, CsvFault::None);
    EXPECT_EQ(rows[1].fields, (CsvRow{atBound}));
}

struct BatchRun {
    bool done = false;
    std::string output;
    BatchSummary summary;
    BatchError error;
    std::vector<std::string> carried;
};

BatchRun batch(const std::string& input, char separator = '.', int jobs = 1,
               bool localeGiven = false) {
    BatchRun run;
    std::istringstream in(input);
    std::ostringstream out;
    BatchSettings settings;
    settings.reading.separator = separator;
    settings.reading.localeGiven = localeGiven;
    settings.jobs = jobs;
    settings.carried = [&](const std::vector<std::string>& names) { run.carried = names; };
    run.done = runBatch(in, out, settings, run.summary, run.error);
    run.output = out.str();
    return run;
}

TEST(Batch, ComputesEveryReadableRowAndReportsTheOthers) {
    const BatchRun run = batch("model,mode,refrigerant,flow,outdoor-share,distance\n"
                               "Faroven 78,cooling,R407C,15800,20,10\n"
                               "Faroven 78,cooling,R407C,9479,20,10\n"
                               "Faroven 78,cooling,R407C\n"
                               "Gadget 7,cooling,R407C,,,\n"
                               "Faroven 78,heating,R22,,,0\n"
                               "Corvalo 34,,,,,\n"
                               "Faroven 78,cooling,R407C,15800,20,10,more\n");
    ASSERT_TRUE(run.done) << run.error.text;
    const auto rows = parseCsv(run.output, ',');
    ASSERT_EQ(rows.size(), 8u);
    const CsvRow& header = rows[0].fields;
    ASSERT_EQ(header.size(), 1 + 6 + 2 + 8 + 2u);
    EXPECT_EQ(header[7], "status");
    EXPECT_EQ(header[9], "capacity");

    auto status = [&](int row) { return rows[row].fields[7]; };
    auto messages = [&](int row) { return rows[row].fields[8]; };
    EXPECT_EQ(status(1), "ok");
    EXPECT_EQ(rows[1].fields[9], "81.2");
    EXPECT_EQ(rows[1].fields[0], "2") << "line numbers of the input";
    EXPECT_EQ(status(2), "error") << "the screen refuses the flow";
    EXPECT_EQ(messages(2), "flow \"9479\": Portata aria troppo bassa");
    EXPECT_EQ(status(3), "ok") << "a short row's missing cells are empty";
    EXPECT_EQ(rows[3].fields[9], "77.8") << "the defaults' capacity";
    EXPECT_EQ(status(4), "error");
    EXPECT_NE(messages(4).find("unknown model \"Gadget 7\""), std::string::npos);
    EXPECT_EQ(status(5), "no_result") << "the driver refuses a distance of 0";
    EXPECT_EQ(rows[5].fields[9], "");
    EXPECT_EQ(status(6), "ok") << "empty cells take the defaults";
    EXPECT_EQ(status(7), "error");
    EXPECT_EQ(messages(7), "the row has 7 fields, the header 6");
    for (const CsvLine& row : rows) {
        EXPECT_EQ(row.fields.size(), header.size()) << "line " << row.lineNumber;
    }
    EXPECT_EQ(run.summary.rows, 7);
    EXPECT_EQ(run.summary.withResult, 3);
}

TEST(Batch, TakesSpreadsheetHeadersAndCarriesUnknownColumns) {
    const BatchRun run = batch("\xEF\xBB\xBF Tag , MODEL ,Outdoor-Temp,project,\r"
                               "RTU-1,Faroven 78, 30 ,Roof \"east\",\r"
                               "RTU-2,bristane 34,35,,\r");
    ASSERT_TRUE(run.done) << run.error.text;
    EXPECT_EQ(run.carried, (std::vector<std::string>{" Tag ", "project"}));
    const auto rows = parseCsv(run.output, ',');
    ASSERT_EQ(rows.size(), 3u);
    EXPECT_EQ(rows[0].fields[1], " Tag ");
    EXPECT_EQ(rows[0].fields[5], "status");
    EXPECT_EQ(rows[1].fields[1], "RTU-1");
    EXPECT_EQ(rows[1].fields[4], "Roof \"east\"") << "carried unchanged";
    EXPECT_EQ(rows[1].fields[5], "ok");
    EXPECT_EQ(rows[2].fields[5], "ok");
    EXPECT_EQ(run.summary.withResult, 2);
}

// A header naming the fans' and controls' powers rates each row's unit on
// them; without such a column the rows are as they always were.
TEST(Batch, FanAndControlPowerColumnsRateEachRowsUnit) {
    const BatchRun run = batch("model;indoor-fan-power;Outdoor-Fan-Power;controls-power\n"
                               "Faroven 78;4,5;1,6;0,2\n"
                               "Faroven 78;;;\n"
                               "Faroven 239;;;\n"
                               "Faroven 78;x;;\n");
    ASSERT_TRUE(run.done) << run.error.text;
    EXPECT_TRUE(run.carried.empty()) << "the powers are known columns";
    const auto rows = parseCsv(run.output, ';');
    ASSERT_EQ(rows.size(), 5u);
    const CsvRow& header = rows[0].fields;
    const CsvRow tail(header.end() - 5, header.end());
    EXPECT_EQ(tail, (CsvRow{"ieer", "ieerBasis", "ieerWithinScope", "seerOn", "ratingNotice"}));
    const auto rating = [&](std::size_t row) {
        const CsvRow& fields = rows[row].fields;
        return CsvRow(fields.end() - 5, fields.end() - 1);
    };
    // As rooftop-calc rating gives them, with the file's decimal comma.
    EXPECT_EQ(rating(1), (CsvRow{"3,17", "unit", "true", "3,17"}));
    EXPECT_EQ(rows[1].fields.back(), "IEER, unit (indoor fan 4,5 kW, outdoor fans 1,6 kW, "
                                     "controls 0,2 kW). Figures calculated by the program from "
                                     "its own model of the unit: not certified figures.");
    EXPECT_EQ(rating(2), (CsvRow{"6,50", "compressors", "true", "5,83"}));
    EXPECT_EQ(rating(3)[2], "false") << "beyond 760,000 Btu/h";
    EXPECT_EQ(rows[4].fields[5], "error");
    EXPECT_EQ(rows[4].fields[6].rfind("indoor-fan-power \"x\"", 0), 0u) << rows[4].fields[6];
    for (const CsvLine& row : rows) {
        EXPECT_EQ(row.fields.size(), header.size()) << "line " << row.lineNumber;
    }
}

TEST(Batch, OutputIsTheSameWhateverTheNumberOfJobs) {
    std::string input = "model,outdoor-temp,refrigerant\n";
    for (int i = 0; i < 700; ++i) {
        input += (i % 3 == 0 ? "Corvalo 61," : "Faroven 78,") + std::to_string(20 + i % 30) +
                 (i % 2 ? ",R134a\n" : ",R22\n");
    }
    const BatchRun one = batch(input, '.', 1);
    const BatchRun three = batch(input, '.', 3);
    ASSERT_TRUE(one.done && three.done);
    EXPECT_EQ(one.output, three.output);
    EXPECT_EQ(one.summary.rows, 700);
    EXPECT_EQ(three.summary.withResult, one.summary.withResult);
}

TEST(Batch, CommaLocaleWritesSemicolonSeparatedRows) {
    const BatchRun run = batch("model;flow\nFaroven 78;15800,0\n", ',');
    ASSERT_TRUE(run.done);
    const auto rows = parseCsv(run.output, ';');
    ASSERT_EQ(rows.size(), 2u);
    EXPECT_EQ(rows[1].fields[3], "ok");
    const std::string& capacity = rows[1].fields[5];
    EXPECT_NE(capacity.find(','), std::string::npos) << capacity;
    EXPECT_EQ(capacity.find('.'), std::string::npos) << capacity;
}

// A ';' file is what a spreadsheet saves where the comma separates decimals.
TEST(Batch, SemicolonFilesAreReadWithTheDecimalComma) {
    // Byte-order mark and CR LF, as a spreadsheet saves; the outdoor
    // temperatures of each row name the same point (35.5 degC) or are refused.
    const BatchRun run = batch("\xEF\xBB\xBFmodel;outdoor-temp;flow;tag\r\n"
                               "Faroven 78;35,5;15800;comma\r\n"
                               "Faroven 78;35.5;15800;point\r\n"
                               "Faroven 78; 35,50 ;;blanks\r\n"
                               "Faroven 78;35,5\r\n"
                               "Faroven 78;1.000;;grouping?\r\n"
                               "Faroven 78;35;15.800;grouping?\r\n"
                               "Faroven 78;1.000,5;;both\r\n");
    ASSERT_TRUE(run.done) << run.error.text;
    const auto rows = parseCsv(run.output, ';');
    ASSERT_EQ(rows.size(), 8u) << run.output;
    EXPECT_EQ(rows[0].fields[5], "status");
    const std::string capacity = rows[1].fields[7];
    EXPECT_NE(capacity.find(','), std::string::npos) << "written as read: " << capacity;
    for (const int row : {1, 2, 3, 4}) {
        EXPECT_EQ(rows[row].fields[5], "ok") << row;
        EXPECT_EQ(rows[row].fields[7], capacity) << row;
    }
    EXPECT_EQ(rows[2].fields[2], "35.5") << "the cell itself is carried as given";
    for (const int row : {5, 6, 7}) {
        EXPECT_EQ(rows[row].fields[5], "error") << row;
        EXPECT_NE(rows[row].fields[6].find("\".\" is not the decimal separator here"),
                  std::string::npos)
            << rows[row].fields[6];
    }
    // A locale given says which separator the file's numbers have.
    const BatchRun point =
        batch("model;outdoor-temp\nFaroven 78;35.5\nFaroven 78;35,5\n", '.', 1, true);
    const auto pointRows = parseCsv(point.output, ',');
    ASSERT_EQ(pointRows.size(), 3u) << point.output;
    EXPECT_EQ(pointRows[1].fields[3], "ok");
    EXPECT_EQ(pointRows[2].fields[3], "error");
}

TEST(Batch, AQuoteNeverClosedCostsItsRowOnly) {
    const BatchRun run = batch("model,outdoor-temp,tag\n"
                               "Faroven 78,35,a\n"
                               "Faroven 78,35,\"open" +
                               std::string(kMaxCsvRecordBytes, 'x') +
                               "\n"
                               "Faroven 78,36,b\n"
                               "Corvalo 61,30,c\n");
    ASSERT_TRUE(run.done) << run.error.text;
    const auto rows = parseCsv(run.output, ',');
    ASSERT_EQ(rows.size(), 5u);
    EXPECT_EQ(rows[1].fields[4], "ok");
    EXPECT_EQ(rows[2].fields[0], "3");
    EXPECT_EQ(rows[2].fields[4], "error");
    EXPECT_EQ(rows[2].fields[5], "the row runs past 1048576 bytes (is a quoted field not "
                                 "closed?); reading goes on after line 3");
    EXPECT_EQ(rows[2].fields[3], "") << "the refused text is not carried";
    EXPECT_EQ(rows[3].fields[0], "4");
    EXPECT_EQ(rows[3].fields[3], "b");
    EXPECT_EQ(rows[3].fields[4], "ok");
    EXPECT_EQ(rows[4].fields[0], "5");
    EXPECT_EQ(rows[4].fields[4], "ok");
    EXPECT_EQ(run.summary.rows, 4);
    EXPECT_EQ(run.summary.withResult, 3);
}

TEST(Batch, UnusableHeaderStopsBeforeAnyRow) {
    for (const char* input : {"", "model,Model\nFaroven 34,Faroven 40\n"}) {
        const BatchRun run = batch(input);
        EXPECT_FALSE(run.done) << input;
        EXPECT_TRUE(run.output.empty()) << input;
    }
    EXPECT_NE(batch("flow, model , MODEL\n").error.text.find("\"model\" is named twice"),
              std::string::npos);
    const BatchRun open = batch("model,\"flow\nFaroven 78,15800\n");
    EXPECT_FALSE(open.done);
    EXPECT_EQ(open.error.text, "the header row cannot be read: a quoted field is not closed");
}

} // namespace
} // namespace rooftop::cli
