#include "cli/batch.h"
#include "cli/csv.h"

#include <gtest/gtest.h>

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

TEST(Csv, GuessesTheDelimiterAndQuotesOnWrite) {
    EXPECT_EQ(guessDelimiter("model;flow\n1,5;2"), ';');
    EXPECT_EQ(guessDelimiter("model,flow"), ',');
    EXPECT_EQ(guessDelimiter("model\tflow"), '\t');
    std::string out;
    appendCsvRow(out, {"plain", "with;semicolon", "q\"uote"}, ';');
    EXPECT_EQ(out, "plain;\"with;semicolon\";\"q\"\"uote\"\n");
    EXPECT_EQ(parseCsv(out, ';').front().fields, (CsvRow{"plain", "with;semicolon", "q\"uote"}));
}

TEST(Batch, ComputesEveryReadableRowAndReportsTheOthers) {
    const std::string input = "model,mode,refrigerant,flow,outdoor-share,distance\n"
                              "Faroven 78,cooling,R407C,15800,20,10\n"
                              "Faroven 78,cooling,R407C,9479,20,10\n"
                              "Faroven 78,cooling,R407C\n"
                              "Gadget 7,cooling,R407C,,,\n"
                              "Faroven 78,heating,R22,,,abc\n"
                              "Corvalo 34,,,,,\n";
    BatchResult result;
    BatchError error;
    ASSERT_TRUE(runBatch(input, '.', nullptr, result, error)) << error.text;
    const auto rows = parseCsv(result.csv, ',');
    ASSERT_EQ(rows.size(), 7u);
    const CsvRow& header = rows[0].fields;
    ASSERT_EQ(header.size(), 1 + 6 + 2 + 8u);
    EXPECT_EQ(header[7], "status");
    EXPECT_EQ(header[9], "capacity");

    auto status = [&](int row) { return rows[row].fields[7]; };
    auto messages = [&](int row) { return rows[row].fields[8]; };
    EXPECT_EQ(status(1), "ok");
    EXPECT_EQ(rows[1].fields[9], "81.2");
    EXPECT_EQ(rows[1].fields[0], "2") << "line numbers of the input";
    EXPECT_EQ(status(2), "no_result");
    EXPECT_EQ(messages(2), "error: Portata aria troppo bassa");
    EXPECT_EQ(status(3), "error");
    EXPECT_NE(messages(3).find("3 fields"), std::string::npos);
    EXPECT_EQ(status(4), "error") << "unknown series";
    EXPECT_EQ(status(5), "no_result") << "a distance that is no number";
    EXPECT_EQ(rows[5].fields[9], "");
    EXPECT_EQ(status(6), "ok") << "empty cells take the defaults";
    for (const CsvLine& row : rows) {
        EXPECT_EQ(row.fields.size(), header.size()) << "line " << row.lineNumber;
    }
    EXPECT_EQ(result.summary.rows, 6);
    EXPECT_EQ(result.summary.withResult, 2);
}

TEST(Batch, CommaLocaleWritesSemicolonSeparatedRows) {
    BatchResult result;
    BatchError error;
    ASSERT_TRUE(runBatch("model;flow\nFaroven 78;15800,0\n", ',', nullptr, result, error));
    const auto rows = parseCsv(result.csv, ';');
    ASSERT_EQ(rows.size(), 2u);
    EXPECT_EQ(rows[1].fields[3], "ok");
    const std::string& capacity = rows[1].fields[5];
    EXPECT_NE(capacity.find(','), std::string::npos) << capacity;
    EXPECT_EQ(capacity.find('.'), std::string::npos) << capacity;
}

TEST(Batch, UnusableHeaderStopsBeforeAnyRow) {
    BatchResult result;
    BatchError error;
    EXPECT_FALSE(runBatch("model,colour\nFaroven 34,red\n", '.', nullptr, result, error));
    EXPECT_NE(error.text.find("colour"), std::string::npos);
    EXPECT_FALSE(runBatch("", '.', nullptr, result, error));
}

} // namespace
} // namespace rooftop::cli
