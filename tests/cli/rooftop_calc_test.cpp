// rooftop-calc run as a user runs it: reference points through --json, the
// table, exit statuses and batch files.
#include "calc_run.h"
#include "cli/csv.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

namespace {

using rooftop::test::CalcRun;
using rooftop::test::DirectRun;
using rooftop::test::runCalc;
using rooftop::test::runCalcDirect;

// The number after "key": in a JSON text; NaN when absent.
double jsonNumber(const std::string& json, const std::string& key) {
    // The needle has no space after the colon, so it matches the compact output the tool prints.
    // Only the first occurrence counts, so a key repeated deeper in the JSON is read where it
    // first appears.
    const std::string needle = "\"" + key + "\":";
    const auto at = json.find(needle);
    if (at == std::string::npos) {
        return std::nan("");
    }
    // strtod reads the number straight after the colon and stops at the following comma or brace.
    // A null there gives 0, not NaN.
    return std::strtod(json.c_str() + at + needle.size(), nullptr);
}

// One figure to check: its JSON key, its reference value and the number of decimals it must agree
// to.
struct Expected {
    const char* key;
    double value;
    int decimals;
};

void expectDigits(const std::string& json, std::initializer_list<Expected> expected) {
    for (const Expected& e : expected) {
        // The tolerance is half a unit in the last decimal, so the figure must round to the
        // reference: 4 decimals allows ±0.00005 and 1 decimal allows ±0.05. A missing key gives
        // NaN, which EXPECT_NEAR always fails.
        EXPECT_NEAR(jsonNumber(json, e.key), e.value, 0.5 * std::pow(10.0, -e.decimals))
            << e.key << " in " << json;
    }
}

// The summer point carries its model and --json. The winter one has no model, so each caller puts
// one in front, and --no-range-check lets it run beyond the screen's limits.
const std::string kSummer =
    "--model 'Faroven 78' --flow 15800 --outdoor-share 20 --distance 10 --json";
const std::string kWinter = "--mode heating --flow 15800 --outdoor-share 20 --outdoor-temp 5 "
                            "--outdoor-rh 80 --distance 10 --json --no-range-check";

TEST(RooftopCalc, CoolingReferencePoints) {
    CalcRun r = runCalc(kSummer);
    ASSERT_EQ(r.status, 0) << r.out;
    // The whole status fragment is matched as text, so key order and compact formatting are part
    // of the check.
    EXPECT_NE(r.out.find(R"("status":"ok","solvedBy":"iteration","reason":null,"messages":[])"),
              std::string::npos)
        << r.out;
    // Reference figures for the default R407C at this point, each to the decimals given. The later
    // runs change only the refrigerant.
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
    // A flow of 9480 is still accepted, with a warning that the supply air is too cold and 11.26
    // leaving the coil.
    CalcRun r = runCalc("--model 'Faroven 78' --flow 9480 --outdoor-share 20 --distance 10 --json");
    EXPECT_EQ(r.status, 0);
    EXPECT_NE(
        r.out.find(
            R"({"icon":"warning","key":"supply_air_cold","text":"ATTENZIONE!!! Temperatura aria mandata troppo bassa"})"),
        std::string::npos)
        << r.out;
    expectDigits(r.out, {{"T_uscita", 11.26, 2}});

    // Below the screen's range only for a study outside it.
    r = runCalc("--model 'Faroven 78' --flow 9479 --outdoor-share 20 --distance 10 --json "
                "--no-range-check");
    // One less, 9479, needs the range check off. The routine then runs, finds no result, exits 1
    // and writes a null report.
    EXPECT_EQ(r.status, 1);
    EXPECT_NE(
        r.out.find(
            R"("status":"no_result","solvedBy":null,"reason":null,"messages":[{"icon":"error","key":"flow_too_low","text":"Portata aria troppo bassa"}])"),
        std::string::npos)
        << r.out;
    EXPECT_NE(r.out.find(R"("report":null)"), std::string::npos);

    // Above the range, 17381 is refused with status 2.
    r = runCalc("--model 'Faroven 78' --flow 17381 --outdoor-share 20 --distance 10 --json");
    EXPECT_EQ(r.status, 2);
    EXPECT_NE(r.out.find("Portata aria troppo alta"), std::string::npos);
}

TEST(RooftopCalc, HeatPumpReferencePoints) {
    CalcRun r = runCalc("--model 'Faroven 78' " + kWinter);
    ASSERT_EQ(r.status, 0) << r.out;
    // Heat pump reference at 5 °C outdoors, where e comes out negative.
    expectDigits(r.out, {{"e", -5.9375, 4},
                         {"c", 44.3316, 4},
                         {"Resa_compressori", 51.5044, 4},
                         {"Assorbimento_comp", 19.5439, 4},
                         {"Resa_batteria", 51.6250, 4},
                         {"T_uscita", 30.2257, 4}});
    // The sound pressure caption follows --distance 10.
    EXPECT_NE(r.out.find(R"("soundPressure":"Pressione sonora a 10 m")"), std::string::npos);

    // Other series of the same size, and other refrigerants, run on the same winter point, each
    // with its own reference figures.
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
    // Without --language the captions checked here are English, while the it_IT.UTF-8 locale
    // writes the numbers with comma decimals.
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
    // Status 0 is a result, 1 a run that finds no result, and 2 a refused command line. The second
    // case reads model, refrigerant and mode regardless of case and surrounding spaces. 1,000 is
    // refused as a thousands separator, and so is 35.5 under the it locale. --return-rh 150 is
    // refused unless --no-range-check is given, and then it runs and finds no point.
    const Case cases[] = {
        {"--size 34 --series Bristane", 0, "Cooling capacity"},
        {"--model ' faroven 78 ' --refrigerant r407c --mode ' HEATING'", 0, "Heating capacity"},
        {"--model 'Bristane 34' --outdoor-share 0", 0, "Cooling capacity"},
        {"--model 'Faroven 78' --refrigerant R134a --outdoor-temp 51", 1,
         "Temperatura esterna oltre i limiti"},
        {"--model 'Faroven 78' --distance 0", 1, "no result"},
        {"--model 'Faroven 78' --refrigerant R410A", 2, "(R407C, R22 or R134a)"},
        {"--model 'Faroven 78' --refrigerant R410A --json", 2, "unknown refrigerant"},
        {"--model 'Faroven 78' --mode cool", 2, "unknown mode \"cool\" (cooling, heating"},
        {"--model 'Faroven 999'", 2, "unknown model \"Faroven 999\" (sizes 34 40 52"},
        {"--model 'Faroven 78' --flow abc", 2, "Valore non numerico"},
        {"--model 'Faroven 78' --outdoor-temp 1,000", 2, "thousands"},
        {"--model 'Faroven 78' --locale it --outdoor-temp 35.5", 2, "thousands"},
        {"--model 'Faroven 78' --return-rh 150", 2, "Percentuale umidità non corretta"},
        {"--model 'Faroven 78' --outdoor-share 150", 2, "Inserire 0% < Percentuale < 100%"},
        {"--model 'Faroven 78' --return-rh 150 --no-range-check", 1,
         "Nessun punto di funzionamento"},
        {"--model 'Bristane 34' --outdoor-share 5", 2, "its share is 0"},
        {"--model 'Faroven 78' --colour red", 2, "unknown option --colour"},
        {"--model 'Faroven 78' --colour", 2, "unknown option --colour"},
        {"--model 'Faroven 78' -- more", 2, "unexpected argument \"more\""},
        {"--model --json", 2, "--model: needs a value, not the option --json"},
        {"--series Corvalo --model 'Faroven 78'", 2, "is not of the series Corvalo"},
        {"--series Farovan --size 34", 2, "unknown series"},
        {"--model 'Faroven 78' --locale xx_YY", 2, "unknown locale"},
        {"--model 'Faroven 78' --language fr", 2, "(Italian, it, or English, en)"},
        {"--model", 2, "--model"},
        {"", 2, "Usage:"},
        {"--help", 0, "Usage:"},
        {"--version", 0, "rooftop-calc " ROOFTOP_VERSION},
        {"catalogue --help", 0, "rooftop-calc catalogue"},
        {"catalogue --json", 2, "unknown option --json"},
    };
    for (const Case& c : cases) {
        const CalcRun r = runCalc(c.arguments);
        EXPECT_EQ(r.status, c.status) << c.arguments << "\n" << r.out;
        EXPECT_NE(r.out.find(c.says), std::string::npos) << c.arguments << "\n" << r.out;
        if (r.out.find("Usage:") == std::string::npos) { // the help says "information"
            // No output other than the help may print a non-finite number, whether as a JSON value
            // or in the table.
            for (const char* number : {":nan", ":inf", ":-inf", " nan ", " inf "}) {
                EXPECT_EQ(r.out.find(number), std::string::npos) << c.arguments;
            }
        }
        if (c.status == 2) {
            // A refusal prints no JSON at all, even when --json was asked for.
            EXPECT_EQ(r.out.find('{'), std::string::npos) << "no output beside the refusal";
        }
    }
}

TEST(RooftopCalc, EnglishMessagesAndCaptions) {
    // With --language en the message text is English while its key stays the same.
    CalcRun r = runCalc("--model 'Faroven 78' --mode heating --refrigerant R22 --outdoor-temp -5 "
                        "--flow 9479 --no-range-check --language en --json");
    EXPECT_EQ(r.status, 1) << r.out;
    const auto json = nlohmann::json::parse(r.out);
    EXPECT_EQ(json["messages"][0]["text"], "Air flow too low");
    EXPECT_EQ(json["messages"][0]["key"], "flow_too_low");

    r = runCalc("--model 'Faroven 78' --mode heating --outdoor-temp 5 --distance 10 --language en "
                "--json");
    ASSERT_EQ(r.status, 0) << r.out;
    const auto captions = nlohmann::json::parse(r.out)["captions"];
    EXPECT_EQ(captions["capacity"], "Heat capacity");
    EXPECT_EQ(captions["soundPressure"], "Sound pressure at 10 m");
    // The report's calculation type is translated too, not only the captions and messages.
    EXPECT_EQ(nlohmann::json::parse(r.out)["report"]["Tipo_calcolo"], "Heating");

    // The table writes each message after its icon in brackets.
    r = runCalc("--model 'Faroven 78' --refrigerant R134a --outdoor-temp 51 --language en");
    EXPECT_NE(r.out.find("[error] Outdoor temperature beyond the limits"), std::string::npos)
        << r.out;
    r = runCalc("--model 'Faroven 78' --return-rh 150 --language en");
    EXPECT_NE(r.out.find("Humidity percentage not correct"), std::string::npos) << r.out;
}

TEST(RooftopCalc, HowThePointWasFoundAndWhyThereIsNone) {
    // One point per case, with what it should give in JSON, in the table and in a batch row. Each
    // text field is passed to the command line as written.
    struct Case {
        const char* what;
        const char* model;
        const char* mode;
        const char* refrigerant;
        const char* returnTemp;
        const char* returnRh;
        const char* flow;
        const char* share;
        const char* outdoorTemp;
        const char* outdoorRh;
        const char* solvedBy; // empty: no point
        const char* reason;   // empty: a point
        const char* key;      // of the last message
        const char* italian;  // in the last message
        const char* english;
    };
    const Case cases[] = {
        {"own passes", "Faroven 78", "cooling", "R407C", "26", "50", "15800", "20", "35", "50",
         "iteration", "", "", "", ""},
        // The passes collapse onto their first midpoint; the same passes with
        // the bisection's coil factor throughout converge.
        {"second passes", "Faroven 78", "cooling", "R134a", "26", "50", "15800", "20", "40", "50",
         "fallback", "", "fallback_point",
         "Punto di funzionamento calcolato con il metodo di riserva",
         "Operating point found by the fallback method"},
        // The passes alternate between two condensing temperatures for ever.
        {"heat pump cycling", "Corvalo 91", "heating", "R22", "32", "50", "19200", "0", "20", "50",
         "fallback", "", "fallback_point", "metodo di riserva", "fallback method"},
        // The bisection keeps the half where the coil correlation meets its pole.
        {"direct solve", "Faroven 34", "cooling", "R22", "24", "55", "5980", "0", "35", "50",
         "fallback", "", "fallback_point", "metodo di riserva", "fallback method"},
        {"above the range", "Faroven 78", "cooling", "R134a", "35", "70", "15800", "50", "45", "70",
         "", "evaporating_above_range", "evaporating_above_range",
         "superiore a 20 °C, sopra il campo dei compressori (da 0 a 20 °C)",
         "above 20 °C, over the compressors' range (0 to 20 °C)"},
        {"below the range", "Bristane 40", "cooling", "R22", "21.3", "62", "5031", "0", "20.9",
         "49", "", "evaporating_below_range", "evaporating_below_range",
         "inferiore a 0 °C, sotto il campo dei compressori (da 0 a 30 °C)",
         "below 0 °C, under the compressors' range (0 to 30 °C)"},
        {"coil pole", "Faroven 78", "cooling", "R134a", "30.5", "70", "15800", "0", "40", "50", "",
         "coil_without_value", "coil_without_value",
         "il modello della batteria non ha valore alle condizioni dell'aria in ingresso (30.5 "
         "°C, 70 %)",
         "the coil model has no value at the coil inlet air state (30.5 °C, 70 %)"},
    };
    // The same points are gathered as CSV rows, header first, to run later as one batch through
    // standard input.
    std::string batch = "model,mode,refrigerant,return-temp,return-rh,flow,outdoor-share,"
                        "outdoor-temp,outdoor-rh\n";
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const std::string arguments = std::string("--model '") + c.model + "' --mode " + c.mode +
                                      " --refrigerant " + c.refrigerant + " --return-temp " +
                                      c.returnTemp + " --return-rh " + c.returnRh + " --flow " +
                                      c.flow + " --outdoor-share " + c.share + " --outdoor-temp " +
                                      c.outdoorTemp + " --outdoor-rh " + c.outdoorRh;
        batch += std::string(c.model) + "," + c.mode + "," + c.refrigerant + "," + c.returnTemp +
                 "," + c.returnRh + "," + c.flow + "," + c.share + "," + c.outdoorTemp + "," +
                 c.outdoorRh + "\n";
        // A non-empty solvedBy marks a case that must find a point. With none, reason must be set
        // instead.
        const bool point = *c.solvedBy != '\0';
        for (const char* language : {"it", "en"}) {
            SCOPED_TRACE(language);
            const CalcRun r = runCalc(arguments + " --json --language " + language);
            // solvedBy and reason exclude each other: a point has a method and a null reason, and
            // no point has a null method and a reason.
            EXPECT_EQ(r.status, point ? 0 : 1) << r.out;
            const auto json = nlohmann::json::parse(r.out);
            EXPECT_EQ(json["status"], point ? "ok" : "no_result");
            EXPECT_EQ(json["solvedBy"], point ? nlohmann::json(c.solvedBy) : nlohmann::json());
            EXPECT_EQ(json["reason"], point ? nlohmann::json() : nlohmann::json(c.reason));
            const auto& messages = json["messages"];
            if (*c.key == '\0') {
                EXPECT_TRUE(messages.empty()) << messages;
                continue;
            }
            ASSERT_FALSE(messages.empty());
            EXPECT_EQ(messages.back()["key"], c.key);
            // The last message is informational when the fallback found the point and an error
            // when none was found.
            EXPECT_EQ(messages.back()["icon"], point ? "information" : "error");
            const std::string text = messages.back()["text"];
            EXPECT_NE(text.find(language == std::string("en") ? c.english : c.italian),
                      std::string::npos)
                << text;
            // Air states are written only when there is a point.
            EXPECT_EQ(json["states"].is_null(), !point);
        }
        // The table: the notice once the results are written, the error in
        // place of the results.
        const std::string table = runCalc(arguments + " --language en").out;
        // No --distance is given, so the sound pressure caption at 15 m marks where the results
        // begin.
        const auto results = table.find("Sound pressure at 15 m");
        // Cases with no message have nothing to look for, so message stays npos.
        const auto message = *c.key == '\0' ? std::string::npos : table.find(c.english);
        if (point) {
            ASSERT_NE(results, std::string::npos) << table;
            if (message != std::string::npos) {
                EXPECT_GT(message, results) << table;
            }
        } else {
            EXPECT_EQ(results, std::string::npos) << table;
            // Without a point the error must come before the "no result" line. A missing message
            // is npos and fails this too.
            EXPECT_LT(message, table.find("no result")) << table;
        }
    }
    // A batch of the same points: how each was found, or why it has none.
    const DirectRun r = runCalcDirect({"--input", "-", "--output", "-"}, batch);
    // Status 1 because several rows have no point.
    EXPECT_EQ(r.status, 1) << r.err;
    const std::vector<rooftop::cli::CsvLine> rows = rooftop::cli::parseCsv(r.out, ',');
    // One header plus one row per case, parsed with the project's CSV reader so quoted messages
    // stay whole.
    ASSERT_EQ(rows.size(), 1 + std::size(cases)) << r.out;
    const std::size_t columns = rows[0].fields.size();
    ASSERT_EQ(rows[0].fields[columns - 2], "solvedBy");
    ASSERT_EQ(rows[0].fields[columns - 1], "reason");
    // The messages column is looked up by name in the header.
    const auto messages = static_cast<std::size_t>(
        std::find(rows[0].fields.begin(), rows[0].fields.end(), "messages") -
        rows[0].fields.begin());
    for (std::size_t i = 0; i < std::size(cases); ++i) {
        SCOPED_TRACE(cases[i].what);
        const rooftop::cli::CsvRow& row = rows[i + 1].fields;
        ASSERT_EQ(row.size(), columns);
        EXPECT_EQ(row[columns - 2], cases[i].solvedBy);
        EXPECT_EQ(row[columns - 1], cases[i].reason);
        // The batch ran without --language, so its messages are checked against the Italian texts.
        EXPECT_NE(row[messages].find(cases[i].italian), std::string::npos) << row[messages];
    }
}

