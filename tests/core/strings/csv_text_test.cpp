/*
 * Tests how appendCsvRow adds one row to text that is already there: it writes the fields joined
 * by the given delimiter, ends the row with "\n", and quotes a field only when it holds the
 * delimiter, a quote, a CR or a LF, doubling any quote inside. The last test checks that
 * csvDelimiter picks the delimiter from the decimal separator.
 */
#include "core/strings/csv_text.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace rooftop {
namespace {

// One row, its delimiter, and the exact text appendCsvRow must add; an empty row and a row of one
// empty field both give just "\n".
struct RowCase {
    std::vector<std::string> row;
    char delimiter;
    const char* written;
};

// clang-format off
const RowCase kRows[] = {
    {{"Faroven 78", "81,2", ""},           ';', "Faroven 78;81,2;\n"},
    {{"81,2", "a;b"},                      ',', "\"81,2\",a;b\n"},
    {{"81,2", "a;b"},                      ';', "81,2;\"a;b\"\n"},
    {{"a\tb", "c"},                        '\t', "\"a\tb\"\tc\n"},
    {{"detto \"così\""},                   ',', "\"detto \"\"così\"\"\"\n"},
    {{"\"", "x"},                          ',', "\"\"\"\",x\n"},
    {{"two\nlines", "cr\ronly", "x"},      ',', "\"two\nlines\",\"cr\ronly\",x\n"},
    {{"a\r\nb"},                           ',', "\"a\r\nb\"\n"},
    // Blanks around a field and UTF-8 text stand as they are.
    {{" RTU-1 ", "°C", "Umidità"},         ',', " RTU-1 ,°C,Umidità\n"},
    {{""},                                 ',', "\n"},
    {{"", ""},                             ',', ",\n"},
    {{},                                   ',', "\n"},
};
// clang-format on

TEST(CsvText, QuotesOnlyTheFieldsThatNeedIt) {
    for (const RowCase& c : kRows) {
        // Starting from text that is already there checks that the row is appended and the earlier
        // text is kept.
        std::string out = "before\n";
        appendCsvRow(out, c.row, c.delimiter);
        EXPECT_EQ(out, std::string("before\n") + c.written) << c.written;
    }
}

TEST(CsvText, TheDelimiterStepsAsideForADecimalComma) {
    // With a decimal comma, a comma would split numbers such as "81,2", so the delimiter becomes a
    // semicolon.
    EXPECT_EQ(csvDelimiter(','), ';');
    EXPECT_EQ(csvDelimiter('.'), ',');
}

} // namespace
} // namespace rooftop
