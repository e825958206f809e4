// --compressors: cooling with the first K of the unit's compressors, on a point
// and as a batch column, and the counts refused.
#include "calc_run.h"
#include "cli/batch.h"
#include "cli/csv.h"
#include "cli/point_request.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <sstream>
#include <string>
#include <variant>

namespace rooftop::cli {
namespace {

using test::CalcRun;
using test::runCalc;

nlohmann::json pointJson(const std::string& arguments) {
    const CalcRun run = runCalc(arguments + " --json");
    EXPECT_EQ(run.status, 0) << run.out;
    return nlohmann::json::parse(run.out);
}

TEST(CompressorsOption, EveryCompressorIsTheScreensPointAndFewerGiveLess) {
    const std::string point = "--model 'Faroven 137' --outdoor-share 20 --distance 10";
    const nlohmann::json every = pointJson(point);
    EXPECT_FALSE(every.contains("compressors"));
    const nlohmann::json four = pointJson(point + " --compressors 4");
    EXPECT_EQ(four["compressors"], 4);
    EXPECT_EQ(four["shown"], every["shown"]);
    EXPECT_EQ(four["point"], every["point"]) << "bit for bit the routine without a count";
    double previous = 0;
    for (const int k : {2, 3, 4}) {
        const nlohmann::json j = pointJson(point + " --compressors " + std::to_string(k));
        const double capacity = j["shown"]["capacity"].get<double>();
        EXPECT_GT(capacity, previous) << k;
        previous = capacity;
    }
    const CalcRun table = runCalc(point + " --compressors 3 --language en");
    EXPECT_NE(table.out.find("Faroven 137  R407C  Cooling  3 compressors"), std::string::npos)
        << table.out;
}

TEST(CompressorsOption, CountsTheUnitDoesNotHaveAreRefused) {
    struct Case {
        PointFields fields;
        const char* says;
    };
    const Case cases[] = {
        {{{"model", "Faroven 78"}, {"compressors", "3"}}, "from 1 to 2, the Faroven 78's"},
        {{{"model", "Faroven 257"}, {"compressors", "5"}}, "from 1 to 4"},
        {{{"model", "Faroven 78"}, {"compressors", "0"}}, "from 1 to 2"},
        {{{"model", "Faroven 78"}, {"compressors", "-1"}}, "from 1 to 2"},
        {{{"model", "Faroven 78"}, {"compressors", "1.5"}}, "whole number"},
        {{{"model", "Faroven 78"}, {"compressors", "two"}}, "whole number"},
        {{{"model", "Faroven 78"}, {"compressors", "1"}, {"mode", "heating"}}, "cooling only"},
    };
    for (const Case& c : cases) {
        const auto result = buildRequest(c.fields, {});
        ASSERT_TRUE(std::holds_alternative<RequestError>(result)) << c.says;
        const std::string text = describe(std::get<RequestError>(result), "--");
        EXPECT_NE(text.find("--compressors"), std::string::npos) << text;
        EXPECT_NE(text.find(c.says), std::string::npos) << text;
    }
    const auto one = buildRequest({{"model", "Faroven 78"}, {"compressors", " 1 "}}, {});
    ASSERT_TRUE(std::holds_alternative<CalculationRequest>(one));
    EXPECT_EQ(std::get<CalculationRequest>(one).compressors, 1);
}

TEST(CompressorsOption, ABatchColumnRunsEachRowWithItsCount) {
    std::istringstream in("model,compressors\n"
                          "Faroven 78,\n"
                          "Faroven 78,1\n"
                          "Faroven 78,2\n"
                          "Faroven 78,3\n");
    std::ostringstream out;
    BatchSettings settings;
    settings.jobs = 1;
    BatchSummary summary;
    BatchError error;
    ASSERT_TRUE(runBatch(in, out, settings, summary, error)) << error.text;
    const auto rows = parseCsv(out.str(), ',');
    ASSERT_EQ(rows.size(), 5u);
    const CsvRow& header = rows[0].fields;
    const auto column = [&](const std::string& name) {
        for (std::size_t i = 0; i < header.size(); ++i) {
            if (header[i] == name) {
                return i;
            }
        }
        ADD_FAILURE() << name;
        return std::size_t{0};
    };
    const std::size_t status = column("status");
    const std::size_t capacity = column("capacity");
    EXPECT_EQ(rows[1].fields[capacity], rows[3].fields[capacity]) << "2 of 2 is every one";
    EXPECT_LT(std::stod(rows[2].fields[capacity]), std::stod(rows[3].fields[capacity]));
    EXPECT_EQ(rows[4].fields[status], "error");
    EXPECT_EQ(summary.withResult, 3);
}

} // namespace
} // namespace rooftop::cli
