/*
 * Checks dumpJson in two ways. First, texts that are not valid UTF-8 must still give JSON that
 * parses back. Second, numbers are written by JsonNumbers mode: the first mode covers the whole
 * document, and the map overrides it for the value under a named key.
 */
#include "cli/json_output.h"

#include <gtest/gtest.h>

#include <limits>

namespace rooftop::cli {
namespace {

TEST(JsonOutput, TextsThatAreNotUtf8StillMakeValidJson) {
    const Json document = {{"model", "Faroven \xff\xfe 78"},
                           {"quote", "say \"hi\"\\\n\x01"},
                           {"truncated", "\xE2\x82"}};
    const std::string text = dumpJson(document);
    const Json read = Json::parse(text);
    EXPECT_EQ(read["model"], "Faroven \xEF\xBF\xBD\xEF\xBF\xBD 78") << "each bad byte a U+FFFD";
    EXPECT_EQ(read["quote"], "say \"hi\"\\\n\x01");
    EXPECT_EQ(read["truncated"], "\xEF\xBF\xBD");
}

TEST(JsonOutput, NumbersAsThisProgramAlwaysWroteThem) {
    const Json document = {{"exact", 0.94},
                           {"whole", 15800.0},
                           {"count", 92},
                           {"none", std::numeric_limits<double>::quiet_NaN()},
                           {"report", {{"Pompaggio", static_cast<double>(0.94f)}, {"Peso", 2100.0}}},
                           {"list", {1.5, -0.0}}};
    // Exact writes 17 significant digits, so 0.94 reads 0.93999999999999995. SinglePrecision under
    // "report" gives nine digits, NaN becomes null, and whole doubles drop their fraction.
    EXPECT_EQ(dumpJson(document, {JsonNumbers::Exact, {{"report", JsonNumbers::SinglePrecision}}}),
              R"({"exact":0.93999999999999995,"whole":15800,"count":92,"none":null,)"
              R"("report":{"Pompaggio":0.939999998,"Peso":2100},"list":[1.5,-0]})"
              "\n");
    // AsShown gives the shortest text, and -0.0 comes out as 0, where Exact keeps -0.
    EXPECT_EQ(dumpJson({{"shown", 26.55}, {"zero", -0.0}}, {JsonNumbers::AsShown}),
              R"({"shown":26.55,"zero":0})"
              "\n");
}

} // namespace
} // namespace rooftop::cli
