// rooftop-calc project run as a user runs it: a project built from a script
// opens with its units, the schedule is today's calculation of each unit and
// tells the units that no longer give their saved results, and a bad file is
// refused as the project window refuses it, leaving every file as it was.
#include "../core/files/file_bytes.h"
#include "calc_run.h"
#include "cli/csv.h"
#include "core/documents/project_file.h"
#include "core/documents/project_messages.h"
#include "core/texts/file_texts.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <sys/stat.h>
#include <unistd.h>

#include <cctype>
#include <cerrno>
#include <cstring>
#include <filesystem>
#include <map>
#include <string>
#include <vector>

namespace rooftop {
namespace {

namespace fs = std::filesystem;
using test::contentOf;
using test::DirectRun;
using test::writeFile;
using Json = nlohmann::ordered_json;

// Prefixes "project" to the arguments. The vector is taken by value, so the insert leaves the
// caller's copy alone.
DirectRun project(std::vector<std::string> arguments) {
    arguments.insert(arguments.begin(), "project");
    return test::runCalcDirect(arguments);
}

// Each test gets its own folder under the temp directory, named by process id and test name, so
// parallel runs and a failed run's leftovers do not collide. SetUp clears it first.
class ProjectCommand : public ::testing::Test {
  protected:
    void SetUp() override {
        folder_ = fs::temp_directory_path() /
                  ("rooftop_project_cli_" + std::to_string(::getpid()) + "_" +
                   ::testing::UnitTest::GetInstance()->current_test_info()->name());
        fs::remove_all(folder_);
        fs::create_directories(folder_);
    }
    // Runs after a failed ASSERT too, so no folder is left behind.
    void TearDown() override { fs::remove_all(folder_); }

    std::string path(const std::string& name) const { return (folder_ / name).string(); }

    // Every file of the folder with its bytes.
    std::map<std::string, std::string> files() const {
        std::map<std::string, std::string> all;
        for (const auto& entry : fs::directory_iterator(folder_)) {
            // Folders and pipes are recorded as "<no file>" without being opened. Reading a named
            // pipe with no writer would block, and the comparison still sees that the entry
            // exists.
            all[entry.path().filename().string()] =
                entry.is_regular_file() ? contentOf(entry.path()) : "<no file>";
        }
        return all;
    }

    // A project of one Faroven 78 cooling with 20 % outdoor air, tagged RTU-1.
    std::string oneUnit(const std::string& name) {
        const std::string file = path(name);
        // EXPECT rather than ASSERT: ASSERT returns void and cannot be used in a function that
        // returns a value.
        EXPECT_EQ(project({"new", file, "--name", "Hotel"}).status, 0);
        const DirectRun added = project(
            {"add", file, "--tag", "RTU-1", "--model", "Faroven 78", "--outdoor-share", "20"});
        EXPECT_EQ(added.status, 0) << added.err;
        return file;
    }

