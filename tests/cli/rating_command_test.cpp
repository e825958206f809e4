// rooftop-calc rating run as a user runs it: the JSON's shape and figures, the
// CSV, the tables, and what it refuses.
#include "calc_run.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <string>

namespace {

using rooftop::test::CalcRun;
using rooftop::test::runCalc;
using Json = nlohmann::json;

// Runs the rating command with --json appended and parses what it prints. The status check is an
// EXPECT, so a wrong status is reported and parsing still goes ahead. Output that is not JSON
// makes Json::parse throw, which fails the calling test.
Json ratingJson(const std::string& arguments, int expectedStatus = 0) {
    const CalcRun run = runCalc("rating " + arguments + " --json");
    EXPECT_EQ(run.status, expectedStatus) << run.out;
    return Json::parse(run.out);
}

TEST(RooftopCalcRating, JsonHasTheStagesAndBothRatingsWithTheirPoints) {
    // No --refrigerant is given, so the R407C expected below is the one the command picks by
    // default for this model.
    const Json j = ratingJson("--model 'Faroven 78' --language en");
    EXPECT_EQ(j["model"], "Faroven 78");
    EXPECT_EQ(j["refrigerant"], "R407C");
    EXPECT_NE(j["notice"].get<std::string>().find("not certified"), std::string::npos);

    const Json& stages = j["stages"];
    // Faroven 78 has two steps, and the loop expects step i to run i + 1 compressors.
    ASSERT_EQ(stages.size(), 2u);
    for (std::size_t i = 0; i < stages.size(); ++i) {
        const Json& s = stages[i];
        EXPECT_EQ(s["compressors"], i + 1);
        for (const char* key : {"capacity", "absorbedPower", "eer", "capacityFraction"}) {
            EXPECT_TRUE(s[key].is_number()) << key;
        }
        // The reported EER must equal the reported capacity over the reported absorbed power to
        // 1e-12, so none of the three figures is rounded on its own.
        EXPECT_NEAR(s["eer"].get<double>(),
                    s["capacity"].get<double>() / s["absorbedPower"].get<double>(), 1e-12);
    }
    // The last step is full load, so its fraction is exactly 1.0 and its capacity is the reference
    // full-load figure.
    EXPECT_EQ(stages[1]["capacityFraction"], 1.0);
    EXPECT_NEAR(stages[1]["capacity"].get<double>(), 79.22496167, 1e-7);

    const Json& ieer = j["ieer"];
    EXPECT_NEAR(ieer["value"].get<double>(), 6.496853119, 1e-7);
    // The Btu figure is the W/W value times about 3.412: 6.496853 × 3.41214 ≈ 22.1682.
    EXPECT_NEAR(ieer["valueBtu"].get<double>(), 22.16818301, 1e-6);
    const char* names[] = {"A", "B", "C", "D"};
    // The IEER points' outdoor temperatures in °C and their load fractions. They are compared with
    // EXPECT_EQ, so the JSON must carry these exact doubles.
    const double ahriTemperatures[] = {35.0, 27.5, 20.0, 18.3};
    const double ahriLoads[] = {1.0, 0.75, 0.5, 0.25};
    ASSERT_EQ(ieer["points"].size(), 4u);
    for (std::size_t i = 0; i < 4; ++i) {
        const Json& p = ieer["points"][i];
        EXPECT_EQ(p["name"], names[i]);
        EXPECT_EQ(p["outdoorTemperature"], ahriTemperatures[i]);
        EXPECT_EQ(p["loadFraction"], ahriLoads[i]);
        EXPECT_TRUE(p["eer"].is_number());
        EXPECT_TRUE(p["stages"].is_array());
        // The degradation key must exist at every point, even where it holds null.
        EXPECT_TRUE(p.contains("degradation"));
    }
    // B between the two steps; D below the lowest, which cycles.
    EXPECT_EQ(ieer["points"][1]["stages"], Json::array({1, 2}));
    // Interpolating between two steps needs no cycling correction, so B's degradation is null
    // while D's is a number.
    EXPECT_TRUE(ieer["points"][1]["degradation"].is_null());
    EXPECT_EQ(ieer["points"][3]["stages"], Json::array({1}));
    EXPECT_TRUE(ieer["points"][3]["degradation"].is_number());

    const Json& en = j["en14825"];
    const double enTemperatures[] = {35, 30, 25, 20};
    ASSERT_EQ(en["points"].size(), 4u);
    for (std::size_t i = 0; i < 4; ++i) {
        const Json& p = en["points"][i];
        EXPECT_EQ(p["name"], names[i]);
        EXPECT_EQ(p["outdoorTemperature"], enTemperatures[i]);
        // EN 14825's part load falls linearly from 1 at 35 °C to 0 at 16 °C. For example, 30 °C
        // gives 14/19 ≈ 0.737 and 20 °C gives 4/19 ≈ 0.211. EXPECT_DOUBLE_EQ lets the last bits
        // differ from this test's own division.
        EXPECT_DOUBLE_EQ(p["loadFraction"].get<double>(), (enTemperatures[i] - 16) / 19);
    }
    EXPECT_TRUE(en["seerOn"].is_number());
    EXPECT_EQ(en["seerOnLabel"], "SEERon, compressors only (fans and controls not included)");
    EXPECT_NE(en["seerOnNote"].get<std::string>().find("2016/2281"), std::string::npos);
    // No fan or controls power was given, so the rating covers the compressors alone and both
    // labels say so.
    EXPECT_EQ(j["basis"], "compressors");
    EXPECT_EQ(ieer["label"], "IEER, compressors only (fans and controls not included)");
    EXPECT_EQ(ieer["withinScope"], true);
}

// Each point lists the steps it used with the figures a reader redoes it from:
// the interpolation between two, the cycling of one.
TEST(RooftopCalcRating, EveryPointListsTheFiguresOfTheStepsItUsed) {
    // Giving the auxiliary powers moves the basis to the unit, and the JSON echoes them under
    // powers.
    const Json j = ratingJson("--model 'Faroven 78' --indoor-fan-power 4.5 --outdoor-fan-power 1.6 "
                              "--controls-power 0.2");
    EXPECT_EQ(j["basis"], "unit");
    EXPECT_EQ(j["powers"], Json({{"indoorFan", 4.5}, {"outdoorFans", 1.6}, {"controls", 0.2}}));
    // The notice names the powers given, the indoor fan as "indoor fan (4.5 kW)".
    EXPECT_NE(j["basisNotice"].get<std::string>().find("indoor fan (4.5 kW)"), std::string::npos);
    for (const char* standard : {"ieer", "en14825"}) {
        SCOPED_TRACE(standard);
        for (const Json& p : j[standard]["points"]) {
            const Json& figures = p["stepFigures"];
            // Each point carries one set of figures per step it used: two where it interpolates,
            // one where it cycles.
            ASSERT_EQ(figures.size(), p["stages"].size());
            for (const Json& f : figures) {
                for (const char* key : {"compressors", "capacity", "absorbedPower", "netCapacity",
                                        "totalPower", "eer"}) {
                    ASSERT_TRUE(f[key].is_number()) << key;
                }
                // Only the indoor fan is taken off the capacity, while all three powers add to the
                // compressors' power. With step 2's 79.2 kW and 23.2 kW, net is 74.7 and total
                // 29.5, an EER of about 2.53.
                const double net = f["capacity"].get<double>() - 4.5;
                const double total = f["absorbedPower"].get<double>() + 4.5 + 1.6 + 0.2;
                EXPECT_NEAR(f["netCapacity"].get<double>(), net, 1e-12);
                EXPECT_NEAR(f["eer"].get<double>(), net / total, 1e-12);
            }
        }
    }
    // B between the steps: the unit's EERs interpolated in net capacity.
    const Json& b = j["ieer"]["points"][1];
    const Json& lower = b["stepFigures"][0];
    const Json& upper = b["stepFigures"][1];
    // B's place between the steps is measured on net capacity, with share 0 at the lower step and
    // 1 at the upper. Its EER is the straight line between the two steps' unit EERs.
    const double share = (b["load"].get<double>() - lower["netCapacity"].get<double>()) /
                         (upper["netCapacity"].get<double>() - lower["netCapacity"].get<double>());
    EXPECT_NEAR(b["eer"].get<double>(),
                lower["eer"].get<double>() +
                    (upper["eer"].get<double>() - lower["eer"].get<double>()) * share,
                1e-12);
    // D cycles the first step: only its compressors and the outdoor fans.
    const Json& d = j["ieer"]["points"][3];
    const Json& first = d["stepFigures"][0];
    const double lf = d["loadFactor"].get<double>();
    // The load factor is the load over the first step's net capacity, and the coefficient falls as
    // it grows: a factor of 0.5 gives 1.13 − 0.065 = 1.065.
    EXPECT_NEAR(lf, d["load"].get<double>() / first["netCapacity"].get<double>(), 1e-12);
    EXPECT_NEAR(d["coefficient"].get<double>(), 1.13 - 0.13 * lf, 1e-12);
    // The coefficient scales only the cycling powers. The indoor fan's 4.5 and the controls' 0.2
    // are added in full.
    EXPECT_NEAR(
        d["eer"].get<double>(),
        lf * first["netCapacity"].get<double>() /
            (lf * d["coefficient"].get<double>() * (first["absorbedPower"].get<double>() + 1.6) +
             4.5 + 0.2),
        1e-12);
    // With powers given, the label lists all three in place of "compressors only".
    EXPECT_EQ(j["ieer"]["label"],
              "IEER, unit (indoor fan 4.5 kW, outdoor fans 1.6 kW, controls 0.2 kW)");
}

TEST(RooftopCalcRating, TheTablesShowTheStepFiguresAndTheBasis) {
    // Only the indoor fan is given, so the outdoor fans and controls appear as 0.0 kW in the
    // labels, and the basis is still the unit.
    const CalcRun run = runCalc("rating --model 'Faroven 78' --indoor-fan-power 4.5 --language en");
    ASSERT_EQ(run.status, 0) << run.out;
    for (const char* says :
         {"Basis: the unit, as AHRI 340/360 and EN 14511/14825 rate it",
          "Figures of the steps used at each point",
          "Point  Compressors  Capacity (kW)  Compressors' absorbed power (kW)  Net capacity (kW)  "
          "Total power (kW)  EER (W/W)  EER (Btu/(W·h))",
          "IEER, unit (indoor fan 4.5 kW, outdoor fans 0.0 kW, controls 0.0 kW): 3.58 W/W",
          "SEERon, unit (indoor fan 4.5 kW, outdoor fans 0.0 kW, controls 0.0 kW): "}) {
        // Each line is searched as a substring, so the header's exact spacing and the 3.58 W/W
        // rounding are both checked. The SEERon line is matched only up to its value.
        EXPECT_NE(run.out.find(says), std::string::npos) << says << "\n" << run.out;
    }
}

TEST(RooftopCalcRating, AUnitBeyond760000BtuPerHourIsRatedAndMarkedOutsideTheScope) {
    // The 239 is still rated: its value is computed, and withinScope with the full-load capacity
    // in Btu/h shows why it is flagged.
    const Json j = ratingJson("--model 'Faroven 239'");
    EXPECT_EQ(j["ieer"]["withinScope"], false);
    EXPECT_TRUE(j["ieer"]["value"].is_number());
    EXPECT_GT(j["ieer"]["fullLoadCapacityBtuPerHour"].get<double>(), 760000);
    const CalcRun table = runCalc("rating --model 'Faroven 239' --language en");
    // The table puts the scope remark right after the Btu figure on the same line and states the
    // range covered on its own.
    EXPECT_NE(table.out.find("Btu/(W·h) - outside the scope of AHRI 340/360\n"), std::string::npos)
        << table.out;
    EXPECT_NE(table.out.find("AHRI 340/360 rates units of 65,000 to under 760,000 Btu/h."),
              std::string::npos);
}

TEST(RooftopCalcRating, TheReasonsFollowTheLanguageAsked) {
    // With Italian chosen, the stage's problem is in Italian, tested as a prefix with rfind(...,
    // 0). The notice keeps its English words.
    const Json italian = ratingJson("--model 'Faroven 105' --language it");
    EXPECT_EQ(italian["stages"][0]["problem"].get<std::string>().rfind(
                  "nessun punto di funzionamento nel modello: i compressori danno al massimo ", 0),
              0u);
    EXPECT_NE(italian["notice"].get<std::string>().find("not certified"), std::string::npos);
}

TEST(RooftopCalcRating, AStepWithoutOperatingPointSaysWhyAndTheLowestStepReachedCycles) {
    // One compressor of four finds no balance: C and D cycle the second.
    const Json j = ratingJson("--model 'Faroven 105' --refrigerant R407C --language en");
    // The first step of Faroven 105, with one compressor, has no balance with the coil. Its
    // problem gives the compressors' most capacity against the coil model's least.
    EXPECT_EQ(j["stages"][0]["status"], "no_operating_point");
    const std::string problem = j["stages"][0]["problem"];
    EXPECT_EQ(problem.rfind("no operating point in the unit model: its compressors give ", 0), 0u)
        << problem;
    EXPECT_NE(problem.find(" kW at most against the coil model's least "), std::string::npos);
    // The failed step does not stop the rating: the IEER is still a number.
    EXPECT_TRUE(j["ieer"]["value"].is_number());
    for (const std::size_t i : {2u, 3u}) {
        const Json& point = j["ieer"]["points"][i];
        // At C and D the second step stands in as the lowest reached. The skipped step is listed
        // in passedOver and named in the note, while the point itself carries no problem.
        EXPECT_EQ(point["stages"], Json::array({2}));
        EXPECT_EQ(point["match"], "below_lowest_step");
        ASSERT_EQ(point["passedOver"].size(), 1u);
        EXPECT_EQ(point["passedOver"][0]["compressors"], 1);
        EXPECT_EQ(point["note"].get<std::string>().rfind(
                      "below the lowest step the model reaches here, which cycles in its place; "
                      "step 1: no operating point in the unit model",
                      0),
                  0u);
        EXPECT_TRUE(point["problem"].is_null());
    }
    EXPECT_TRUE(j["ieer"]["points"][1]["passedOver"].empty()) << "B lies above the first step";
}

TEST(RooftopCalcRating, TheRefrigerantChangesTheCompressors) {
    // The same model rated with R22 and with the default R407C must give different full-load
    // capacities.
    const Json r22 = ratingJson("--model 'Faroven 78' --refrigerant R22");
    const Json r407c = ratingJson("--model 'Faroven 78'");
    EXPECT_EQ(r22["refrigerant"], "R22");
    EXPECT_NE(r22["stages"][1]["capacity"], r407c["stages"][1]["capacity"]);
}

TEST(RooftopCalcRating, CsvAndTablesCarryTheNoticeAndTheLocale) {
    // The command line's own words are English; the locale writes the numbers.
    const CalcRun csv = runCalc("rating --model 'Faroven 78' --csv --locale it_IT");
    ASSERT_EQ(csv.status, 0) << csv.out;
    EXPECT_NE(csv.out.find("not certified figures"), std::string::npos);
    EXPECT_NE(csv.out.find("Compressors;Capacity (kW)"), std::string::npos) << csv.out;
    // In the it_IT locale the numbers take comma decimals and the fields a semicolon. Step 2's
    // 79.22 kW rounds to 79,2 and its EER to 3,42.
    EXPECT_NE(csv.out.find("2;79,2;23,2;3,42"), std::string::npos) << csv.out;
    EXPECT_NE(csv.out.find("SEERon, compressors only (fans and controls not included): "),
              std::string::npos);
    EXPECT_NE(csv.out.find("Basis: compressors only"), std::string::npos);
    EXPECT_NE(csv.out.find("Figures of the steps used at each point"), std::string::npos);

    const CalcRun table = runCalc("rating --model 'Faroven 78' --language en");
    ASSERT_EQ(table.status, 0) << table.out;
    EXPECT_NE(table.out.find("not certified figures"), std::string::npos);
    // The table rounds the IEER to two decimals in both units: 6.4969 shows as 6.50 and 22.168 as
    // 22.17.
    EXPECT_NE(table.out.find("IEER, compressors only (fans and controls not included): 6.50 W/W, "
                             "22.17 Btu/(W·h)\n"),
              std::string::npos)
        << table.out;
}

TEST(RooftopCalcRating, Refusals) {
    struct Case {
        const char* arguments;
        const char* says;
    };
    // Each case must exit with status 2 and print its expected words. The cases cover a missing or
    // unknown model, near misses answered with a suggestion, --json with --csv, an option with no
    // value, and powers that are not numbers or lie outside 0 to 100 kW.
    const Case cases[] = {
        {"rating", "--model is required"},
        {"rating --model 'Faroven 35'", "unknown model \"Faroven 35\""},
        {"rating --model 'Farovn 78'", "did you mean \"Faroven 78\""},
        {"rating --model 'Faroven 78' --refrigerant R407", "did you mean \"R407C\""},
        {"rating --model 'Faroven 78' --refrigerant R410A", "R410A"},
        {"rating --model 'Faroven 78' --json --csv", "excludes"},
        {"rating --model", "--model"},
        {"rating --model 'Faroven 78' --indoor-fan-power x", "--indoor-fan-power \"x\""},
        {"rating --model 'Faroven 78' --outdoor-fan-power 101", "enter a power from 0 to 100 kW"},
        {"rating --model 'Faroven 78' --controls-power -0.1", "--controls-power \"-0.1\""},
        {"rating --model 'Faroven 78' --indoor-fan-power", "--indoor-fan-power"},
    };
    for (const Case& c : cases) {
        const CalcRun run = runCalc(c.arguments);
        EXPECT_EQ(run.status, 2) << c.arguments << "\n" << run.out;
        EXPECT_NE(run.out.find(c.says), std::string::npos) << c.arguments << "\n" << run.out;
    }
}

} // namespace
