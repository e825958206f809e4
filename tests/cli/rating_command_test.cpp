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

Json ratingJson(const std::string& arguments, int expectedStatus = 0) {
    const CalcRun run = runCalc("rating " + arguments + " --json");
    EXPECT_EQ(run.status, expectedStatus) << run.out;
    return Json::parse(run.out);
}

TEST(RooftopCalcRating, JsonHasTheStagesAndBothRatingsWithTheirPoints) {
    const Json j = ratingJson("--model 'Faroven 78' --language en");
    EXPECT_EQ(j["model"], "Faroven 78");
    EXPECT_EQ(j["refrigerant"], "R407C");
    EXPECT_NE(j["notice"].get<std::string>().find("not certified"), std::string::npos);

    const Json& stages = j["stages"];
    ASSERT_EQ(stages.size(), 2u);
    for (std::size_t i = 0; i < stages.size(); ++i) {
        const Json& s = stages[i];
        EXPECT_EQ(s["compressors"], i + 1);
        for (const char* key : {"capacity", "absorbedPower", "eer", "capacityFraction"}) {
            EXPECT_TRUE(s[key].is_number()) << key;
        }
        EXPECT_NEAR(s["eer"].get<double>(),
                    s["capacity"].get<double>() / s["absorbedPower"].get<double>(), 1e-12);
    }
    EXPECT_EQ(stages[1]["capacityFraction"], 1.0);
    EXPECT_NEAR(stages[1]["capacity"].get<double>(), 79.22496167, 1e-7);

    const Json& ieer = j["ieer"];
    EXPECT_NEAR(ieer["value"].get<double>(), 6.496853119, 1e-7);
    EXPECT_NEAR(ieer["valueBtu"].get<double>(), 22.16818301, 1e-6);
    const char* names[] = {"A", "B", "C", "D"};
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
        EXPECT_TRUE(p.contains("degradation"));
    }
    // B between the two steps; D below the lowest, which cycles.
    EXPECT_EQ(ieer["points"][1]["stages"], Json::array({1, 2}));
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
        EXPECT_DOUBLE_EQ(p["loadFraction"].get<double>(), (enTemperatures[i] - 16) / 19);
    }
    EXPECT_FALSE(en.contains("seerOn")) << "no bin hours, no seasonal ratio";
    EXPECT_NE(en["seerOnNote"].get<std::string>().find("SEERon"), std::string::npos);
}

TEST(RooftopCalcRating, TheReasonsFollowTheLanguageAsked) {
    const Json italian = ratingJson("--model 'Faroven 105' --language it", 1);
    EXPECT_NE(italian["stages"][0]["problem"].get<std::string>().find("Nessun punto"),
              std::string::npos);
    EXPECT_NE(italian["notice"].get<std::string>().find("not certified"), std::string::npos);
}

TEST(RooftopCalcRating, AStepWithoutOperatingPointSaysWhyAndTheExitSaysNoIeer) {
    // One compressor of four finds no balance: C and D need it.
    const Json j = ratingJson("--model 'Faroven 105' --refrigerant R407C --language en", 1);
    EXPECT_EQ(j["stages"][0]["status"], "no_operating_point");
    EXPECT_NE(j["stages"][0]["problem"].get<std::string>().find("No operating point"),
              std::string::npos);
    EXPECT_TRUE(j["ieer"]["value"].is_null());
    EXPECT_TRUE(j["ieer"]["points"][2]["eer"].is_null());
    EXPECT_FALSE(j["ieer"]["points"][2]["problem"].is_null());
    EXPECT_TRUE(j["ieer"]["points"][1]["eer"].is_number()) << "B does not need the first step";
}

TEST(RooftopCalcRating, TheRefrigerantChangesTheCompressors) {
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
    EXPECT_NE(csv.out.find("2;79,2;23,2;3,42"), std::string::npos) << csv.out;
    EXPECT_NE(csv.out.find("SEERon not computed"), std::string::npos);

    const CalcRun table = runCalc("rating --model 'Faroven 78' --language en");
    ASSERT_EQ(table.status, 0) << table.out;
    EXPECT_NE(table.out.find("not certified figures"), std::string::npos);
    EXPECT_NE(table.out.find("IEER 6.50 W/W, 22.17 Btu/(W·h)"), std::string::npos) << table.out;
}

TEST(RooftopCalcRating, Refusals) {
    struct Case {
        const char* arguments;
        const char* says;
    };
    const Case cases[] = {
        {"rating", "--model is required"},
        {"rating --model 'Faroven 35'", "unknown model \"Faroven 35\""},
        {"rating --model 'Farovn 78'", "did you mean \"Faroven 78\""},
        {"rating --model 'Faroven 78' --refrigerant R407", "did you mean \"R407C\""},
        {"rating --model 'Faroven 78' --refrigerant R410A", "R410A"},
        {"rating --model 'Faroven 78' --json --csv", "excludes"},
        {"rating --model", "--model"},
    };
    for (const Case& c : cases) {
        const CalcRun run = runCalc(c.arguments);
        EXPECT_EQ(run.status, 2) << c.arguments << "\n" << run.out;
        EXPECT_NE(run.out.find(c.says), std::string::npos) << c.arguments << "\n" << run.out;
    }
}

} // namespace