TEST(RooftopCalc, StatesOfTheAir) {
    // In JSON always: the mix is the routine's coil inlet, the supply the
    // screen's temperature, the coil leaving its T_uscita.
    CalcRun r = runCalc(kSummer);
    ASSERT_EQ(r.status, 0) << r.out;
    // ordered_json keeps the keys in the order printed, so the order of the states can be
    // compared.
    nlohmann::ordered_json json = nlohmann::ordered_json::parse(r.out);
    const auto& states = json["states"];
    std::vector<std::string> keys;
    for (const auto& [key, state] : states.items()) {
        keys.push_back(key);
        // Each state has exactly five fields: the four numbers and the saturated flag.
        EXPECT_EQ(state.size(), 5u) << key;
        for (const char* value : {"temperature", "relativeHumidity", "humidityRatio", "enthalpy"}) {
            EXPECT_TRUE(state[value].is_number()) << key << " " << value;
        }
        EXPECT_TRUE(state["saturated"].is_boolean()) << key;
    }
    EXPECT_EQ(keys,
              (std::vector<std::string>{"return", "outdoor", "mixed", "coilLeaving", "supply"}));
    // These are compared with equality, so the states and the point must hold the same numbers.
    EXPECT_EQ(states["mixed"]["temperature"], json["point"]["T_ingresso"]);
    EXPECT_EQ(states["mixed"]["relativeHumidity"], json["point"]["Umidita_ingresso"]);
    EXPECT_EQ(states["coilLeaving"]["temperature"], json["point"]["T_uscita"]);
    EXPECT_EQ(states["supply"]["temperature"], json["point"]["T_uscita_pompata"]);
    // Supplied below the coil-leaving dew point: saturated, and said so.
    EXPECT_EQ(states["supply"]["saturated"], true);
    // Saturated supply is written as exactly 100 % relative humidity, and its humidity ratio lies
    // below the coil-leaving one.
    EXPECT_EQ(states["supply"]["relativeHumidity"], 100);
    EXPECT_EQ(states["coilLeaving"]["saturated"], false);
    EXPECT_LT(states["supply"]["humidityRatio"].get<double>(),
              states["coilLeaving"]["humidityRatio"].get<double>());
    // Reference values in the units the table's header gives: return humidity ratio in g/kg and
    // outdoor enthalpy in kJ/kg.
    EXPECT_NEAR(states["return"]["humidityRatio"].get<double>(), 10.48675, 5e-6);
    EXPECT_NEAR(states["outdoor"]["enthalpy"].get<double>(), 79.8945, 5e-5);

    // Heating without outdoor air: return, mixed and supply, on one humidity ratio.
    r = runCalc("--model 'Faroven 78' --mode heating --json");
    ASSERT_EQ(r.status, 0) << r.out;
    json = nlohmann::ordered_json::parse(r.out);
    keys.clear();
    for (const auto& [key, state] : json["states"].items()) {
        keys.push_back(key);
    }
    EXPECT_EQ(keys, (std::vector<std::string>{"return", "mixed", "supply"}));
    // Compared exactly: the two ratios must be the same number, not merely close.
    EXPECT_EQ(json["states"]["supply"]["humidityRatio"], json["states"]["mixed"]["humidityRatio"]);

    // Without a result there are no states.
    r = runCalc("--model 'Faroven 78' --refrigerant R134a --outdoor-temp 51 --json");
    // The failing point of the exit-status test again: the JSON has no states, and the --states
    // table is left out.
    EXPECT_EQ(r.status, 1);
    EXPECT_TRUE(nlohmann::json::parse(r.out)["states"].is_null());
    r = runCalc("--model 'Faroven 78' --refrigerant R134a --outdoor-temp 51 --states");
    EXPECT_EQ(r.status, 1);
    EXPECT_EQ(r.out.find("Return air"), std::string::npos) << r.out;

    // The table's block, in the locale's numbers.
    r = runCalc("--model 'Faroven 78' --outdoor-share 20 --states --locale it_IT.UTF-8");
    ASSERT_EQ(r.status, 0) << r.out;
    // The columns are fixed width and right-aligned, and the numbers take the locale's comma. The
    // whole line, newline included, must match.
    for (const char* line : {"  State                t °C     RH %   x g/kg  h kJ/kg\n",
                             "  Return air           26,0     50,0    10,49     52,6\n",
                             "  Outdoor air          35,0     50,0    17,75     79,9\n",
                             "  Mixed air            27,8     50,0    11,68     57,4\n",
                             "  Coil leaving         15,9     95,8    10,76     43,0\n",
                             "  Supply air           14,9    100,0    10,60     41,6\n"}) {
        EXPECT_NE(r.out.find(line), std::string::npos) << line << r.out;
    }
    // With --json the --states block is not printed alongside.
    EXPECT_EQ(runCalc("--model 'Faroven 78' --states --json").out.find("Return air"),
              std::string::npos);
    // --states applies only to the table of a single point, so a batch with it is refused.
    r = runCalc("--input - --output - --states");
    EXPECT_EQ(r.status, 2);
    EXPECT_NE(r.out.find("--states goes with the table of one point"), std::string::npos);
}

