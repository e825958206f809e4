// rooftop-calc run as a user runs it: reference points through --json, the
// table, exit statuses and batch files.
#include "calc_run.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

namespace {

using rooftop::test::CalcRun;
using rooftop::test::runCalc;

// The number after "key": in a JSON text; NaN when absent.
double jsonNumber(const std::string& json, const std::string& key) {
    const std::string needle = "\"" + key + "\":";
    const auto at = json.find(needle);
    if (at == std::string::npos) {
        return std::nan("");
    }
    return std::strtod(json.c_str() + at + needle.size(), nullptr);
}

struct Expected {
    const char* key;
    double value;
    int decimals;
};

void expectDigits(const std::string& json, std::initializer_list<Expected> expected) {
    for (const Expected& e : expected) {
        EXPECT_NEAR(jsonNumber(json, e.key), e.value, 0.5 * std::pow(10.0, -e.decimals))
            << e.key << " in " << json;
    }
}

const std::string kSummer =
    "--model 'Faroven 78' --flow 15800 --outdoor-share 20 --distance 10 --json";
const std::string kWinter = "--mode heating --flow 15800 --outdoor-share 20 --outdoor-temp 5 "
                            "--outdoor-rh 80 --distance 10 --json";

TEST(RooftopCalc, CoolingReferencePoints) {
    CalcRun r = runCalc(kSummer);
    ASSERT_EQ(r.status, 0) << r.out;
    EXPECT_NE(r.out.find(R"("status":"ok","messages":[])"), std::string::npos) << r.out;
    expectDigits(r.out, {{"T_ingresso", 27.8, 1},
                         {"e", 6.4819, 4},
                         {"c", 52.4751, 4},
                         {"Resa_compressori", 76.2882, 4},
                         {"Assorbimento_comp", 23.3199, 4},
                         {"Resa_sensibile", 64.1918, 4},
                         {"T_uscita", 15.8507, 4},
                         {"T_uscita_pompata", 14.9442, 4},
                         {"Pressione_sonora", 60.6, 1}});

    r = runCalc(kSummer + " --refrigerant R22");
    expectDigits(r.out, {{"e", 6.8232, 4},
                         {"c", 51.6407, 4},
                         {"Resa_compressori", 77.6115, 4},
                         {"Assorbimento_comp", 21.9830, 4},
                         {"Resa_sensibile", 63.1588, 4}});

    r = runCalc(kSummer + " --refrigerant R134a");
    expectDigits(r.out, {{"e", 9.1918, 4},
                         {"c", 49.6971, 4},
                         {"Resa_compressori", 59.1998, 4},
                         {"Assorbimento_comp", 14.5209, 4},
                         {"Resa_sensibile", 55.6267, 4}});
}

TEST(RooftopCalc, AirFlowLimits) {
    CalcRun r = runCalc("--model 'Faroven 78' --flow 9480 --outdoor-share 20 --distance 10 --json");
    EXPECT_EQ(r.status, 0);
    EXPECT_NE(
        r.out.find(
            R"({"icon":"warning","text":"ATTENZIONE!!! Temperatura aria mandata troppo bassa"})"),
        std::string::npos)
        << r.out;
    expectDigits(r.out, {{"T_uscita", 11.26, 2}});

    r = runCalc("--model 'Faroven 78' --flow 9479 --outdoor-share 20 --distance 10 --json");
    EXPECT_EQ(r.status, 1);
    EXPECT_NE(
        r.out.find(
            R"("status":"no_result","messages":[{"icon":"error","text":"Portata aria troppo bassa"}])"),
        std::string::npos)
        << r.out;
    EXPECT_NE(r.out.find(R"("report":null)"), std::string::npos);

    r = runCalc("--model 'Faroven 78' --flow 17381 --outdoor-share 20 --distance 10 --json");
    EXPECT_EQ(r.status, 1);
    EXPECT_NE(r.out.find("Portata aria troppo alta"), std::string::npos);
}

TEST(RooftopCalc, HeatPumpReferencePoints) {
    CalcRun r = runCalc("--model 'Faroven 78' " + kWinter);
    ASSERT_EQ(r.status, 0) << r.out;
    expectDigits(r.out, {{"e", -5.9375, 4},
                         {"c", 44.3316, 4},
                         {"Resa_compressori", 51.5044, 4},
                         {"Assorbimento_comp", 19.5439, 4},
                         {"Resa_batteria", 51.6250, 4},
                         {"T_uscita", 30.2257, 4}});
    EXPECT_NE(r.out.find(R"("Label44":"Pressione sonora a 10 m")"), std::string::npos);

    r = runCalc("--model 'Corvalo 78' " + kWinter);
    expectDigits(r.out, {{"e", -5.9189, 4},
                         {"c", 44.3448, 4},
                         {"Resa_compressori", 51.5371, 4},
                         {"Assorbimento_comp", 19.5497, 4},
                         {"T_uscita", 30.2328, 4}});
    r = runCalc("--model 'Ustrane 78' --refrigerant R22 " + kWinter);
    expectDigits(
        r.out,
        {{"e", -5.9591, 4}, {"Resa_compressori", 51.7269, 4}, {"Assorbimento_comp", 18.6239, 4}});
    r = runCalc("--model 'Corvalo 78' --refrigerant R134a " + kWinter);
    expectDigits(
        r.out,
        {{"e", -3.4872, 4}, {"Resa_compressori", 40.0598, 4}, {"Assorbimento_comp", 11.3159, 4}});
}

TEST(RooftopCalc, TableInACommaLocale) {
    const CalcRun r = runCalc("--model 'Faroven 78' --flow 15800 --outdoor-share 20 --distance 10 "
                              "--locale it_IT.UTF-8");
    EXPECT_EQ(r.status, 0);
    for (const char* line : {"Cooling capacity", "81,2 kW", "Max outdoor air temperature",
                             "Sound pressure at 10 m", "60,6 dB(A)"}) {
        EXPECT_NE(r.out.find(line), std::string::npos) << line << "\n" << r.out;
    }
}

TEST(RooftopCalc, ExitStatuses) {
    struct Case {
        const char* arguments;
        int status;
        const char* says;
    };
    const Case cases[] = {
        {"--size 34 --series Bristane", 0, "Cooling capacity"},
        {"--model 'Faroven 78' --refrigerant R134a --outdoor-temp 51", 1,
         "Temperatura esterna oltre i limiti"},
        {"--model 'Faroven 78' --distance 0", 1, "no result"},
        {"--model 'Faroven 78' --flow abc", 1, "no result"},
        {"--model 'Faroven 78' --colour red", 2, "unknown option --colour"},
        {"--series Farovan --size 34", 2, "unknown series"},
        {"--model 'Faroven 78' --locale xx_YY", 2, "unknown locale"},
        {"--model", 2, "needs a value"},
        {"", 2, "usage"},
        {"--help", 0, "usage"},
    };
    for (const Case& c : cases) {
        const CalcRun r = runCalc(c.arguments);
        EXPECT_EQ(r.status, c.status) << c.arguments << "\n" << r.out;
        EXPECT_NE(r.out.find(c.says), std::string::npos) << c.arguments << "\n" << r.out;
        EXPECT_EQ(r.out.find("nan"), std::string::npos) << c.arguments;
        EXPECT_EQ(r.out.find("inf"), std::string::npos) << c.arguments;
    }
}

class RooftopCalcBatch : public ::testing::Test {
  protected:
    void SetUp() override {
        folder = std::filesystem::temp_directory_path() /
                 ("rooftop_calc_batch_" + std::to_string(::getpid()));
        std::filesystem::create_directories(folder);
    }
    void TearDown() override { std::filesystem::remove_all(folder); }

