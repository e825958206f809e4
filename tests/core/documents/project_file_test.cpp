/*
 * Tests the project file format. writeProjectFile turns a Project into JSON text. readProjectFile
 * turns text into a ProjectReading that holds either a project or a ProjectFileError with a
 * problem kind, a member path, a line and a column, which projectFileMessage renders for the user.
 * Most cases start from the sample project's file and change it, either as text (edited, inserted)
 * or as a parsed tree (changed). Other tests cover the reviews openProjectFile makes when it
 * recomputes units, the checks projectFileBytes runs before a save, and lengths counted in
 * characters. Language code 1 gives English texts and 2 gives Italian.
 */
#include "core/documents/project_file.h"

#include "core/documents/project_messages.h"
#include "project_samples.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <fstream>
#include <iterator>
#include <regex>
#include <string>

namespace rooftop {
namespace {

// Every variant below starts from these bytes, so a case's line and column numbers follow the
// sample's layout.
std::string sampleFile() {
    return writeProjectFile(samples::sampleProject());
}

using Json = nlohmann::ordered_json;

// The sample file with a change made to its tree.
template <class Change> std::string changed(Change change) {
    // ordered_json keeps members in file order, so the re-dumped tree keeps the sample's member
    // order.
    Json json = Json::parse(sampleFile());
    change(json);
    // dump(2) writes the tree back with two-space indentation.
    return json.dump(2);
}

// The sample file with the first `from` replaced by `to`.
std::string edited(const std::string& from, const std::string& to) {
    std::string text = sampleFile();
    // Only the first match is replaced, so each `from` is picked so that its first occurrence is
    // the member the case means.
    const std::size_t at = text.find(from);
    EXPECT_NE(at, std::string::npos) << from;
    // When `from` is missing, the EXPECT has already failed, and the unchanged sample is returned
    // so the case goes on without crashing.
    if (at != std::string::npos) {
        text.replace(at, from.size(), to);
    }
    return text;
}

TEST(ProjectFile, RoundTripKeepsEveryField) {
    const Project project = samples::sampleProject();
    // The read must give back each unit and the project info equal to what was written, and the
    // loop names the tag of any unit that differs.
    const ProjectReading read = readProjectFile(writeProjectFile(project));
    ASSERT_FALSE(read.error) << read.error->path << " " << read.error->detail;
    ASSERT_TRUE(read.project);
    EXPECT_EQ(read.project->info, project.info);
    ASSERT_EQ(read.project->units.size(), project.units.size());
    for (std::size_t i = 0; i < project.units.size(); ++i) {
        EXPECT_EQ(read.project->units[i], project.units[i]) << project.units[i].tag;
    }
    // Written again, byte for byte the same.
    EXPECT_EQ(writeProjectFile(*read.project), writeProjectFile(project));
}

// The fans' and controls' powers a unit's ratings are on go with the unit;
// none entered, and a file written without them, is as before.
TEST(ProjectFile, FanAndControlPowersRoundTripAndAreLeftOutWhereNoneWereGiven) {
    Project project = samples::sampleProject();
    // The three entries are indoorFan, outdoorFans and controls, in the order the JSON below
    // shows; nullopt stands for a power not entered.
    project.units[0].ratingPowers = {4.5, 1.6, 0.2};
    project.units[2].ratingPowers = {std::nullopt, 0.35, std::nullopt};
    const std::string bytes = writeProjectFile(project);
    const ProjectReading read = readProjectFile(bytes);
    ASSERT_TRUE(read.project) << read.error->path;
    for (std::size_t i = 0; i < project.units.size(); ++i) {
        EXPECT_EQ(read.project->units[i].ratingPowers, project.units[i].ratingPowers) << i;
    }
    const Json json = Json::parse(bytes);
    EXPECT_EQ(json["units"][0]["ratingPowers"],
              Json({{"indoorFan", 4.5}, {"outdoorFans", 1.6}, {"controls", 0.2}}));
    // An entry not entered is written as JSON null rather than left out, so the object always has
    // all three keys.
    EXPECT_EQ(json["units"][2]["ratingPowers"],
              Json({{"indoorFan", nullptr}, {"outdoorFans", 0.35}, {"controls", nullptr}}));
    // Unit 1 got no powers, so it has no ratingPowers member at all.
    EXPECT_FALSE(json["units"][1].contains("ratingPowers"));
    // A unit without powers writes what files always held.
    EXPECT_EQ(sampleFile().find("ratingPowers"), std::string::npos);
}

TEST(ProjectFile, NumbersAreJsonNumbersAndTextsUtf8) {
    const std::string text = sampleFile();
    EXPECT_NE(text.find("\"format\": \"rooftop-project\""), std::string::npos);
    EXPECT_NE(text.find("\"version\": 1,"), std::string::npos);
    // The pattern takes 26 with or without ".0", so either way of writing a whole double passes.
    EXPECT_TRUE(std::regex_search(text, std::regex("\"T_ricircolo\": 26(\\.0)?,")));
    // quantity is an integer, so it must be written with no fraction.
    EXPECT_TRUE(std::regex_search(text, std::regex("\"quantity\": 2,")));
    // Single-precision values are written as typed, not as their binary expansion.
    EXPECT_NE(text.find("\"Tout_max\": 36.9"), std::string::npos);
    EXPECT_NE(text.find("tetto est"), std::string::npos);
    EXPECT_NE(text.find("— tetto"), std::string::npos); // UTF-8 as it is, not escaped
    // The file ends with a newline.
    EXPECT_EQ(text.back(), '\n');
}

// One malformed file, the problem readProjectFile must report for it, and where that problem is.
struct Refused {
    const char* name;
    std::string bytes;
    ProjectProblem problem;
    std::string path; // or "line N" for errors in the text
};

// The sample file with `text` put before the first `before`.
std::string inserted(const std::string& before, const std::string& text) {
    // Putting `text` in front of the first `before` leaves the original member in place, which is
    // how the duplicate-key cases get a key written twice.
    return edited(before, text + before);
}

std::vector<Refused> refusals() {
    const std::string valid = sampleFile();
    // A minimal header followed by an array of empty unit objects.
    std::string manyUnits =
        R"({"format":"rooftop-project","version":1,"program":"0.1.0",)"
        R"("project":{"name":"","client":"","reference":"","notes":"",)"
        R"("created":"2024-05-01T10:15:00Z","modified":"2024-05-01T10:15:00Z"},)"
        R"("units":[)";
    // The loop runs from 0 to kMaxUnits inclusive, so it writes kMaxUnits + 1 units, one over the
    // limit. TooMany must then be reported before any complaint about the empty units' missing
    // members.
    for (std::size_t i = 0; i <= kMaxUnits; ++i) {
        manyUnits += i == 0 ? "{}" : ",{}";
    }
    manyUnits += "]}";
    // In each entry, an empty path means no member is named, and a path starting with "line" is
    // checked in the message text.
    return {
        {"empty", "", ProjectProblem::Empty, ""},
        {"text", "Progetto Rossi\n", ProjectProblem::NotJson, "line 1"},
        {"truncated", valid.substr(0, valid.size() / 2), ProjectProblem::Truncated, "line"},
        {"cut before the last brace", valid.substr(0, valid.rfind('}')), ProjectProblem::Truncated,
         "line"},
        {"other JSON", "[1, 2, 3]", ProjectProblem::NotAProject, ""},
        {"other format", edited("rooftop-project", "rooftop-map"), ProjectProblem::NotAProject,
         "format"},
        {"newer", edited("\"version\": 1", "\"version\": 2"), ProjectProblem::NewerVersion,
         "version"},
        {"version text", edited("\"version\": 1", "\"version\": \"1\""), ProjectProblem::WrongType,
         "version"},
        {"no client", edited("\"client\": \"Rossi Impianti S.r.l.\",", ""), ProjectProblem::Missing,
         "project.client"},
        {"quantity text", edited("\"quantity\": 2", "\"quantity\": \"2\""),
         ProjectProblem::WrongType, "units[0].quantity"},
        {"quantity 0", edited("\"quantity\": 2", "\"quantity\": 0"), ProjectProblem::OutOfRange,
         "units[0].quantity"},
        {"quantity huge", edited("\"quantity\": 2", "\"quantity\": 18446744073709551615"),
         ProjectProblem::OutOfRange, "units[0].quantity"},
        {"unknown model", edited("\"Corvalo 120\"", "\"Corvalo 999\""),
         ProjectProblem::UnknownModel, "units[1].model"},
        {"unknown refrigerant", edited("\"R134a\"", "\"R410A\""), ProjectProblem::BadValue,
         "units[2].refrigerant"},
        {"mode of no class", edited("\"Heating\"", "\"Heat\""), ProjectProblem::BadValue,
         "units[1].mode"},
        {"repeated tag", edited("\"RTU-2\"", "\"RTU-1\""), ProjectProblem::DuplicateTag,
         "units[1].tag"},
        {"tag with a line break", edited("\"RTU-2\"", "\"RTU\\n2\""),
         ProjectProblem::ControlCharacter, "units[1].tag"},
        {"condition text", edited("\"T_ricircolo\": 26.0", "\"T_ricircolo\": \"26\""),
         ProjectProblem::WrongType, "units[0].conditions.T_ricircolo"},
        {"condition overflow", edited("\"T_ricircolo\": 26.0", "\"T_ricircolo\": 1e400"),
         ProjectProblem::NumberOutOfRange, "units[0].conditions.T_ricircolo"},
        // JSON takes a number of any length; a double does not.
        {"a number of five megabytes",
         edited("\"T_ricircolo\": 26.0", "\"T_ricircolo\": 1" + std::string(5 << 20, '0')),
         ProjectProblem::NumberOutOfRange, "units[0].conditions.T_ricircolo"},
        {"condition NaN", edited("\"T_ricircolo\": 26.0", "\"T_ricircolo\": NaN"),
         ProjectProblem::NotJson, "line"},
        {"burner with the heat pump",
         edited("\"heatingOption\": \"bruc\"", "\"heatingOption\": \"pompa\""),
         ProjectProblem::AccessoryNotOfOption, "units[0].burner"},
        {"accessory beyond single precision", edited("\"Tout_max\": 36.9", "\"Tout_max\": 1e39"),
         ProjectProblem::NumberOutOfRange, "units[0].burner.Tout_max"},
        {"share on the Bristane",
         changed([](Json& j) { j["units"][2]["conditions"]["Percentuale_esterna"] = 5; }),
         ProjectProblem::NoOutdoorAir, "units[2].conditions.Percentuale_esterna"},
        // Its screen would show one series' unit under another's name.
        {"model of another series", edited("\"Corvalo 120\"", "\"Faroven 120\""),
         ProjectProblem::ModelNotOfSeries, "units[1].model"},
        {"unit not an object", changed([](Json& j) { j["units"][1] = 7; }),
         ProjectProblem::WrongType, "units[1]"},
        {"no results", changed([](Json& j) { j["units"][0].erase("results"); }),
         ProjectProblem::Missing, "units[0].results"},
        {"shown without result",
         changed([](Json& j) { j["units"][3]["results"]["shown"] = Json::object(); }),
         ProjectProblem::WrongType, "units[3].results.shown"},
        {"message icon",
         changed([](Json& j) { j["units"][3]["results"]["messages"][0]["icon"] = "bomb"; }),
         ProjectProblem::BadValue, "units[3].results.messages[0].icon"},
        {"point incomplete", changed([](Json& j) { j["units"][0]["results"]["point"].erase("c"); }),
         ProjectProblem::Missing, "units[0].results.point.c"},
        {"bad date", edited("2024-05-01T10:15:00Z", "1 maggio 2024"), ProjectProblem::BadValue,
         "project.created"},
        {"not UTF-8", edited("Rossi Impianti", "Rossi \xff\xfe Impianti"), ProjectProblem::NotJson,
         "line"},
        {"too long", edited("\"Rossi Impianti S.r.l.\"", "\"" + std::string(300, 'R') + "\""),
         ProjectProblem::TooLong, "project.client"},
        {"too many units", manyUnits, ProjectProblem::TooMany, "units"},
        {"too deep", std::string(100, '[') + std::string(100, ']'), ProjectProblem::TooDeep,
         "line 1"},
        {"too large", std::string(kMaxProjectFileBytes + 1, ' '), ProjectProblem::TooLarge, ""},
        {"units not a list", changed([](Json& j) {
             // A braced list of key-value pairs makes a JSON object here, so units becomes {"a":
             // 1} rather than an array.
             j["units"] = {{"a", 1}};
         }),
         ProjectProblem::WrongType, "units"},
        {"condition null",
         changed([](Json& j) { j["units"][0]["conditions"]["distanza"] = nullptr; }),
         ProjectProblem::WrongType, "units[0].conditions.distanza"},
        // A key written twice: the library alone would keep the last.
        {"units twice", inserted("\"units\": [", "\"units\": [],\n  "),
         ProjectProblem::DuplicateKey, "units"},
        {"condition twice", inserted("\"Umidita_ricircolo\"", "\"T_ricircolo\": 99, "),
         ProjectProblem::DuplicateKey, "units[0].conditions.T_ricircolo"},
        {"escaped key twice", inserted("\"units\": [", "\"u\\u006eits\": [],\n  "),
         ProjectProblem::DuplicateKey, "units"},
        // Only white space may follow the document; a NUL byte ended it for the library.
        {"text after", valid + "x", ProjectProblem::TrailingBytes, "line"},
        {"a second document", valid + valid, ProjectProblem::TrailingBytes, "line"},
        {"after a NUL byte", valid + std::string("\0{\"units\": []}", 14),
         ProjectProblem::TrailingBytes, "line"},
        {"tag with an invisible joiner", edited("\"RTU-2\"", "\"RTU\u200d2\""),
         ProjectProblem::BadValue, "units[1].tag"},
        {"tag with a direction override", edited("\"RTU-2\"", "\"RTU-\\u202e2\""),
         ProjectProblem::BadValue, "units[1].tag"},
        {"tag that reads as another", edited("\"RTU-2\"", "\"\uff52tu-1\""),
         ProjectProblem::DuplicateTag, "units[1].tag"},
        {"tag with blanks around", edited("\"RTU-2\"", "\" RTU-2\""), ProjectProblem::BadValue,
         "units[1].tag"},
        // A version too large to read is a later program's.
        {"version beyond 64 bits", edited("\"version\": 1", "\"version\": 99999999999999999999"),
         ProjectProblem::NewerVersion, "version"},
        {"version of 2^64", edited("\"version\": 1", "\"version\": 18446744073709551616"),
         ProjectProblem::NewerVersion, "version"},
        {"version beyond a double", edited("\"version\": 1", "\"version\": 1e400"),
         ProjectProblem::NewerVersion, "version"},
        {"version negative beyond", edited("\"version\": 1", "\"version\": -1e400"),
         ProjectProblem::NumberOutOfRange, "version"},
        {"version a fraction", edited("\"version\": 1", "\"version\": 1.5"),
         ProjectProblem::WrongType, "version"},
        {"version 0", edited("\"version\": 1", "\"version\": 0"), ProjectProblem::OutOfRange,
         "version"},
        {"fan power negative", changed([](Json& j) {
             // Only indoorFan is given; the other two are left out, so the negative value alone
             // causes the refusal.
             j["units"][0]["ratingPowers"] = {{"indoorFan", -1}};
         }),
         ProjectProblem::BadValue, "units[0].ratingPowers.indoorFan"},
        {"fan power beyond a fan's", changed([](Json& j) {
             // A positive value can still be refused when it is too high for the outdoor fans.
             j["units"][1]["ratingPowers"] = {{"outdoorFans", 100.5}};
         }),
         ProjectProblem::BadValue, "units[1].ratingPowers.outdoorFans"},
        {"control power text", changed([](Json& j) {
             // The power is written as the string "0.2" where a number belongs.
             j["units"][0]["ratingPowers"] = {{"controls", "0.2"}};
         }),
         ProjectProblem::WrongType, "units[0].ratingPowers.controls"},
        {"powers not an object", changed([](Json& j) { j["units"][0]["ratingPowers"] = 4.5; }),
         ProjectProblem::WrongType, "units[0].ratingPowers"},
    };
}

TEST(ProjectFile, BadFilesAreRefusedWithWhatAndWhere) {
    for (const Refused& c : refusals()) {
        // The loop runs every refusal case from refusals() and checks both the error and the
        // message built from it.
        const ProjectReading read = readProjectFile(c.bytes);
        EXPECT_FALSE(read.project) << c.name;
        ASSERT_TRUE(read.error) << c.name;
        EXPECT_EQ(read.error->problem, c.problem) << c.name << ": " << read.error->detail;
        const Message message = projectFileMessage(*read.error, "lavoro.rooftop", 1);
        EXPECT_EQ(message.icon, MessageIcon::Error);
        // rfind with position 0 matches only at the start, so this checks that the message opens
        // with the file name and the fixed sentence.
        EXPECT_EQ(message.text.rfind("lavoro.rooftop is not a readable project: ", 0), 0u)
            << message.text;
        // Where: a line and column for everything but the file as a whole, and
        // the member where there is one.
        const bool wholeFile =
            c.problem == ProjectProblem::Empty || c.problem == ProjectProblem::TooLarge;
        EXPECT_EQ(read.error->line > 0, !wholeFile) << c.name;
        EXPECT_EQ(read.error->column > 0, !wholeFile) << c.name;
        // For text errors, only the start "line N" is known in advance, so the message is searched
        // for "(" followed by it.
        if (c.path.rfind("line", 0) == 0) {
            EXPECT_NE(message.text.find("(" + c.path), std::string::npos) << message.text;
        } else {
            EXPECT_EQ(read.error->path, c.path) << c.name;
            // With no member the place reads "(line …"; with one it reads "(at <path>, line …".
            // Whole-file problems are not searched for either form.
            const std::string where = c.path.empty() ? "(line " : "(at " + c.path + ", line ";
            if (!wholeFile) {
                EXPECT_NE(message.text.find(where), std::string::npos) << message.text;
            }
        }
        // A message quotes a few dozen characters at most.
        EXPECT_LT(message.text.size(), 400u) << c.name << ": " << message.text;
    }
}

TEST(ProjectFile, RefusalMessagesSayWhatIsWrongInTheUsersLanguage) {
    // Cutting the sample to 200 bytes ends the text inside the document, which gives the truncated
    // message with its line.
    const std::string truncated = sampleFile().substr(0, 200);
    const ProjectFileError cut = *readProjectFile(truncated).error;
    EXPECT_EQ(
        projectFileMessage(cut, "a.rooftop", 2)
            .text.rfind(
                "a.rooftop non è un progetto leggibile: il file è troncato: finisce prima del "
                "progetto (riga ",
                0),
        0u);
    const ProjectFileError newer =
        *readProjectFile(edited("\"version\": 1", "\"version\": 7")).error;
    EXPECT_EQ(
        projectFileMessage(newer, "a.rooftop", 1).text,
        "a.rooftop is not a readable project: saved by a newer version of the program "
        "(format 7; this program reads format 1) (at version, line 3, column 14). Nothing was "
        "opened.");
    const ProjectFileError model =
        *readProjectFile(edited("\"Corvalo 120\"", "\"Corvalo 999\"")).error;
    EXPECT_EQ(projectFileMessage(model, "a.rooftop", 2).text,
              "a.rooftop non è un progetto leggibile: modello sconosciuto \"Corvalo 999\" (in "
              "units[1].model, riga 95, colonna 16). Nulla è stato aperto.");
    // The x at column 12 is no JSON literal, and in English the parser's own words "invalid
    // literal" are passed on.
    const ProjectFileError text = *readProjectFile("{\"format\": x}").error;
    EXPECT_EQ(projectFileMessage(text, "a.rooftop", 1).text,
              "a.rooftop is not a readable project: the text is not valid JSON: invalid literal "
              "(line 1, column 12). Nothing was opened.");
    // Italian has no word of the parser's English, nor of the program's.
    const struct {
        std::string bytes;
        std::string said;
    } italian[] = {
        {"{\"format\": x}", "a.rooftop non è un progetto leggibile: il testo non è JSON valido "
                            "vicino a \"x}\" (riga 1, colonna 12). Nulla è stato aperto."},
        {edited("\"T_ricircolo\": 26.0", "\"T_ricircolo\": 1" + std::string(5 << 20, '0')),
         "a.rooftop non è un progetto leggibile: numero fuori dall'intervallo che un numero può "
         "avere: 1000000000000000000000000000000000000000… (in units[0].conditions.T_ricircolo, "
         "riga 23, colonna 24). Nulla è stato aperto."},
        {edited("\"quantity\": 2", "\"quantity\": 0"),
         "a.rooftop non è un progetto leggibile: valore 0 fuori dall'intervallo 1–9999 (in "
         "units[0].quantity, riga 16, colonna 19). Nulla è stato aperto."},
        {edited("\"quantity\": 2", "\"quantity\": \"2\""),
         "a.rooftop non è un progetto leggibile: tipo errato, atteso numero intero (in "
         "units[0].quantity, riga 16, colonna 19). Nulla è stato aperto."},
        {edited("\"Corvalo 120\"", "\"Faroven 120\""),
         "a.rooftop non è un progetto leggibile: il modello \"Faroven 120\" non è della serie "
         "Corvalo dell'unità (in units[1].model, riga 95, colonna 16). Nulla è stato aperto."},
    };
    for (const auto& c : italian) {
        EXPECT_EQ(projectFileMessage(*readProjectFile(c.bytes).error, "a.rooftop", 2).text, c.said);
    }
}

// The line and column of a refusal point at what is refused: the value, the
// key written twice, or the enclosing object of a member that is missing.
TEST(ProjectFile, RefusalsPointAtWhatTheyRefuse) {
    const struct {
        const char* name;
        std::string bytes;
        std::string there; // the text that starts at the line and column given
    } cases[] = {
        {"value", edited("\"Corvalo 120\"", "\"Corvalo 999\""), "\"Corvalo 999\""},
        {"number", edited("\"quantity\": 2", "\"quantity\": -20"), "-20,"},
        {"integer", edited("\"outerPasses\": 5", "\"outerPasses\": 5.5"), "5.5"},
        {"string with escapes", edited("\"R134a\"", "\"R\\\"134a\\\\\""), "\"R\\\"134a"},
        {"key twice", inserted("\"Umidita_ricircolo\"", "\"T_ricircolo\": 99, "),
         "\"T_ricircolo\": 99"},
        {"missing member", changed([](Json& j) { j["units"][1].erase("results"); }), "{"},
        {"array entry", changed([](Json& j) { j["units"][1] = "unit"; }), "\"unit\""},
        {"accented text before on its line",
         [] {
             // dump() with no indent puts the whole file on one line, so the model's column comes
             // after accented text earlier on that line.
             std::string line = Json::parse(sampleFile()).dump();
             line.replace(line.find("\"Corvalo 120\""), 13, "\"Corvalo 999\"");
             return line;
         }(),
         "\"Corvalo 999\""},
        {"after the document", sampleFile() + "\n\n  ]", "]"},
    };
    for (const auto& c : cases) {
        const ProjectReading read = readProjectFile(c.bytes);
        ASSERT_TRUE(read.error) << c.name;
        ASSERT_GT(read.error->line, 0u) << c.name;
        // The loop moves to the start of the reported line by skipping one newline for each line
        // before it.
        std::size_t at = 0;
        for (std::size_t line = 1; line < read.error->line; ++line) {
            at = c.bytes.find('\n', at) + 1;
        }
        // Columns count characters.
        for (std::size_t column = 1; column < read.error->column; ++column) {
            // Each step moves one byte, then past any UTF-8 continuation byte (10xxxxxx), so each
            // step covers one character.
            do {
                ++at;
            } while ((static_cast<unsigned char>(c.bytes[at]) & 0xC0) == 0x80);
        }
        EXPECT_EQ(c.bytes.substr(at, c.there.size()), c.there)
            << c.name << " at " << read.error->line << ":" << read.error->column;
    }
}

TEST(ProjectFile, TrailingWhiteSpaceAndTagsInOtherFormsAreTaken) {
    // Spaces, tabs, CRs and newlines after the document are all accepted.
    const ProjectReading spaced = readProjectFile(sampleFile() + "\n \t\r\n\n");
    ASSERT_TRUE(spaced.project) << spaced.error->detail;
    // A tag written decomposed is kept composed.
    const ProjectReading decomposed = readProjectFile(edited("\"RTU-2\"", "\"Cafe\u0301-2\""));
    ASSERT_TRUE(decomposed.project) << decomposed.error->detail;
    EXPECT_EQ(decomposed.project->units[1].tag, "Caf\u00e9-2");
}

TEST(ProjectFile, RefusedTextIsQuotedShort) {
    // A 5000-character key written twice shows that a duplicate key's name is shortened when
    // quoted.
    const std::string longKey(5000, 'k');
    // The four cases are a long duplicate key, 100000 stray bytes after the document, a 3000-digit
    // version and a refrigerant with U+202E (right-to-left override) and accented letters. Each
    // must give a message under 300 bytes with no U+202E in it.
    const std::string cases[] = {
        inserted("\"units\": [", "\"" + longKey + "\": 1, \"" + longKey + "\": 2,\n  "),
        sampleFile() + std::string(100000, 'x'),
        edited("\"version\": 1", "\"version\": " + std::string(3000, '9')),
        edited("\"R134a\"", "\"R134a\u202e\u00e0\u00e0\u00e0\u00e0\u00e0\u00e0\""),
    };
    for (const std::string& bytes : cases) {
        const ProjectReading read = readProjectFile(bytes);
        ASSERT_TRUE(read.error);
        const std::string text = projectFileMessage(*read.error, "a.rooftop", 1).text;
        EXPECT_LT(text.size(), 300u) << text;
        EXPECT_EQ(text.find("\u202e"), std::string::npos) << text;
    }
    const ProjectReading key = readProjectFile(cases[0]);
    EXPECT_EQ(key.error->problem, ProjectProblem::DuplicateKey);
    // The quoted key keeps its first 40 characters and then an ellipsis.
    EXPECT_NE(projectFileMessage(*key.error, "a.rooftop", 1)
                  .text.find("the member \"" + std::string(40, 'k') + "…\" is written twice"),
              std::string::npos);
}

TEST(ProjectFile, OpeningRecomputesAndKeepsUnitsThatNoLongerMatch) {
    // A file whose first unit was saved with other figures, as by an older
    // catalogue, and whose second saved a result the engine no longer finds.
    Project saved = samples::sampleProject();
    // Unit 0 is saved with a capacity of 99.9 in place of what recomputing gives, so opening marks
    // it Changed. Unit 3 is given unit 0's results, for which the engine finds no result.
    saved.units[0].results.shown.capacity = 99.9;
    saved.units[3].results = saved.units[0].results;
    const OpenedProject opened = openProjectFile(writeProjectFile(saved));
    ASSERT_TRUE(opened.project);
    ASSERT_EQ(opened.reviews.size(), 4u);
    EXPECT_EQ(opened.reviews[0].state, UnitState::Changed);
    EXPECT_EQ(opened.reviews[1].state, UnitState::Unchanged);
    // A unit with no result is kept, with its tag, and has hasResult cleared rather than being
    // dropped.
    EXPECT_EQ(opened.reviews[3].state, UnitState::NoResult);
    EXPECT_EQ(opened.project->units[3].tag, "Tetto ovest 1");
    EXPECT_FALSE(opened.project->units[3].results.hasResult);
    // A Changed unit keeps the freshly computed results, not the ones that were saved.
    EXPECT_EQ(opened.project->units[0].results, samples::sampleProject().units[0].results);

    // The arguments are language 2 and ',' as decimal separator, so 99.9 shows as "99,9". "2
    // unità" counts the units that are not Unchanged, here units 0 and 3.
    const auto message = reviewMessage(*opened.project, opened.reviews, 2, ',');
    ASSERT_TRUE(message);
    EXPECT_EQ(message->icon, MessageIcon::Warning);
    EXPECT_NE(message->text.find("2 unità"), std::string::npos) << message->text;
    EXPECT_NE(message->text.find("RTU-1: risultati cambiati (Resa kW 99,9 → "), std::string::npos)
        << message->text;
    EXPECT_NE(message->text.find("\nTetto ovest 1: nessun risultato ("), std::string::npos)
        << message->text;
    EXPECT_NE(message->text.find("Temperatura esterna oltre i limiti)"), std::string::npos);
    // The program's own messages in the user's language, whatever the screen spoke.
    const auto english = reviewMessage(*opened.project, opened.reviews, 1, '.');
    ASSERT_TRUE(english);
    EXPECT_NE(english->text.find("Tetto ovest 1: no result (Outdoor temperature beyond the "
                                 "limits)"),
              std::string::npos)
        << english->text;
    // With no reviews there is no message.
    EXPECT_FALSE(reviewMessage(*opened.project, {}, 2, ','));
}

TEST(ProjectFile, DocumentedExampleOpensAsSaved) {
    // The example is opened in binary mode so its bytes can be compared exactly with what is
    // written again.
    std::ifstream in(ROOFTOP_SOURCE_DIR "/docs/project-example.rooftop", std::ios::binary);
    ASSERT_TRUE(in);
    const std::string bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    const OpenedProject opened = openProjectFile(bytes);
    ASSERT_TRUE(opened.project);
    // The example holds two units.
    ASSERT_EQ(opened.reviews.size(), 2u);
    // Written before units had fan powers: read with none, the ratings the
    // compressors'.
    for (const ProjectUnit& unit : opened.project->units) {
        EXPECT_FALSE(unit.ratingPowers.anyEntered());
    }
    for (const UnitReview& review : opened.reviews) {
        EXPECT_EQ(review.state, UnitState::Unchanged);
    }
    // Writing the opened project again gives back the example's bytes exactly.
    EXPECT_EQ(writeProjectFile(*opened.project), bytes);
}

// The result is `letter` repeated `times` times; with a two-byte UTF-8 letter it is twice as many
// bytes as characters.
std::string repeated(std::string_view letter, std::size_t times) {
    std::string out;
    for (std::size_t i = 0; i < times; ++i) {
        out += letter;
    }
    return out;
}

// The project window's boxes count characters: a client of accented letters
// as long as the box takes must open again.
TEST(ProjectFile, LengthsAreCountedInCharacters) {
    Project project = samples::sampleProject();
    // "à" is two bytes in UTF-8, so the client is 2 × kMaxFieldLength bytes but exactly
    // kMaxFieldLength characters, and must still be read.
    project.info.client = repeated("à", kMaxFieldLength);
    project.units[0].tag = repeated("é", kMaxTagLength);
    const ProjectReading read = readProjectFile(writeProjectFile(project));
    ASSERT_TRUE(read.project) << read.error->path;
    EXPECT_EQ(read.project->info.client, project.info.client);
    // A tag of exactly kMaxTagLength multibyte characters passes tagProblem too.
    EXPECT_EQ(tagProblem(project.units[0].tag), std::nullopt);

    // One more character puts the client over the limit, and the file is refused as TooLong at
    // project.client.
    project.info.client += "à";
    const ProjectReading longer = readProjectFile(writeProjectFile(project));
    ASSERT_TRUE(longer.error);
    EXPECT_EQ(longer.error->problem, ProjectProblem::TooLong);
    EXPECT_EQ(longer.error->path, "project.client");
}

// What the windows let through but a file cannot hold is refused at the save,
// with the reason, instead of being found when the file will not open.
TEST(ProjectFile, AProjectThatWouldNotOpenIsNotSaved) {
    // Each case pairs the member path the save must name with a change that makes the project one
    // that would not open.
    const std::vector<std::pair<std::string, void (*)(Project&)>> cases = {
        {"project.name", [](Project& p) { p.info.name = "Le Vele\tB"; }},
        {"units",
         [](Project& p) {
             // Copies of unit 0 get the tags U4, U5 and so on until there are kMaxUnits + 1 units.
             // The tags stay distinct, so the count alone is at fault.
             while (p.units.size() <= kMaxUnits) {
                 ProjectUnit copy = p.units.front();
                 copy.tag = std::string("U").append(std::to_string(p.units.size()));
                 p.units.push_back(copy);
             }
         }},
    };
    for (const auto& [path, change] : cases) {
        Project project = samples::sampleProject();
        change(project);
        // projectFileBytes returns either bytes or an error; with an error the bytes are empty.
        const ProjectBytes saved = projectFileBytes(project);
        ASSERT_TRUE(saved.error) << path;
        EXPECT_EQ(saved.error->path, path);
        EXPECT_TRUE(saved.bytes.empty());
        const Message message = projectNotSavedMessage(*saved.error, "lavoro.rooftop", true, 1);
        EXPECT_EQ(message.text.rfind("Cannot save the file lavoro.rooftop: ", 0), 0u);
        // Where it is in the project, not where in bytes that were never written.
        EXPECT_NE(message.text.find("(at " + path + ")"), std::string::npos) << message.text;
        // No bytes were written, so the message has no line.
        EXPECT_EQ(message.text.find("line"), std::string::npos) << message.text;
        EXPECT_TRUE(message.text.ends_with("). The previous file has not been touched."))
            << message.text;
    }
    const ProjectBytes fine = projectFileBytes(samples::sampleProject());
    EXPECT_FALSE(fine.error);
    // For a valid project the bytes equal writeProjectFile's output.
    EXPECT_EQ(fine.bytes, sampleFile());
}

TEST(ProjectFile, UnknownMembersAreIgnored) {
    // A "comment" member the format does not define is put before units, and the file must still
    // read with all four units.
    const ProjectReading read =
        readProjectFile(edited("\"units\": [", "\"comment\": {\"by\": \"hand\"},\n  \"units\": ["));
    ASSERT_TRUE(read.project);
    EXPECT_EQ(read.project->units.size(), 4u);
}

} // namespace
} // namespace rooftop