  private:
    fs::path folder_;
};

TEST_F(ProjectCommand, BuiltFromAScriptOpensWithItsUnitsInOrder) {
    const std::string file = path("Le Vele.rooftop");
    // The reference holds a non-ASCII dash; it is checked to come back byte for byte after the
    // file is read.
    const DirectRun made =
        project({"new", file, "--name", "Centro commerciale Le Vele", "--client",
                 "Rossi Impianti S.r.l.", "--reference", "Via Roma 1 — tetto est"});
    ASSERT_EQ(made.status, 0) << made.err;

    const std::vector<std::vector<std::string>> steps = {
        {"--tag", "RTU-1", "--model", "Faroven 78", "--outdoor-share", "20"},
        // No tag: the next one. Numbers and the mode word in the user's language.
        {"--model", "Corvalo 120", "--mode", "heating", "--refrigerant", "R22", "--quantity", "2",
         "--outdoor-temp", "-2,5", "--locale", "it_IT", "--language", "en"},
        // The tag of a unit, asked to: the unit is replaced where it stands.
        {"--tag", " rtu-1 ", "--replace", "--model", "Faroven 91", "--quantity", "3"},
        // Replaced without a quantity: it keeps its own.
        {"--tag", "RTU-1", "--model", "Faroven 91", "--outdoor-temp", "30", "--replace"},
    };
    // The start of what each step prints on stdout. Only the first line is given whole, since the
    // later figures are not fixed here.
    const std::vector<std::string> said = {
        "added RTU-1: Faroven 78, 81.2 kW; 1 unit in the project\n",
        "added RTU-2: Corvalo 120, ",
        "replaced RTU-1: Faroven 78, 81.2 kW -> Faroven 91, ",
        "replaced RTU-1: Faroven 91, ",
    };
    for (std::size_t i = 0; i < steps.size(); ++i) {
        std::vector<std::string> arguments = {"add", file};
        arguments.insert(arguments.end(), steps[i].begin(), steps[i].end());
        const DirectRun added = project(arguments);
        ASSERT_EQ(added.status, 0) << added.err;
        // rfind from position 0 equal to 0 is a starts-with check.
        EXPECT_EQ(added.out.rfind(said[i], 0), 0u) << added.out;
    }

    const ProjectReading read = readProjectFile(contentOf(file));
    ASSERT_TRUE(read.project) << read.error->path;
    const Project& p = *read.project;
    EXPECT_EQ(p.info.client, "Rossi Impianti S.r.l.");
    EXPECT_EQ(p.info.reference, "Via Roma 1 — tetto est");
    // Two units remain: steps three and four replaced RTU-1, the third matching the tag " rtu-1 "
    // after trimming and case folding. The fourth step kept quantity 3 and set the outdoor
    // temperature to 30.
    ASSERT_EQ(p.units.size(), 2u);
    EXPECT_EQ(p.units[0].tag, "RTU-1");
    EXPECT_EQ(p.units[0].model, "Faroven 91");
    EXPECT_EQ(p.units[0].quantity, 3);
    EXPECT_EQ(p.units[0].conditions.outdoorTemperature, 30);
    EXPECT_EQ(p.units[1].tag, "RTU-2");
    // Under --language en the mode is saved as "Heating", and under the it_IT locale "-2,5" was
    // read as -2.5.
    EXPECT_EQ(p.units[1].mode, "Heating");
    EXPECT_EQ(p.units[1].refrigerant, "R22");
    EXPECT_EQ(p.units[1].conditions.outdoorTemperature, -2.5);
    EXPECT_TRUE(p.units[1].results.hasResult);

    // The schedule: the units as saved, each the single calculation's figures.
    const DirectRun schedule = project({file, "--csv"});
    ASSERT_EQ(schedule.status, 0) << schedule.err;
    EXPECT_EQ(schedule.err, "");
    const std::vector<cli::CsvLine> rows = cli::parseCsv(schedule.out, ',');
    // A header row and one row for each unit.
    ASSERT_EQ(rows.size(), 3u) << schedule.out;
    // The columns files have always had first, the later ones after them.
    const cli::CsvRow header{"tag",
                             "quantity",
                             "model",
                             "refrigerant",
                             "mode",
                             "capacity",
                             "absorbedPower",
                             "cop",
                             "supplyTemperature",
                             "soundPressure",
                             "state",
                             "airFlow",
                             "returnTemperature",
                             "returnHumidity",
                             "outdoorShare",
                             "outdoorTemperature",
                             "outdoorHumidity",
                             "sensibleCapacity",
                             "soundPressureDistance",
                             "maxAbsorbedPower",
                             "weight",
                             "listPrice",
                             "ieer",
                             "ieerBasis",
                             "ieerWithinScope",
                             "ieerNotice"};
    EXPECT_EQ(rows[0].fields, header);
    // The single calculation of RTU-2's conditions, written with a point; its shownText figures
    // are what the schedule must show.
    const DirectRun single =
        test::runCalcDirect({"--model", "Corvalo 120", "--mode", "heating", "--refrigerant", "R22",
                             "--outdoor-temp", "-2.5", "--json"});
    ASSERT_EQ(single.status, 0) << single.err;
    const Json result = Json::parse(single.out);
    const Json shown = result["shownText"];
    const cli::CsvRow& rtu2 = rows[2].fields;
    // Every row has as many fields as the header, so the column indices below are valid.
    ASSERT_EQ(rtu2.size(), header.size());
    // Column 10 is the state: "unchanged", since the saved results equal today's calculation.
    EXPECT_EQ((cli::CsvRow{rtu2[0], rtu2[1], rtu2[2], rtu2[3], rtu2[4], rtu2[10]}),
              (cli::CsvRow{"RTU-2", "2", "Corvalo 120", "R22", "Heating", "unchanged"}));
    // The figures of the screen, each with its column's decimals.
    struct Figure {
        std::size_t column;
        std::string screen;
        const char* text;
    };
    // Fixed texts: columns 11, 14, 15, 18, 20 and 21 are airFlow, outdoorShare,
    // outdoorTemperature, soundPressureDistance, weight and listPrice.
    const Figure figures[] = {
        {5, shown["capacity"], nullptr},
        {6, shown["absorbedPower"], nullptr},
        {7, shown["cop"], nullptr},
        {8, shown["supplyTemperature"], nullptr},
        {9, shown["soundPressure"], nullptr},
        {11, "", "25000"},
        {14, "", "0.0"},
        {15, "", "-2.5"},
        {18, "", "15.0"},
        {20, "", "2100"},
        {21, "", "34640"},
    };
    for (const Figure& f : figures) {
        const std::string& text = rtu2[f.column];
        if (f.text != nullptr) {
            EXPECT_EQ(text, f.text) << header[f.column];
            continue;
        }
        EXPECT_EQ(std::stod(text), std::stod(f.screen)) << header[f.column];
        // Exactly one decimal: "81.2" has size 4 with its '.' at 2, and 4 - 2 = 2. A text with no
        // '.' gives npos and the subtraction wraps, so it fails.
        EXPECT_EQ(text.size() - text.find('.'), 2u) << header[f.column] << " " << text;
    }
    // In heating the sensible capacity is the heating capacity, and the IEER,
    // which rates cooling, is left out.
    EXPECT_EQ(rtu2[17], rtu2[5]);
    EXPECT_EQ((cli::CsvRow{rtu2[22], rtu2[23], rtu2[24], rtu2[25]}), (cli::CsvRow{"", "", "", ""}));
    // A cooling unit's IEER: the figure, its basis and scope, and what it is.
    const cli::CsvRow& rtu1 = rows[1].fields;
    // A figure written like "3.17", four characters.
    EXPECT_EQ(rtu1[22].size(), 4u) << rtu1[22];
    EXPECT_EQ((cli::CsvRow{rtu1[23], rtu1[24]}), (cli::CsvRow{"compressors", "true"}));
    EXPECT_EQ(rtu1[25], "IEER, compressors only (fans and controls not included). Figures "
                        "calculated by the program from its own model of the unit: not "
                        "certified figures.");

    const DirectRun table = project({file});
    ASSERT_EQ(table.status, 0) << table.err;
    // The text table opens with the project's name, client and reference, then a blank line.
    EXPECT_EQ(table.out.rfind("Project: Centro commerciale Le Vele\nClient: Rossi Impianti "
                              "S.r.l.\nSite / reference: Via Roma 1 — tetto est\n\n",
                              0),
              0u)
        << table.out;
    // 5 machines: 3 Faroven 91 in RTU-1 and 2 Corvalo 120 in RTU-2.
    EXPECT_NE(table.out.find("\n2 units, 5 machines in all\nTotals (times quantity): 5 machines; "),
              std::string::npos)
        << table.out;
    const Json asJson = Json::parse(project({file, "--json"}).out);
    EXPECT_EQ(asJson["totals"]["machines"], 5);
    EXPECT_EQ(asJson["units"][1]["weight"], 2100);
    EXPECT_EQ(asJson["units"][1]["listPrice"], 34640);
    // RTU-1's weight times its quantity 3, plus 2 × 2100 = 4200 for RTU-2.
    EXPECT_EQ(asJson["totals"]["weight"], 3 * asJson["units"][0]["weight"].get<double>() + 4200);
    // Only RTU-2 heats, so the heating totals are its figures times its quantity 2.
    EXPECT_EQ(asJson["totals"]["heatingCapacity"],
              2 * asJson["units"][1]["shown"]["capacity"].get<double>());
    // Cooling and heating apart, never added into one absorbed power.
    EXPECT_EQ(asJson["totals"]["heatingMachines"], 2);
    EXPECT_EQ(asJson["totals"]["coolingMachines"], 3);
    EXPECT_EQ(asJson["totals"]["heatingAbsorbedPower"],
              2 * asJson["units"][1]["shown"]["absorbedPower"].get<double>());
    // Cooling and heating absorbed power are kept apart, so no combined key is written.
    EXPECT_FALSE(asJson["totals"].contains("absorbedPower"));
    EXPECT_TRUE(asJson["units"][1]["ieer"].is_null());
    EXPECT_TRUE(asJson["units"][0]["ieer"].is_number());
    EXPECT_EQ(asJson["units"][0]["ieerBasis"], "compressors");
    EXPECT_NE(asJson["ieerNotice"].get<std::string>().find("not a certified figure"),
              std::string::npos);
}

TEST_F(ProjectCommand, AUnitsFanAndControlPowersPutItsIeerOnTheUnitBasis) {
    const std::string file = path("fans.rooftop");
    ASSERT_EQ(project({"new", file}).status, 0);
    // Under the "it" locale the powers use a comma, and "4,5" is saved as 4.5.
    const DirectRun added =
        project({"add", file, "--tag", "RTU-1", "--model", "Faroven 78", "--indoor-fan-power",
                 "4,5", "--outdoor-fan-power", "1,6", "--controls-power", "0,2", "--locale", "it"});
    ASSERT_EQ(added.status, 0) << added.err;
    ProjectReading read = readProjectFile(contentOf(file));
    ASSERT_TRUE(read.project);
    EXPECT_EQ(read.project->units[0].ratingPowers, (RatingPowers{4.5, 1.6, 0.2}));

    const Json schedule = Json::parse(project({file, "--json"}).out);
    const Json& unit = schedule["units"][0];
    // With fan and control powers entered, the IEER is given on the unit basis rather than
    // compressors only.
    EXPECT_EQ(unit["ieer"], 3.17);
    EXPECT_EQ(unit["ieerBasis"], "unit");
    EXPECT_EQ(unit["ieerWithinScope"], true);
    EXPECT_EQ(unit["ratingPowers"],
              Json({{"indoorFan", 4.5}, {"outdoorFans", 1.6}, {"controls", 0.2}}));
    EXPECT_NE(project({file}).out.find(" 3.17 U "), std::string::npos);

    // The same machine replaced keeps its powers; another model has its own.
    ASSERT_EQ(project({"add", file, "--tag", "RTU-1", "--replace", "--model", "Faroven 78",
                       "--outdoor-temp", "30"})
                  .status,
              0);
    // Replacing with the same model keeps the entered powers.
    read = readProjectFile(contentOf(file));
    EXPECT_EQ(read.project->units[0].ratingPowers, (RatingPowers{4.5, 1.6, 0.2}));
    ASSERT_EQ(project({"add", file, "--tag", "RTU-1", "--replace", "--model", "Faroven 91"}).status,
              0);
    // Another model starts with none entered.
    read = readProjectFile(contentOf(file));
    EXPECT_FALSE(read.project->units[0].ratingPowers.anyEntered());

    struct Refused {
        std::vector<std::string> option;
        const char* says;
    };
    const Refused refused[] = {
        {{"--indoor-fan-power", "abc"}, "--indoor-fan-power \"abc\""},
        {{"--controls-power", "-1"}, "--controls-power \"-1\": enter a power from 0 to 100 kW"},
        {{"--outdoor-fan-power", "150"}, "enter a power from 0 to 100 kW"},
    };
    // Every refusal below leaves the file byte for byte as it was.
    const std::string before = contentOf(file);
    for (const Refused& r : refused) {
        std::vector<std::string> arguments{"add", file, "--model", "Faroven 78"};
        arguments.insert(arguments.end(), r.option.begin(), r.option.end());
        const DirectRun run = project(arguments);
        // Status 2 is a refused command; status 1, used for results that differ or are missing,
        // never applies to these.
        EXPECT_EQ(run.status, 2) << r.says;
        EXPECT_NE(run.err.find(r.says), std::string::npos) << run.err;
    }
    EXPECT_EQ(contentOf(file), before);
}

// `change` edits a unit of the saved JSON. `state` is the JSON state, and `column` is how the
// table row ends, where empty means it ends in a digit. `status` is the exit status expected.
struct Drift {
    const char* name;
    void (*change)(Json& unit);
    const char* state;
    const char* column; // the table's status column
    int status;
};

TEST_F(ProjectCommand, UnitsThatNoLongerGiveTheirSavedResultsAreTold) {
    const std::string file = oneUnit("drift.rooftop");
    const std::string saved = contentOf(file);
    // Exit status 1 goes with every state except "unchanged".
    const Drift drifts[] = {
        {"as saved", [](Json&) {}, "unchanged", "", 0},
        {"capacity saved otherwise", [](Json& u) { u["results"]["shown"]["capacity"] = 80.0; },
         "changed", "Results changed", 1},
        // 45 degC is beyond the Faroven 78's outdoor limit: no operating point.
        {"no longer computes", [](Json& u) { u["conditions"]["T_aria_esterna"] = 45.0; },
         "no_result", "No result", 1},
        // Beyond what the screen's box takes: refused with its words, not computed.
        {"outside the screen's range", [](Json& u) { u["conditions"]["T_ricircolo"] = 50.0; },
         "refused", "No result", 1},
    };
    for (const Drift& d : drifts) {
        // Each drift starts from the file as saved, so changes do not pile up.
        Json json = Json::parse(saved);
        d.change(json["units"][0]);
        writeFile(file, json.dump(2));
        // Taken after the rewrite, so the final check compares against exactly these bytes.
        const std::string before = contentOf(file);

        const DirectRun asJson = project({file, "--json", "--language", "en"});
        EXPECT_EQ(asJson.status, d.status) << d.name << asJson.err;
        const Json out = Json::parse(asJson.out);
        EXPECT_EQ(out["units"][0]["state"], d.state) << d.name;
        EXPECT_EQ(out["project"]["name"], "Hotel");
        if (d.status == 0) {
            EXPECT_EQ(asJson.err, "") << d.name;
            EXPECT_EQ(out["units"][0]["shown"]["capacity"], 81.2) << d.name;
        } else {
            // What opening the file in the window says, on standard error.
            EXPECT_NE(asJson.err.find("RTU-1"), std::string::npos) << d.name << asJson.err;
        }
        if (std::string(d.state) == "refused") {
            EXPECT_NE(asJson.err.find("RTU-1: no result, conditions its calculation screen does "
                                      "not accept (Air temperature not correct"),
                      std::string::npos)
                << asJson.err;
            // A refused unit is not computed, so it shows no figures.
            EXPECT_EQ(out["units"][0]["shown"], nullptr);
        }
        if (std::string(d.state) == "changed") {
            // The difference is given as text on both sides: the saved 80.0 reads "80".
            EXPECT_EQ(out["units"][0]["differences"][0],
                      (Json{{"key", "capacity"}, {"saved", "80"}, {"now", "81.2"}}));
        }
        const DirectRun table = project({file});
        EXPECT_EQ(table.status, d.status) << d.name;
        // The row starts just past the newline before the tag and ends at the next newline.
        const std::size_t at = table.out.find("\nRTU-1 ") + 1;
        const std::string row = table.out.substr(at, table.out.find('\n', at) - at);
        if (*d.column != '\0') {
            EXPECT_TRUE(row.ends_with(d.column)) << d.name << "\n" << table.out;
        } else {
            EXPECT_TRUE(std::isdigit(static_cast<unsigned char>(row.back()))) << table.out;
        }
        // Reading never writes.
        EXPECT_EQ(contentOf(file), before) << d.name;
    }
}

// `name` labels the failure.
struct BadFile {
    const char* name;
    // written to bad.rooftop; "<missing>" for none, "<folder>" for a folder,
    // "<fifo>" for a named pipe
    std::string bytes;
};

// Each bad file goes through all three commands. Each run must exit with 2 and print nothing on
// stdout. On stderr it must print only the command's name and the reading's message, and the
// folder must stay exactly as it was.
TEST_F(ProjectCommand, BadFilesAreRefusedAsTheWindowRefusesThem) {
    const std::string good = contentOf(oneUnit("good.rooftop"));
    const BadFile bad[] = {
        {"empty", ""},
        {"text", "Progetto Rossi\n"},
        {"truncated", good.substr(0, good.size() / 2)},
        {"newer",
         [&] {
             Json json = Json::parse(good);
             // A version number the reader does not take.
             json["version"] = 2;
             return json.dump();
         }()},
        {"unknown model",
         [&] {
             Json json = Json::parse(good);
             json["units"][0]["model"] = "Faroven 999";
             return json.dump();
         }()},
        // Its screen would show the model under another series' name.
        {"model of another series",
         [&] {
             Json json = Json::parse(good);
             json["units"][0]["model"] = "Corvalo 78";
             return json.dump();
         }()},
        {"missing", "<missing>"},
        {"folder", "<folder>"},
        // No writer: reading it would wait for ever.
        {"fifo", "<fifo>"},
    };
    const std::string file = path("bad.rooftop");
    for (const BadFile& b : bad) {
        // Clears the previous case's file, folder or pipe, whichever it left.
        fs::remove_all(file);
        if (b.bytes == "<folder>") {
            fs::create_directory(file);
        } else if (b.bytes == "<fifo>") {
            // The pipe has no writer, so a command that opened it for reading would wait; the
            // expected message names it as a named pipe instead.
            ASSERT_EQ(::mkfifo(file.c_str(), 0644), 0);
        } else if (b.bytes != "<missing>") {
            writeFile(file, b.bytes);
        }
        const std::string expected = [&] {
            if (b.bytes == "<missing>") {
                return "Cannot read the file " + file + ": no such file";
            }
            if (b.bytes == "<folder>") {
                return "Cannot read the file " + file + ": it is a directory, not a file";
            }
            if (b.bytes == "<fifo>") {
                return "Cannot read the file " + file + ": it is a named pipe (FIFO), not a file";
            }
            // For every case with bytes, the expected text is projectFileMessage on the reading's
            // error, so the test holds the commands to that function's wording rather than to a
            // fixed text.
            return projectFileMessage(*readProjectFile(b.bytes).error, file, 1).text;
        }();
        // A snapshot of the whole folder, so that even a stray temporary file left by a refused
        // command shows up.
        const auto before = files();
        const std::vector<std::pair<std::string, std::vector<std::string>>> commands = {
            {"rooftop-calc project", {file, "--language", "en"}},
            {"rooftop-calc project", {file, "--json", "--language", "en"}},
            {"rooftop-calc project add",
             {"add", file, "--model", "Faroven 78", "--language", "en"}},
        };
        for (const auto& [command, arguments] : commands) {
            const DirectRun r = project(arguments);
            EXPECT_EQ(r.status, 2) << b.name;
            EXPECT_EQ(r.out, "") << b.name;
            EXPECT_EQ(r.err, command + ": " + expected + "\n") << b.name;
            EXPECT_EQ(files(), before) << b.name;
        }
    }
}

TEST_F(ProjectCommand, UsageErrorsChangeNoFile) {
    const std::string file = oneUnit("job.rooftop");
    const std::string fresh = path("fresh.rooftop");
    const struct {
        std::vector<std::string> arguments;
        const char* said;
    } cases[] = {
        {{}, "give a project file"},
        {{"new", file, "--name", "Other"}, "already exists"},
        {{"new", fresh, "--json"}, "--json"},
        {{file, "new", fresh}, "without new or add"},
        {{"add", file}, "give a model"},
        {{"add", file, "--model", "Faroven 999"}, "Faroven 999"},
        {{"add", file, "--model", "Faroven 78", "--quantity", "0"}, "--quantity"},
        {{"add", file, "--model", "Faroven 78", "--tag", "RTU\t2", "--language", "en"},
         "single blanks between words only (U+0009, character 4)"},
        {{"add", file, "--model", "Faroven 78", "--replace"}, "--replace requires --tag"},
        {{"add", file, "--model", "Faroven 78", "--tag", std::string(41, 'T')}, "40"},
        {{"add", file, "--model", "Faroven 78", "--return-temp", "60"}, "--return-temp"},
        {{"add", file, "--model", "Faroven 78", "--no-range-check"}, "--no-range-check"},
        // Longer than the project window's box takes.
        {{"new", fresh, "--client", std::string(201, 'C')}, "project.client"},
    };
    const auto before = files();
    for (const auto& c : cases) {
        const DirectRun r = project(c.arguments);
        std::string shown;
        // Each argument is cut to 20 characters, so the 201-character client does not flood the
        // failure message.
        for (const std::string& a : c.arguments) {
            shown += a.substr(0, 20) + " ";
        }
        EXPECT_EQ(r.status, 2) << shown << r.err;
        EXPECT_NE(r.err.find(c.said), std::string::npos) << shown << r.err;
        EXPECT_EQ(files(), before) << shown;
    }
}

// A tag some unit has, in whatever form it reads alike, replaces that unit
// only when asked to; a tag nobody can read for what it is never goes in.
TEST_F(ProjectCommand, AUnitIsReplacedOnlyWithReplace) {
    const std::string file = oneUnit("job.rooftop");
    const struct {
        const char* name;
        std::vector<std::string> arguments;
        int status;
        std::string said; // the start of what it says (stdout on success, stderr otherwise)
    } cases[] = {
        {"same tag",
         {"--tag", "RTU-1"},
         2,
         "rooftop-calc project add: a unit has the tag RTU-1 already: RTU-1, Faroven 78; give "
         "--replace to replace it\n"},
        {"other case",
         {"--tag", "rtu-1"},
         2,
         "rooftop-calc project add: a unit has the tag rtu-1 already: RTU-1, Faroven 78;"},
        {"fullwidth",
         {"--tag", "\uFF32\uFF34\uFF35-\uFF11"},
         2,
         "rooftop-calc project add: a unit has the tag \uFF32\uFF34\uFF35-\uFF11 already: RTU-1"},
        {"zero-width joiner",
         {"--tag", "RTU\u200D1"},
         2,
         "rooftop-calc project add: The tag holds an invisible character (U+200D, character 4)"},
        {"direction override",
         {"--tag", "RTU-\u202E1"},
         2,
         "rooftop-calc project add: The tag holds a text-direction control (U+202E, character 5)"},
        {"two blanks",
         {"--tag", "Tetto  est"},
         2,
         "rooftop-calc project add: A tag may hold single blanks between words only (U+0020, "
         "character 7)"},
        {"non-character",
         {"--tag", "RTU\uFFFF"},
         2,
         "rooftop-calc project add: The tag holds an unassigned or private-use character "
         "(U+FFFF, character 4)"},
        {"replaced",
         {"--tag", "rtu-1", "--replace", "--model", "Corvalo 120"},
         0,
         "replaced RTU-1: Faroven 78, 81.2 kW -> Corvalo 120, 120.1 kW; 1 unit in the project\n"},
    };
    for (const auto& c : cases) {
        const std::string before = contentOf(file);
        // Refused cases get "--model Faroven 78" appended, so that only the tag is at fault; the
        // replacing case names its own model.
        std::vector<std::string> arguments = {"add", file, "--language", "en"};
        arguments.insert(arguments.end(), c.arguments.begin(), c.arguments.end());
        if (c.status != 0) {
            arguments.insert(arguments.end(), {"--model", "Faroven 78"});
        }
        const DirectRun r = project(arguments);
        EXPECT_EQ(r.status, c.status) << c.name << ": " << r.err;
        // The start is checked on stdout for success and on stderr for a refusal.
        EXPECT_EQ((c.status == 0 ? r.out : r.err).rfind(c.said, 0), 0u)
            << c.name << ": " << r.out << r.err;
        if (c.status != 0) {
            EXPECT_EQ(contentOf(file), before) << c.name;
        }
    }
    const ProjectReading read = readProjectFile(contentOf(file));
    ASSERT_TRUE(read.project);
    ASSERT_EQ(read.project->units.size(), 1u);
    // The replacing tag was written "rtu-1", but the unit keeps the spelling it was saved with.
    EXPECT_EQ(read.project->units[0].tag, "RTU-1") << "kept as the project wrote it";
    EXPECT_EQ(read.project->units[0].model, "Corvalo 120");
}

// Without --tag the unit gets a tag no unit has, however large the numbers
// the others carry.
TEST_F(ProjectCommand, TheNextTagIsFreeWhateverTheNumbers) {
    const std::string file = oneUnit("job.rooftop");
    // This and the next tag both exceed what an unsigned 64-bit integer holds (about 1.8e19). The
    // next free tag must still count past the larger one.
    const std::string huge = "RTU-99999999999999999999";
    ASSERT_EQ(project({"add", file, "--tag", huge, "--model", "Faroven 78"}).status, 0);
    ASSERT_EQ(project({"add", file, "--tag", "rtu-100000000000000000000", "--model", "Faroven 78"})
                  .status,
              0);
    const DirectRun next = project({"add", file, "--model", "Faroven 91"});
    ASSERT_EQ(next.status, 0) << next.err;
    // The new tag follows the largest number, keeping that tag's lower-case prefix.
    EXPECT_EQ(next.out.rfind("added rtu-100000000000000000001: Faroven 91, ", 0), 0u) << next.out;
    const ProjectReading read = readProjectFile(contentOf(file));
    ASSERT_TRUE(read.project);
    // RTU-1, the two large tags and the new unit.
    EXPECT_EQ(read.project->units.size(), 4u);
}

// A unit refused at opening keeps its values through a save of the file.
TEST_F(ProjectCommand, ARefusedUnitIsSavedAsItWas) {
    const std::string file = oneUnit("job.rooftop");
    Json json = Json::parse(contentOf(file));
    // A return temperature the screen refuses, so the unit gives no result when the file is
    // opened.
    json["units"][0]["conditions"]["T_ricircolo"] = 50.0;
    writeFile(file, json.dump(2));
    const DirectRun added = project({"add", file, "--model", "Corvalo 120"});
    ASSERT_EQ(added.status, 0) << added.err;
    const Json saved = Json::parse(contentOf(file));
    // The save that adds the second unit writes the refused unit's conditions back as they were,
    // marking only its status.
    EXPECT_EQ(saved["units"][0]["conditions"], json["units"][0]["conditions"]);
    EXPECT_EQ(saved["units"][0]["results"]["status"], "no_result");
    EXPECT_EQ(saved["units"][1]["results"]["status"], "ok");
}

// The save that adds a unit writes every other unit with today's results:
// those whose saved results it changes are named.
TEST_F(ProjectCommand, AnAddNamesTheOtherUnitsItsSaveChanges) {
    const std::string file = oneUnit("job.rooftop");
    Json json = Json::parse(contentOf(file));
    // A saved capacity that today's calculation no longer gives: adding still succeeds with status
    // 0, but names RTU-1 on stderr.
    json["units"][0]["results"]["shown"]["capacity"] = 80.0;
    writeFile(file, json.dump(2));
    const DirectRun added =
        project({"add", file, "--tag", "RTU-2", "--model", "Corvalo 61", "--language", "en"});
    EXPECT_EQ(added.status, 0) << added.err;
    EXPECT_EQ(added.out.rfind("added RTU-2: Corvalo 61", 0), 0u) << added.out;
    EXPECT_EQ(added.err.rfind("rooftop-calc project add: Recomputed today, 1 of the project's "
                              "units differ from their saved results or give no result:\nRTU-1: "
                              "results changed (",
                              0),
              0u)
        << added.err;
    EXPECT_TRUE(added.err.ends_with(" They are saved with today's results.\n")) << added.err;
    // The save writes RTU-1 with today's figure.
    EXPECT_EQ(Json::parse(contentOf(file))["units"][0]["results"]["shown"]["capacity"], 81.2);

    // The unit replaced is not among the others.
    json = Json::parse(contentOf(file));
    json["units"][1]["results"]["shown"]["capacity"] = 1.0;
    writeFile(file, json.dump(2));
    const DirectRun replaced = project(
        {"add", file, "--tag", "RTU-2", "--replace", "--model", "Corvalo 78", "--language", "en"});
    EXPECT_EQ(replaced.status, 0) << replaced.err;
    // RTU-2's saved capacity of 1 differs from today's, yet nothing is said, because RTU-2 is the
    // unit being replaced.
    EXPECT_EQ(replaced.err, "");
}

// A project holds 1000 units: the next one is refused saying so, before any
// file is touched.
TEST_F(ProjectCommand, AUnitBeyondWhatAProjectHoldsIsRefusedSayingSo) {
    const std::string file = oneUnit("full.rooftop");
    Json json = Json::parse(contentOf(file));
    const Json unit = json["units"][0];
    json["units"] = Json::array();
    // kMaxUnits copies of the one unit with tags U-1 upward; the message below gives the limit as
    // 1000.
    for (std::size_t i = 1; i <= kMaxUnits; ++i) {
        Json each = unit;
        each["tag"] = "U-" + std::to_string(i);
        json["units"].push_back(each);
    }
    writeFile(file, json.dump(2));
    const std::string before = contentOf(file);
    const DirectRun refused =
        project({"add", file, "--tag", "U-1001", "--model", "Faroven 78", "--language", "en"});
    EXPECT_EQ(refused.status, 2);
    EXPECT_EQ(refused.err, "rooftop-calc project add: Unit not added: the project holds 1000 "
                           "units already, as many as a project may.\n");
    // The refusal comes before any file is written.
    EXPECT_EQ(contentOf(file), before);
    // One of them may still be replaced.
    EXPECT_EQ(project({"add", file, "--tag", "U-7", "--replace", "--model", "Faroven 91"}).status,
              0);
}

TEST_F(ProjectCommand, AUnitWithoutAResultIsNotAdded) {
    const std::string file = oneUnit("job.rooftop");
    const std::string before = contentOf(file);
    // An outdoor temperature of 45 gives this model no operating point. The exit status is then 1,
    // and stderr names the tag the unit would have taken.
    const DirectRun r = project({"add", file, "--model", "Faroven 78", "--outdoor-share", "20",
                                 "--outdoor-temp", "45", "--language", "en"});
    EXPECT_EQ(r.status, 1) << r.err;
    EXPECT_EQ(r.err.rfind("rooftop-calc project add: RTU-2: no result, not added: ", 0), 0u)
        << r.err;
    // The file is left as it was.
    EXPECT_EQ(contentOf(file), before);
}

TEST_F(ProjectCommand, NamesAreCountedInCharactersAsTheWindowCountsThem) {
    // 200 accented letters are 400 bytes: the window's box takes them, and so
    // must the file.
    std::string client;
    for (int i = 0; i < 200; ++i) {
        client += "à";
    }
    const std::string file = path("accents.rooftop");
    const DirectRun made = project({"new", file, "--client", client});
    ASSERT_EQ(made.status, 0) << made.err;
    const DirectRun schedule = project({file, "--json"});
    ASSERT_EQ(schedule.status, 0) << schedule.err;
    // The 400-byte client comes back whole in the schedule's JSON.
    EXPECT_EQ(Json::parse(schedule.out)["project"]["client"], client);
}

} // namespace
} // namespace rooftop
