// rooftop-calc select run as a user runs it: the ranking agrees with the core
// selection, in each output form, and bad usage is refused.
#include "calc_run.h"
#include "cli/csv.h"
#include "core/calculation/load_selection.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <cstdio>
#include <cstdlib>
#include <string>

namespace rooftop::cli {
namespace {

using test::CalcRun;

// rooftop-calc select with these options.
CalcRun run(const std::string& arguments) {
    // Every call goes through the rooftop-calc executable, so a test sees only its exit status and
    // the text it prints.
    return test::runCalc("select " + arguments);
}

// The same selection asked of the core: Italian mode word, defaults of the mode.
LoadSelectionRequest coreRequest(double load, const char* mode, char separator) {
    LoadSelectionRequest r;
    r.requiredCapacity = load;
    // The conditions start from the defaults of the given mode, written with the given separator,
    // so a test then overrides only the boxes its command line sets.
    r.conditions = selectionDefaults(mode, separator);
    r.languageCode = 2;
    r.decimalSeparator = separator;
    return r;
}

TEST(SelectCommand, CsvRowsAreTheCoreSelectionInItsOrder) {
    // With the it_IT locale the comma is the decimal separator, so "60,5" is the load 60.5 that
    // the core request below uses. The same text without a locale is refused as a thousands
    // separator, as ExitStatusTellsWhetherAnyModelMeetsTheLoad checks.
    const CalcRun r = run("--load 60,5 --mode heating --series Corvalo --outdoor-temp -2 "
                          "--flow 15000 --locale it_IT --csv");
    ASSERT_EQ(r.status, 0) << r.out;
    // The CSV fields are split on ';' here because the Italian locale's comma is already taken by
    // decimals; without a locale the tests split on ','.
    const std::vector<CsvLine> lines = parseCsv(r.out, ';');
    ASSERT_FALSE(lines.empty());
    const CsvRow& header = lines.front().fields;
    ASSERT_EQ(header[0], "rank");
    ASSERT_EQ(header[4], "model");
    ASSERT_EQ(header[8], "capacity");

    // The command's "heating" is asked of the core as the Italian mode word, and with ',' so that
    // shown figures come out in the same form as the CSV.
    LoadSelectionRequest q = coreRequest(60.5, "Riscaldamento", ',');
    q.series = Series::Corvalo;
    q.conditions.conditions[Condition::OutdoorTemperature] = "-2";
    q.conditions.conditions[Condition::AirFlow] = "15000";
    const LoadSelection s = selectByLoad(q);
    // The CSV holds one header row, then every ranked candidate in rank order, then every rejected
    // one; the counts must match exactly.
    ASSERT_EQ(lines.size(), 1 + s.ranked.size() + s.rejected.size());
    for (std::size_t i = 0; i < s.ranked.size(); ++i) {
        const CsvRow& row = lines[1 + i].fields;
        // Ranks in the CSV count from 1, while the index into ranked counts from 0.
        EXPECT_EQ(row[0], std::to_string(i + 1));
        EXPECT_EQ(row[1], "ok");
        EXPECT_EQ(row[4], s.ranked[i].model);
        EXPECT_EQ(row[6], refrigerantText(s.ranked[i].refrigerant));
        // Capacity and absorbed power are compared as the core's shown text, so the CSV keeps the
        // core's rounding and decimal comma.
        EXPECT_EQ(row[8],
                  shownText(s.ranked[i].performance->shown, Result::Capacity, q.decimalSeparator));
        EXPECT_EQ(row[12], shownText(s.ranked[i].performance->shown, Result::AbsorbedPower,
                                     q.decimalSeparator));
    }
    // The windows of sizes 34 and 257 exclude 15000 m3/h.
    const CsvRow& first = lines[1 + s.ranked.size()].fields;
    // A rejected row carries a reason code in column 1 and its readable text in column 2; here the
    // model's flow window of 3900 - 7150 m3/h leaves out 15000.
    EXPECT_EQ(first[1], "flow_outside_window");
    EXPECT_EQ(first[2], "Air flow outside the model's range: 3900 - 7150 m3/h");
    EXPECT_EQ(first[4], "Corvalo 34");
}

TEST(SelectCommand, JsonCarriesTheUnroundedFigures) {
    const CalcRun r = run("--load 60 --sensible 45 --series Ustrane --refrigerant R22 --json");
    ASSERT_EQ(r.status, 0) << r.out;
    LoadSelectionRequest q = coreRequest(60, "Raffreddamento", '.');
    q.requiredSensible = 45;
    q.series = Series::Ustrane;
    q.refrigerant = Refrigerant::R22;
    const LoadSelection s = selectByLoad(q);
    const Candidate& best = s.ranked.front();
    // %.17g prints enough significant digits to tell any double apart, so a match proves the JSON
    // carries the full values, not the rounded ones of the table.
    char expected[400];
    std::snprintf(
        expected, sizeof expected,
        R"({"rank":1,"series":"Ustrane","model":"%s","size":%d,"refrigerant":"R22",)"
        R"("airFlow":%.17g,"solvedBy":"iteration","capacity":%.17g,"margin":%.17g,"sensibleCapacity":%.17g,)",
        best.model.c_str(), best.size, best.airFlow, best.performance->capacity, best.margin,
        best.performance->sensibleCapacity);
    // Only the leading fields of the best candidate's object are matched as a substring; the
    // fields after sensibleCapacity are not checked.
    EXPECT_NE(r.out.find(expected), std::string::npos) << expected << "\n" << r.out;
    // rfind at position 0 is a starts-with test: the document must open with the ok status.
    EXPECT_EQ(r.out.rfind(R"({"status":"ok")", 0), 0u) << r.out;
}

TEST(SelectCommand, TableListsTheRankingAndTheReasons) {
    // The margin is capacity over load: Faroven 91 gives 81.7 kW on 60, about 36.2 %, under the 40
    // allowed, while Faroven 120 at 80.4 % is left out as too large.
    const CalcRun r = run("--load 60 --series Faroven --refrigerant R407C --outdoor-temp 44 "
                          "--max-oversize 40");
    ASSERT_EQ(r.status, 0) << r.out;
    // Numbers right-aligned under their headings, with their column's decimals.
    EXPECT_NE(r.out.find("  #  Model       Refr.  Air m3/h  Cap. kW  Margin %  Sens. kW  Power kW"
                         "  COP  Supply °C  SPL dB(A)  Price €  Weight kg  Notes\n"
                         "  1  Faroven 91  R407C     19200     81.7      36.2      69.6      32.3"
                         "  2.5       14.6       59.9    28000       1870\n"),
              std::string::npos)
        << r.out;
    EXPECT_NE(r.out.find("Faroven 78   R407C  Outdoor temperature beyond the unit's limit"),
              std::string::npos)
        << r.out;
    // The undersized unit's figures are not pinned; only the start of its reason is.
    EXPECT_NE(r.out.find("Faroven 61   R407C  Capacity too small ("), std::string::npos) << r.out;
    EXPECT_NE(r.out.find("Faroven 120  R407C  Capacity too large (108.3 kW, 80.4 %)"),
              std::string::npos)
        << r.out;
}

TEST(SelectCommand, FallbackPointsAreMarkedAndMissingPointsSayWhy) {
    // At 40 degC outdoor the R134a passes of several sizes collapse; the
    // fallback finds their points.
    const std::string warm = "--load 60 --series Faroven --refrigerant R134a --outdoor-share 20 "
                             "--outdoor-temp 40 --max-oversize none";
    CalcRun r = run(warm);
    ASSERT_EQ(r.status, 0) << r.out;
    EXPECT_NE(r.out.find("   1  Faroven 78   R134a     15800     62.0"), std::string::npos)
        << r.out;
    // A unit whose point came from the fallback method ends its row with that note after the
    // weight.
    EXPECT_NE(r.out.find("26830       1820  fallback method\n"), std::string::npos) << r.out;
    // A row ending right after the weight has no note, so that unit was solved by its own passes.
    EXPECT_NE(r.out.find("36520       2360\n"), std::string::npos) << "own passes: no note";

    r = run(warm + " --csv");
    const std::vector<CsvLine> lines = parseCsv(r.out, ',');
    ASSERT_GT(lines.size(), 1u);
    const CsvRow& header = lines[0].fields;
    // end()[-2] and end()[-1] are the last two columns, checked by name so that the test does not
    // depend on how many columns come before them.
    ASSERT_EQ(header.end()[-2], "solvedBy");
    ASSERT_EQ(header.end()[-1], "balanceReason");
    EXPECT_EQ(lines[1].fields[4], "Faroven 78");
    EXPECT_EQ(lines[1].fields.end()[-2], "fallback");
    // A solved point has no balance reason, so the last field is empty.
    EXPECT_EQ(lines[1].fields.end()[-1], "");

    // Hot humid air: no R134a size has a point, each says why.
    const std::string hot = "--load 60 --series Faroven --refrigerant R134a --return-temp 35 "
                            "--return-rh 70 --outdoor-share 50 --outdoor-temp 45 --outdoor-rh 70";
    const std::string why = "No operating point: evaporating above the compressors' range (0 to "
                            "20 °C)";
    r = run(hot);
    // Status 1 with no usage error: every candidate is rejected, so no model meets the load.
    EXPECT_EQ(r.status, 1);
    EXPECT_NE(r.out.find("Faroven 78   R134a  " + why), std::string::npos) << r.out;
    r = run(hot + " --json --language en");
    const auto json = nlohmann::json::parse(r.out);
    EXPECT_TRUE(json["ranked"].empty());
    // Each of the 14 R134a sizes is rejected, and the loop checks every one for the same reason.
    ASSERT_EQ(json["rejected"].size(), 14u);
    for (const auto& c : json["rejected"]) {
        SCOPED_TRACE(c["model"].get<std::string>());
        EXPECT_EQ(c["reason"], "no_operating_point");
        EXPECT_EQ(c["reasonText"], why);
        EXPECT_EQ(c["balanceReason"], "evaporating_above_range");
        // A candidate without an operating point has no solvedBy key at all, not an empty one.
        EXPECT_FALSE(c.contains("solvedBy"));
        ASSERT_EQ(c["messages"].size(), 1u);
        EXPECT_EQ(c["messages"][0]["text"],
                  "No operating point of the unit with these data: the balance would need an "
                  "evaporating temperature above 20 °C, over the compressors' range (0 to 20 "
                  "°C). Change the design conditions.");
    }
    r = run(hot + " --csv");
    // In the CSV the reason code comes before its text, and then the series and the model.
    EXPECT_NE(r.out.find(",no_operating_point," + why + ",Faroven,Faroven 78,"), std::string::npos)
        << r.out;
    // The row ends with an empty solvedBy field, then the balance reason code.
    EXPECT_NE(r.out.find(",,evaporating_above_range\n"), std::string::npos) << r.out;
}

TEST(SelectCommand, MaxOversizeLeavesOutTheUnitsLargerThanItAllows) {
    struct Case {
        const char* option;
        double limit; // negative: none
    };
    const Case cases[] = {
        {"", 25},
        {"--max-oversize 0", 0},
        {"--max-oversize 12.5", 12.5},
        {"--max-oversize 100", 100},
        {"--max-oversize none", -1},
        {"--max-oversize ' NONE '", -1},
    };
    for (const Case& k : cases) {
        const CalcRun r = run(std::string("--load 60 --series Corvalo --csv ") + k.option);
        // Status 1 is allowed as well as 0, since a tight limit such as 0 may leave no model
        // ranked.
        ASSERT_LE(r.status, 1) << k.option << ": " << r.out;
        LoadSelectionRequest q = coreRequest(60, "Raffreddamento", '.');
        q.series = Series::Corvalo;
        if (k.limit < 0) {
            q.maxOversize.reset();
        } else {
            q.maxOversize = k.limit;
        }
        const LoadSelection s = selectByLoad(q);
        const std::vector<CsvLine> lines = parseCsv(r.out, ',');
        ASSERT_EQ(lines.size(), 1 + s.ranked.size() + s.rejected.size()) << k.option;
        int tooLarge = 0;
        for (std::size_t i = 0; i < s.ranked.size(); ++i) {
            EXPECT_EQ(lines[1 + i].fields[4], s.ranked[i].model) << k.option;
            // With no limit the bound 1e300 lets every margin pass.
            EXPECT_LE(s.ranked[i].margin, k.limit < 0 ? 1e300 : k.limit) << k.option;
        }
        for (std::size_t i = 0; i < s.rejected.size(); ++i) {
            const CsvRow& row = lines[1 + s.ranked.size() + i].fields;
            if (row[1] == "too_large") {
                ++tooLarge;
                EXPECT_EQ(row[2], "Capacity too large");
            }
        }
        // Too-large rows appear for every limit in the table, 100 included, and never without one.
        EXPECT_EQ(tooLarge == 0, k.limit < 0) << k.option;
    }
    // Written with the locale's comma.
    const CalcRun comma = run("--load 60 --series Corvalo --max-oversize 12,5 --locale it_IT");
    // The limit typed with the locale's comma is echoed with it in the summary.
    EXPECT_NE(comma.out.find("capacity up to 12,5 % above the load"), std::string::npos)
        << comma.out;
}

TEST(SelectCommand, ExitStatusTellsWhetherAnyModelMeetsTheLoad) {
    // Status 1: a load of 500 kW is met by no Faroven size, in the table and in JSON alike.
    EXPECT_EQ(run("--load 500 --series Faroven").status, 1);
    EXPECT_EQ(run("--load 500 --series Faroven --json").status, 1);
    // Series and refrigerant names are taken after trimming the spaces and regardless of case.
    EXPECT_EQ(run("--load 60 --series ' corvalo ' --refrigerant r22").status, 0);
    EXPECT_EQ(run("--load 60 --series Bristane --outdoor-share 0").status, 0);

    struct Bad {
        const char* arguments;
        const char* says;
    };
    // Each case is a usage error ending with status 2. Range checks of the input boxes answer in
    // Italian, the others in English, and the value missing after --max-oversize is reported by
    // naming the option.
    const Bad cases[] = {
        {"--series Faroven", "--load is required"},
        {"--load many", "not a number"},
        {"--load 60,5", "thousands"},
        {"--load 60 --refrigerant R410A", "unknown refrigerant"},
        {"--load 60 --series Farovan", "unknown series"},
        {"--load 60 --json --csv", "excludes"},
        {"--load 60 --series bristane --outdoor-share 10", "its share is 0"},
        {"--load 60 --return-rh 80", "Percentuale umidità non corretta"},
        {"--load 60 --mode heating --sensible 20", "solo in raffreddamento"},
        {"--load 60 --distance 0", "Distanza dalla macchina"},
        {"--load 60 --max-oversize -5", "0 or more, or none"},
        {"--load 60 --max-oversize lots", "not a number"},
        {"--load 60 --max-oversize 25%", "not a number"},
        {"--load 60 --max-oversize", "--max-oversize"},
    };
    for (const Bad& b : cases) {
        const CalcRun r = run(b.arguments);
        EXPECT_EQ(r.status, 2) << b.arguments;
        EXPECT_NE(r.out.find(b.says), std::string::npos) << b.arguments << ": " << r.out;
    }
}

} // namespace
} // namespace rooftop::cli