    std::string path(const char* name) const { return (folder / name).string(); }
    static std::string read(const std::string& file) {
        std::ifstream in(file);
        std::stringstream text;
        text << in.rdbuf();
        return text.str();
    }

    std::filesystem::path folder;
};

TEST_F(RooftopCalcBatch, WritesOneRowPerPoint) {
    std::ofstream(path("points.csv")) << "model,refrigerant,flow,outdoor-share,distance\n"
                                         "Faroven 78,R407C,15800,20,10\n"
                                         "Faroven 78,R22,9479,20,10\n"
                                         "Faroven 78\n";
    const CalcRun r = runCalc("--input " + path("points.csv") + " --output " + path("results.csv"));
    EXPECT_EQ(r.status, 1) << "not every row has a result";
    EXPECT_NE(r.out.find("3 rows, 1 with a result"), std::string::npos) << r.out;
    const std::string results = read(path("results.csv"));
    EXPECT_EQ(results.rfind("line,model,refrigerant,flow,outdoor-share,distance,status,messages,"
                            "capacity,",
                            0),
              0u)
        << results;
    EXPECT_NE(results.find("\n2,Faroven 78,R407C,15800,20,10,ok,,81.2,23.3,3.5,14.9,"),
              std::string::npos)
        << results;
    EXPECT_NE(results.find("\n3,Faroven 78,R22,9479,20,10,no_result,error: Portata aria troppo "
                           "bassa,,"),
              std::string::npos)
        << results;
    EXPECT_NE(results.find("\n4,Faroven 78,,,,,error,"), std::string::npos) << results;
}

TEST_F(RooftopCalcBatch, UnreadableInputWritesNothing) {
    CalcRun r = runCalc("--input " + path("missing.csv") + " --output " + path("never.csv"));
    EXPECT_EQ(r.status, 2);
    EXPECT_NE(r.out.find("cannot read"), std::string::npos);
    EXPECT_FALSE(std::filesystem::exists(path("never.csv")));

    std::ofstream(path("bad.csv")) << "model,colour\nFaroven 34,red\n";
    r = runCalc("--input " + path("bad.csv") + " --output " + path("never.csv"));
    EXPECT_EQ(r.status, 2);
    EXPECT_FALSE(std::filesystem::exists(path("never.csv")));
}

} // namespace