// Each test gets a folder named after the process id, so runs in separate processes do not share
// files. TearDown removes it with everything in it.
class RooftopCalcBatch : public ::testing::Test {
  protected:
    void SetUp() override {
        folder = std::filesystem::temp_directory_path() /
                 ("rooftop_calc_batch_" + std::to_string(::getpid()));
        std::filesystem::create_directories(folder);
    }
    void TearDown() override { std::filesystem::remove_all(folder); }

    // The full path of a file inside the test folder.
    std::string path(const char* name) const { return (folder / name).string(); }
    // Reads the whole file, and a missing file reads as empty.
    static std::string read(const std::string& file) {
        std::ifstream in(file);
        std::stringstream text;
        text << in.rdbuf();
        return text.str();
    }

    std::filesystem::path folder;
};

TEST_F(RooftopCalcBatch, WritesOneRowPerPoint) {
    // A header plus three rows: a normal one, one below the air flow range, and one with only the
    // model.
    std::ofstream(path("points.csv")) << "model,refrigerant,flow,outdoor-share,distance\n"
                                         "Faroven 78,R407C,15800,20,10\n"
                                         "Faroven 78,R22,9479,20,10\n"
                                         "Faroven 78\n";
    const CalcRun r = runCalc("--input " + path("points.csv") + " --output " + path("results.csv"));
    EXPECT_EQ(r.status, 1) << "not every row has a result";
    // The summary counts data rows, not the header. One failure makes the exit status 1 while the
    // other rows are still written.
    EXPECT_NE(r.out.find("3 rows, 2 with a result"), std::string::npos) << r.out;
    const std::string results = read(path("results.csv"));
    // Each output row starts with its input line number, then the input columns, status and
    // messages, then the results.
    EXPECT_EQ(results.rfind("line,model,refrigerant,flow,outdoor-share,distance,status,messages,"
                            "capacity,",
                            0),
              0u)
        << results;
    EXPECT_NE(results.find("\n2,Faroven 78,R407C,15800,20,10,ok,,81.2,23.3,3.5,14.9,"),
              std::string::npos)
        << results;
    // The error text holds quotes, so the cell is quoted CSV-style with each inner quote doubled.
    // The result cells after it are empty.
    EXPECT_NE(results.find("\n3,Faroven 78,R22,9479,20,10,error,"
                           "\"flow \"\"9479\"\": Portata aria troppo bassa\",,"),
              std::string::npos)
        << results;
    // A short row's missing cells take the defaults.
    EXPECT_NE(results.find("\n4,Faroven 78,,,,,ok,,77.8,"), std::string::npos) << results;
    // Only points.csv and results.csv may remain in the folder.
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(folder),
                            std::filesystem::directory_iterator{}),
              2)
        << "no temporary file left behind";
}

