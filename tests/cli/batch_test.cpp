#include "cli/batch.h"
#include "cli/csv.h"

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
    EXPECT_FALSE(parseCsv("a\n\"open", ',').back().wellFormed);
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

struct BatchRun {
    bool done = false;
    std::string output;
    BatchSummary summary;
    BatchError error;
    std::vector<std::string> carried;
};

BatchRun batch(const std::string& input, char separator = '.', int jobs = 1) {
    BatchRun run;
    std::istringstream in(input);
    std::ostringstream out;
    BatchSettings settings;
    settings.reading.separator = separator;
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
                               "Corvalo 34,,,,,\n");
    ASSERT_TRUE(run.done) << run.error.text;
    const auto rows = parseCsv(run.output, ',');
    ASSERT_EQ(rows.size(), 7u);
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
    EXPECT_EQ(status(3), "error");
    EXPECT_NE(messages(3).find("3 fields"), std::string::npos);
    EXPECT_EQ(status(4), "error");
    EXPECT_NE(messages(4).find("unknown model \"Gadget 7\""), std::string::npos);
    EXPECT_EQ(status(5), "no_result") << "the driver refuses a distance of 0";
    EXPECT_EQ(rows[5].fields[9], "");
    EXPECT_EQ(status(6), "ok") << "empty cells take the defaults";
    for (const CsvLine& row : rows) {
        EXPECT_EQ(row.fields.size(), header.size()) << "line " << row.lineNumber;
    }
    EXPECT_EQ(run.summary.rows, 6);
    EXPECT_EQ(run.summary.withResult, 2);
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

TEST(Batch, UnusableHeaderStopsBeforeAnyRow) {
    for (const char* input : {"", "model,Model\nFaroven 34,Faroven 40\n"}) {
        const BatchRun run = batch(input);
        EXPECT_FALSE(run.done) << input;
        EXPECT_TRUE(run.output.empty()) << input;
    }
    EXPECT_NE(batch("flow, model , MODEL\n").error.text.find("\"model\" is named twice"),
              std::string::npos);
}

} // namespace
} // namespace rooftop::cli
