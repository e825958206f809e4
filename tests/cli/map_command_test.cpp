// rooftop-calc map run as a user runs it: the table, CSV and JSON of a map,
// each point as the single calculation gives it, and the usage errors.
#include "calc_run.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <sstream>
#include <string>
#include <vector>

namespace {

using rooftop::test::CalcRun;
using rooftop::test::runCalc;

// Splits on '\n' with std::getline, so a final newline adds no empty line, and a CR before a
// newline stays in its line.
std::vector<std::string> lines(const std::string& text) {
    std::vector<std::string> out;
    std::istringstream in(text);
    for (std::string line; std::getline(in, line);) {
        out.push_back(line);
    }
    return out;
}

// The search restarts one character after each hit, so overlapping hits count: "aa" occurs twice
// in "aaa".
std::size_t count(const std::string& text, const std::string& what) {
    std::size_t n = 0;
    for (auto at = text.find(what); at != std::string::npos; at = text.find(what, at + 1)) {
        ++n;
    }
    return n;
}

// The text of "key":"..." in a JSON text.
std::string shown(const std::string& json, const std::string& key) {
    const std::string needle = "\"" + key + "\":\"";
    const auto at = json.find(needle);
    if (at == std::string::npos) {
        return "<none>";
    }
    const auto begin = at + needle.size();
    // The value ends at the next '"', which suits the plain numbers and words read here.
    return json.substr(begin, json.find('"', begin) - begin);
}

// The operating point these tests share; its outdoor-temp map runs from 20 to 45 in steps of 1.
const std::string kPoint = "--model 'Faroven 78' --outdoor-share 20 --distance 10";

TEST(RooftopCalcMap, CsvRowsAreTheSingleCalculations) {
    const CalcRun map = runCalc("map --vary outdoor-temp " + kPoint + " --csv");
    ASSERT_EQ(map.status, 0) << map.out;
    const std::vector<std::string> rows = lines(map.out);
    // A header plus one row for each whole degree from 20 to 45 gives 1 + 26 = 27 lines.
    ASSERT_EQ(rows.size(), 27u) << map.out;
    EXPECT_EQ(rows[0], "Outdoor air temperature (°C),Cooling capacity (kW),Compressor absorbed "
                       "power (kW),COP,Supply air temperature (°C),Supply air humidity (%),Max "
                       "outdoor air temperature (°C),Notes");
    for (const int t : {20, 35, 42}) {
        // The single calculation's boxes, as its JSON gives them.
        const CalcRun single = runCalc(kPoint + " --outdoor-temp " + std::to_string(t) + " --json");
        ASSERT_EQ(single.status, 0) << single.out;
        // A row is the swept value followed by the six result fields, in the order the header
        // names them.
        std::string expected = std::to_string(t);
        for (const char* key : {"capacity", "absorbedPower", "cop", "supplyTemperature",
                                "supplyHumidity", "outdoorLimit"}) {
            expected += ',';
            expected += shown(single.out, key);
        }
        // Row 1 holds 20 degrees, so t sits at row t - 19 (35 at row 16). The empty Notes field
        // leaves a trailing comma.
        EXPECT_EQ(rows[static_cast<std::size_t>(t - 19)], expected + ",") << single.out;
    }
    // 45 lies past the outdoor limit, so its six results are blank and only Notes is filled.
    EXPECT_EQ(rows[26], "45,,,,,,,beyond the outdoor temperature limit");
}

TEST(RooftopCalcMap, TableMarksTheOperatingPoint) {
    const CalcRun r = runCalc("map --vary outdoor-temp " + kPoint + " --locale it");
    ASSERT_EQ(r.status, 0) << r.out;
    const std::vector<std::string> out = lines(r.out);
    EXPECT_EQ(out[0], "Faroven 78 - R407C - Raffreddamento");
    // With --locale it, decimals take a comma, as in 81,2 and 42,52.
    EXPECT_EQ(out[2], "Operating point: 35 °C, 81,2 kW, COP 3,5");
    EXPECT_EQ(out[3], "Outdoor temperature limit: 42,52 °C");
    EXPECT_EQ(count(r.out, "\n*"), 2u) << r.out; // the row and the legend
    // The marked row starts with '*' and the value 35 right-aligned, followed by its capacity.
    EXPECT_NE(r.out.find("\n*          35      81,2"), std::string::npos) << r.out;
    // With the limit at 42,52 °C, rows 43, 44 and 45 lie beyond it, which gives three notes.
    EXPECT_EQ(count(r.out, "beyond the outdoor temperature limit"), 3u);
}

TEST(RooftopCalcMap, JsonOverTheAirFlow) {
    const CalcRun r = runCalc("map --vary flow " + kPoint + " --mode heating --json");
    ASSERT_EQ(r.status, 0) << r.out;
    EXPECT_NE(
        r.out.find(
            R"("mode":"Riscaldamento","variable":"flow","operatingPoint":{"value":15800,"status":"ok")"),
        std::string::npos)
        << r.out;
    // Eleven flows from 9480 to 17380 m3/h are 10 steps of 790.
    EXPECT_EQ(count(r.out, R"("status":"ok")"), 12u) << "11 flows and the operating point";
    EXPECT_NE(r.out.find(R"({"value":9480,"status":"ok")"), std::string::npos);
    EXPECT_NE(r.out.find(R"({"value":17380,"status":"ok")"), std::string::npos);
    // The document outlives the loop: a member of a temporary would not.
    const nlohmann::json map = nlohmann::json::parse(r.out);
    // Every point over the flow range has numbers, is solved by iteration and gives no reason.
    for (const auto& point : map["points"]) {
        EXPECT_TRUE(point["capacity"].is_number()) << point;
        EXPECT_TRUE(point["outdoorLimit"].is_number()) << point;
        EXPECT_EQ(point["solvedBy"], "iteration");
        EXPECT_TRUE(point["reason"].is_null());
    }
}

TEST(RooftopCalcMap, GapsInJsonHaveNoNumbers) {
    const CalcRun r =
        runCalc("map --vary outdoor-temp --model 'Ustrane 78' --outdoor-share 100 --json");
    ASSERT_EQ(r.status, 0) << r.out;
    // A stopped point still carries its note and messages, while capacity and the other results
    // are JSON null, not 0.
    EXPECT_NE(
        r.out.find(
            R"({"value":20,"status":"stopped","solvedBy":null,"reason":null,"note":"stopped: Temperatura aria di mandata troppo bassa","messages":[{"icon":"error","key":"coil_inlet_too_cold","text":"Temperatura aria di mandata troppo bassa"}],"capacity":null)"),
        std::string::npos)
        << r.out;
    // At 45 the point is past the outdoor limit, and its status says so.
    EXPECT_NE(r.out.find(R"({"value":45,"status":"outdoor_limit")"), std::string::npos);
}

TEST(RooftopCalcMap, FallbackPointsAndGapsSayHowOrWhy) {
    // The R134a passes collapse between 39 and 42 degC; the fallback fills
    // the row.
    CalcRun r = runCalc("map --vary outdoor-temp --model 'Faroven 78' --refrigerant R134a "
                        "--outdoor-share 20 --json");
    ASSERT_EQ(r.status, 0) << r.out;
    const auto points = nlohmann::json::parse(r.out)["points"];
    // This refrigerant's map runs from 20 to 50 degrees: 31 points, against 26 for the default.
    ASSERT_EQ(points.size(), 31u);
    for (const auto& point : points) {
        const int t = point["value"];
        // Points from 39 to 42 must be filled by the fallback, with its note and one
        // fallback_point message. Every other point is solved by iteration, with no note.
        const bool fallback = t >= 39 && t <= 42;
        SCOPED_TRACE(t);
        EXPECT_EQ(point["status"], "ok");
        EXPECT_TRUE(point["capacity"].is_number());
        EXPECT_EQ(point["solvedBy"], fallback ? "fallback" : "iteration");
        EXPECT_EQ(point["note"], fallback ? "fallback method" : "");
        EXPECT_EQ(point["messages"].size(), fallback ? 1u : 0u);
        if (fallback) {
            EXPECT_EQ(point["messages"][0]["key"], "fallback_point");
        }
    }

    // Hot humid air: above 40 degC R134a would have to evaporate above its range.
    const std::string hot = "map --vary outdoor-temp --model 'Faroven 78' --refrigerant R134a "
                            "--return-temp 35 --return-rh 70 --outdoor-share 50 --outdoor-rh 70";
    const std::string note =
        "no balance point: evaporating above the compressors' range (0 to 20 °C)";
    // --language en asks for the English note compared below.
    r = runCalc(hot + " --json --language en");
    ASSERT_EQ(r.status, 0) << r.out;
    // The document outlives the loop: a member of a temporary would not.
    const nlohmann::json map = nlohmann::json::parse(r.out);
    for (const auto& point : map["points"]) {
        const int t = point["value"];
        SCOPED_TRACE(t);
        // Up to 40 degrees a balance point exists. Above it, each point reports no_operating_point
        // with the reason key, the note and one matching message, and has no results.
        if (t <= 40) {
            EXPECT_EQ(point["status"], "ok");
            EXPECT_TRUE(point["reason"].is_null());
            continue;
        }
        EXPECT_EQ(point["status"], "no_operating_point");
        EXPECT_TRUE(point["solvedBy"].is_null());
        EXPECT_EQ(point["reason"], "evaporating_above_range");
        EXPECT_EQ(point["note"], note);
        EXPECT_TRUE(point["capacity"].is_null());
        ASSERT_EQ(point["messages"].size(), 1u);
        EXPECT_EQ(point["messages"][0]["key"], "evaporating_above_range");
        EXPECT_NE(point["messages"][0]["text"].get<std::string>().find(
                      "the balance would need an evaporating temperature above 20 °C"),
                  std::string::npos);
    }
    r = runCalc(hot + " --csv");
    // In CSV the point at 50 has blank results and the note in the Notes column.
    EXPECT_NE(r.out.find("\n50,,,,,,," + note + "\n"), std::string::npos) << r.out;
    r = runCalc(hot);
    // The table prints the note once for each of the ten points from 41 to 50.
    EXPECT_EQ(count(r.out, note), 10u) << r.out;
}

// Each case gives the arguments, the exit status they must end with and a text the output must
// contain. Every refusal ends with 2; only --help ends with 0.
TEST(RooftopCalcMap, UsageAndRefusals) {
    struct Case {
        std::string arguments;
        int status;
        std::string says;
    };
    const Case cases[] = {
        {"map " + kPoint, 2, "--vary is required"},
        {"map --vary humidity " + kPoint, 2, "humidity not in {outdoor-temp,flow}"},
        {"map --vary flow --json --csv " + kPoint, 2, "excludes"},
        {"map --vary flow --colour red " + kPoint, 2, "unknown option --colour"},
        {"map --vary flow --series Faroven", 2, "give a model, or a series with a size"},
        {"map --vary flow " + kPoint + " --refrigerant R410A", 2,
         "unknown refrigerant \"R410A\" (R407C, R22 or R134a)"},
        {"map --vary flow --model 'Faroven 99'", 2, "unknown model \"Faroven 99\""},
        {"map --vary flow " + kPoint + " --outdoor-rh abc", 2, "Valore non numerico"},
        {"map --help", 0, "rooftop-calc map [OPTIONS]"},
    };
    for (const Case& c : cases) {
        const CalcRun r = runCalc(c.arguments);
        EXPECT_EQ(r.status, c.status) << c.arguments << "\n" << r.out;
        EXPECT_NE(r.out.find(c.says), std::string::npos) << c.arguments << "\n" << r.out;
    }
}

// The first column of a map's CSV.
std::vector<std::string> sweptColumn(const std::string& csv) {
    std::vector<std::string> values;
    const std::vector<std::string> rows = lines(csv);
    // ';' between fields where the comma separates decimals.
    const char delimiter = !rows.empty() && rows[0].find(';') != std::string::npos ? ';' : ',';
    // Row 0 is the header, so values start at row 1. A row without the delimiter is taken whole.
    for (std::size_t i = 1; i < rows.size(); ++i) {
        values.push_back(rows[i].substr(0, rows[i].find(delimiter)));
    }
    return values;
}

using Values = std::vector<std::string>;

TEST(RooftopCalcMap, ARangeOfTheUsersOwn) {
    const struct {
        std::string arguments;
        Values swept;
    } cases[] = {
        {"--vary outdoor-temp --from 30 --to 32 --step 0.5", {"30", "30.5", "31", "31.5", "32"}},
        // Steps of a tenth read as tenths, not as their sums' last bits.
        {"--vary outdoor-temp --from 20 --to 20.3 --step 0.1", {"20", "20.1", "20.2", "20.3"}},
        // The last value is where the steps stop short of --to.
        {"--vary outdoor-temp --from 40 --to 45 --step 2", {"40", "42", "44"}},
        {"--vary outdoor-temp --from 44", {"44", "45"}},
        {"--vary outdoor-temp --to 21", {"20", "21"}},
        {"--vary flow --from 10000 --to 12000 --step 1000", {"10000", "11000", "12000"}},
        {"--vary outdoor-temp --from=-5 --to 0 --step 2.5 --mode heating", {"-5", "-2.5", "0"}},
        {"--vary outdoor-temp --from 30 --to 31 --step 0,5 --locale it", {"30", "30,5", "31"}},
    };
    // The whole first column is compared, so both the values and how each is written count: with
    // --locale it, 30.5 reads 30,5.
    for (const auto& c : cases) {
        const CalcRun r = runCalc("map " + c.arguments + " --model 'Faroven 78' --csv");
        ASSERT_EQ(r.status, 0) << c.arguments << "\n" << r.out;
        EXPECT_EQ(sweptColumn(r.out), c.swept) << c.arguments;
    }
    // The map's own range given as such draws the map as without it.
    const struct {
        std::string plain;
        std::string range;
    } same[] = {
        {"--vary outdoor-temp", " --from 20 --to 45 --step 1"},
        {"--vary outdoor-temp --mode heating", " --step 1"},
    };
    // Giving the default range explicitly must produce byte for byte the same output. Both cooling
    // (20 to 45) and heating step by 1 by default.
    for (const auto& c : same) {
        const std::string plain = "map " + c.plain + " " + kPoint;
        EXPECT_EQ(runCalc(plain + c.range).out, runCalc(plain).out) << c.range;
    }
    // The operating point keeps its mark inside a range of the user's.
    const CalcRun marked =
        runCalc("map --vary outdoor-temp --from 30 --to 40 --step 5 --model 'Faroven 78'");
    // From 30 to 40 in steps of 5 the values are 30, 35 and 40, so the operating point 35 is one
    // of them and keeps its '*'.
    EXPECT_NE(marked.out.find("\n*          35 "), std::string::npos) << marked.out;
}

TEST(RooftopCalcMap, RangesTheMapCannotDrawAreRefused) {
    const struct {
        std::string arguments;
        std::string says;
    } cases[] = {
        {"--vary outdoor-temp --from 40 --to 30", "--from 40 is above --to 30"},
        {"--vary outdoor-temp --step 0", "--step 0: the step must be above 0"},
        {"--vary outdoor-temp --step -1", "--step -1: the step must be above 0"},
        {"--vary outdoor-temp --step 0.001",
         "the range would give more than 1000 points: give a larger --step"},
        {"--vary outdoor-temp --from 10",
         "the map goes from 20 to 45 °C for this unit: --from and --to must lie within"},
        {"--vary outdoor-temp --to 50 --refrigerant R134a --from 49", ""},
        {"--vary outdoor-temp --mode heating --from -10",
         "the map goes from -5 to 20 °C for this unit"},
        {"--vary flow --to 20000", "the map goes from 9480 to 17380 m3/h for this unit"},
        {"--vary flow --from abc", "--from \"abc\": not a number"},
        {"--vary outdoor-temp --from 30,5",
         "--from \"30,5\": \",\" is not the decimal separator here"},
        {"--vary outdoor-temp --step inf", "--step \"inf\": not a number"},
    };
    for (const auto& c : cases) {
        const CalcRun r = runCalc("map " + c.arguments + " --model 'Faroven 78'");
        // An empty expected text marks a range that must be accepted: 49 to 50 lies within the
        // R134a map's 20 to 50.
        if (c.says.empty()) {
            EXPECT_EQ(r.status, 0) << c.arguments << "\n" << r.out;
            continue;
        }
        // --step 0.001 over 20 to 45 would give 25000 points, past the limit of 1000, so it is
        // refused with status 2 like the other cases.
        EXPECT_EQ(r.status, 2) << c.arguments << "\n" << r.out;
        // rfind at position 0 tests a prefix: each refusal's output must begin with "rooftop-calc
        // map: " followed by the message.
        EXPECT_EQ(r.out.rfind("rooftop-calc map: " + c.says, 0), 0u) << c.arguments << "\n"
                                                                     << r.out;
    }
}

} // namespace