TEST_F(RooftopCalcBatch, ReadsStandardInputAndNamesCarriedColumns) {
    std::ofstream(path("points.csv")) << "tag,model\nRTU-1,Faroven 78\n";
    // The input arrives on standard input through the shell redirection, and the results go to
    // standard output, run with two jobs.
    const CalcRun r = runCalc("--input - --output - --jobs 2 < " + path("points.csv"));
    EXPECT_EQ(r.status, 0) << r.out;
    // A column the tool does not know is named in its report and copied to the output right after
    // the line number.
    EXPECT_NE(r.out.find("columns carried through unchanged: \"tag\""), std::string::npos) << r.out;
    EXPECT_NE(r.out.find("\n2,RTU-1,Faroven 78,ok,,77.8,"), std::string::npos) << r.out;
}

TEST_F(RooftopCalcBatch, UnreadableInputWritesNothing) {
    CalcRun r = runCalc("--input " + path("missing.csv") + " --output " + path("never.csv"));
    // A file that cannot be read is refused with status 2, and no output file is created.
    EXPECT_EQ(r.status, 2);
    EXPECT_NE(r.out.find("Impossibile leggere il file " + path("missing.csv")), std::string::npos)
        << r.out;
    EXPECT_FALSE(std::filesystem::exists(path("never.csv")));

    std::ofstream(path("bad.csv")) << "model,Model\nFaroven 34,Faroven 40\n";
    // Column names that differ only in case count as the same, so the header is refused before any
    // row is run.
    r = runCalc("--input " + path("bad.csv") + " --output " + path("never.csv"));
    EXPECT_EQ(r.status, 2);
    EXPECT_NE(r.out.find("named twice"), std::string::npos);
    EXPECT_FALSE(std::filesystem::exists(path("never.csv")));
    // Only bad.csv is left.
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(folder),
                            std::filesystem::directory_iterator{}),
              1)
        << "no temporary file left behind";
}

} // namespace
