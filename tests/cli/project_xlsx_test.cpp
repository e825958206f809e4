// rooftop-calc project FILE --xlsx OUT read back as a spreadsheet program
// reads it: the package unzipped and its sheets' XML taken apart. Every
// figure is a number with its column's places as its format, the header
// names each unit, the totals are formulas, and the workbook says whose
// project it is and what its figures are.
#include "../core/files/file_bytes.h"
#include "calc_run.h"
#include "cli/csv.h"
#include "core/documents/project_schedule.h"
#include "core/texts/own_texts.h"

#include <gtest/gtest.h>

#include <unistd.h>

#include <filesystem>
#include <map>
#include <optional>
#include <regex>
#include <string>
#include <vector>

namespace rooftop {
namespace {

namespace fs = std::filesystem;
using test::DirectRun;

DirectRun project(std::vector<std::string> arguments) {
    arguments.insert(arguments.begin(), "project");
    return test::runCalcDirect(arguments);
}

// Replaces the five XML entities in turn, with `&amp;` last so that an escaped entity such as
// `&amp;lt;` comes out as the text `&lt;` and not as `<`. Each search resumes one past the last
// replacement, so `Nord &amp; &lt;est&gt;` becomes `Nord & <est>`.
std::string unescaped(std::string text) {
    static const std::pair<const char*, const char*> entities[] = {
        {"&lt;", "<"}, {"&gt;", ">"}, {"&quot;", "\""}, {"&apos;", "'"}, {"&amp;", "&"}};
    for (const auto& [entity, character] : entities) {
        for (std::size_t at = text.find(entity); at != std::string::npos;
             at = text.find(entity, at + 1)) {
            text.replace(at, std::string_view(entity).size(), character);
        }
    }
    return text;
}

// A cell as its `<c>` element gives it; an attribute or child the element lacks is an empty string
// here.
struct Cell {
    std::string style;   // the index of its format
    std::string type;    // "s" for a shared string, "str", ..., empty for a number
    std::string formula; // unescaped
    std::string value;   // unescaped
};

// One sheet of the workbook: its cells by reference ("B2"), and the rest of
// its XML.
struct SheetXml {
    // The whole sheet XML, kept for checks that look at elements other than cells, such as the
    // frozen pane and the column widths.
    std::string xml;
    std::map<std::string, Cell> cells;
};

// The parts of a workbook that matter here.
class Workbook {
  public:
    // Reads the shared strings in order, so a cell's value of type "s" indexes `strings_`. It then
    // maps each custom `numFmtId` to its code and records the format id of each cell style in
    // order.
    explicit Workbook(const fs::path& file) : file_(file) {
        for (const std::string& text : all(part("xl/sharedStrings.xml"), "<t[^>]*>([^<]*)</t>")) {
            strings_.push_back(unescaped(text));
        }
        const std::string styles = part("xl/styles.xml");
        std::smatch m;
        std::string rest = styles;
        // Each search runs on the text after the previous match, so every `numFmt` element is read
        // once, in document order.
        while (std::regex_search(
            rest, m, std::regex("<numFmt numFmtId=\"(\\d+)\" formatCode=\"([^\"]*)\""))) {
            formats_[m[1]] = unescaped(m[2]);
            rest = m.suffix();
        }
        // Excel's own numbers for the formats it has built in.
        formats_.emplace("0", "General");
        formats_.emplace("1", "0");
        formats_.emplace("2", "0.00");
        // Only the `xf` elements inside `cellXfs` are taken, not those in `cellStyleXfs`, so a
        // position in `styleFormats_` is the number a cell's `s` attribute gives.
        const std::string xfs = styles.substr(styles.find("<cellXfs"));
        for (const std::string& id :
             all(xfs.substr(0, xfs.find("</cellXfs>")), "<xf numFmtId=\"(\\d+)\"")) {
            styleFormats_.push_back(id);
        }
    }

    // Unpacks one member of the package to standard output with `unzip -p`. A nonzero status fails
    // the test, but whatever was printed is still returned.
    std::string part(const std::string& name) const {
        const test::CalcRun unzipped = test::runShell("unzip -p '" + file_.string() + "' " + name);
        EXPECT_EQ(unzipped.status, 0) << name;
        return unzipped.out;
    }

    SheetXml sheet(int number) const {
        SheetXml sheet;
        sheet.xml = part("xl/worksheets/sheet" + std::to_string(number) + ".xml");
        // The attributes must come in the order r, s, t. A cell is either self-closing or holds an
        // optional `<f>` formula and then an optional `<v>` value.
        const std::regex cell("<c r=\"([A-Z]+\\d+)\"(?: s=\"(\\d+)\")?(?: t=\"(\\w+)\")?"
                              "(?:/>|>(?:<f>([^<]*)</f>)?(?:<v>([^<]*)</v>)?</c>)");
        for (auto it = std::sregex_iterator(sheet.xml.begin(), sheet.xml.end(), cell);
             it != std::sregex_iterator(); ++it) {
            const std::smatch& m = *it;
            // Groups that did not take part in the match give empty strings, so a numeric cell has
            // an empty type.
            sheet.cells[m[1]] = {m[2], m[3], unescaped(m[4]), unescaped(m[5])};
        }
        return sheet;
    }

    // What a cell shows as words: its shared string.
    std::string words(const Cell& cell) const {
        // A cell that is not a shared string fails the test and reads as an empty string, instead
        // of being indexed by its raw value.
        EXPECT_EQ(cell.type, "s");
        return cell.type == "s" ? strings_.at(std::stoul(cell.value)) : std::string();
    }

    // The number format a cell is shown with.
    std::string format(const Cell& cell) const {
        // A cell with no `s` attribute uses style 0. A style index past the styles that were read
        // is shown as General.
        const std::size_t style = cell.style.empty() ? 0 : std::stoul(cell.style);
        return style < styleFormats_.size() ? formats_.at(styleFormats_[style]) : "General";
    }

    const std::vector<std::string>& strings() const { return strings_; }

  private:
    // Gives the first capture group of every match, in order.
    static std::vector<std::string> all(const std::string& text, const char* pattern) {
        std::vector<std::string> found;
        const std::regex re(pattern);
        for (auto it = std::sregex_iterator(text.begin(), text.end(), re);
             it != std::sregex_iterator(); ++it) {
            found.push_back((*it)[1]);
        }
        return found;
    }

    fs::path file_;
    std::vector<std::string> strings_;
    std::map<std::string, std::string> formats_; // numFmtId -> formatCode
    std::vector<std::string> styleFormats_;      // style index -> numFmtId
};

// Turns a zero-based column into its spreadsheet letters, counting from 1 to 26 with no zero
// digit. Column 0 gives n=1 and "A". Column 26 gives n=27, which yields 'A' and then n=1, which
// yields another 'A', so the result is "AA".
std::string letters(std::size_t column) {
    std::string out;
    for (std::size_t n = column + 1; n > 0; n = (n - 1) / 26) {
        out.insert(out.begin(), static_cast<char>('A' + (n - 1) % 26));
    }
    return out;
}

class ProjectXlsx : public ::testing::Test {
  protected:
    void SetUp() override {
        // The process id and the test name keep concurrent runs and different tests out of each
        // other's folders. Clearing the folder first drops anything left by an earlier run.
        folder_ = fs::temp_directory_path() /
                  ("rooftop_project_xlsx_" + std::to_string(::getpid()) + "_" +
                   ::testing::UnitTest::GetInstance()->current_test_info()->name());
        fs::remove_all(folder_);
        fs::create_directories(folder_);
    }
    void TearDown() override { fs::remove_all(folder_); }

    std::string path(const std::string& name) const { return (folder_ / name).string(); }

    // Three units: cooling, heating and a cooling one whose tag XML must
    // escape.
    std::string threeUnits() {
        // Creates the project with its name, client and reference, then adds three units. RTU-1
        // has quantity 3 in cooling, RTU-2 has quantity 2 in heating, and the third has the
        // default quantity.
        const std::string file = path("hotel.rooftop");
        EXPECT_EQ(project({"new", file, "--name", "Hotel Bellavista", "--client", "Rossi S.r.l.",
                           "--reference", "Via Roma 1"})
                      .status,
                  0);
        for (const std::vector<std::string>& unit :
             {std::vector<std::string>{"--tag", "RTU-1", "--model", "Faroven 78", "--quantity", "3",
                                       "--outdoor-share", "20"},
              {"--tag", "RTU-2", "--model", "Corvalo 120", "--mode", "heating", "--quantity", "2"},
              {"--tag", "Nord & <est>", "--model", "Bristane 34", "--refrigerant", "R134a"}}) {
            std::vector<std::string> arguments{"add", file};
            arguments.insert(arguments.end(), unit.begin(), unit.end());
            const DirectRun added = project(arguments);
            EXPECT_EQ(added.status, 0) << added.err;
        }
        return file;
    }

  private:
    fs::path folder_;
};

TEST_F(ProjectXlsx, FiguresAreNumbersInTheirColumnsFormatUnderHeadingsWithTheirUnits) {
    const std::string file = threeUnits();
    const std::string out = path("hotel.xlsx");
    // Writing a workbook prints nothing on either stream.
    const DirectRun written = project({file, "--xlsx", out});
    ASSERT_EQ(written.status, 0) << written.err;
    EXPECT_EQ(written.out, "");
    EXPECT_EQ(written.err, "");
    // The CSV of the same project is the reference for every figure: a header line and one line
    // per unit, in the order of sheet rows 2 to 4.
    const DirectRun csv = project({file, "--csv"});
    const std::vector<cli::CsvLine> lines = cli::parseCsv(csv.out, ',');
    ASSERT_EQ(lines.size(), 4u) << csv.out;

    const Workbook book(out);
    const std::string workbook = book.part("xl/workbook.xml");
    for (const char* name : {"Unit schedule", "Project", "Notices"}) {
        EXPECT_NE(workbook.find("name=\"" + std::string(name) + "\""), std::string::npos) << name;
    }
    const SheetXml sheet = book.sheet(1);
    // The header row is frozen, so the pane starts at A2.
    EXPECT_NE(sheet.xml.find("<pane ySplit=\"1\" topLeftCell=\"A2\""), std::string::npos);
    EXPECT_NE(sheet.xml.find("state=\"frozen\""), std::string::npos);
    EXPECT_NE(sheet.xml.find("<cols>"), std::string::npos);

    // The header: each column's heading with its unit.
    std::map<std::string, std::string> columnOfHeading;
    // Reads row 1 from column A until the first missing cell, mapping each heading's words to its
    // column letters.
    for (std::size_t c = 0;; ++c) {
        const auto found = sheet.cells.find(letters(c) + "1");
        if (found == sheet.cells.end()) {
            break;
        }
        columnOfHeading[book.words(found->second)] = letters(c);
    }
    for (const ScheduleColumnInfo& info : kScheduleColumns) {
        EXPECT_TRUE(columnOfHeading.count(std::string(ownText(info.heading, 1))))
            << ownText(info.heading, 1);
    }
    std::string headings;
    for (const auto& [heading, column] : columnOfHeading) {
        headings += heading + "|";
    }
    // The units are looked for in all headings joined together, so any heading may carry each one.
    for (const char* unit : {"kW", "°C", "m3/h", "%", "dB(A)", " m", "kg", "€", "W/W"}) {
        EXPECT_NE(headings.find(unit), std::string::npos) << unit;
    }

    // Each unit's figures: the CSV's, as numbers shown with the column's places.
    const cli::CsvRow& keys = lines[0].fields;
    for (std::size_t u = 0; u < 3; ++u) {
        const cli::CsvRow& fields = lines[1 + u].fields;
        const std::string row = std::to_string(2 + u);
        EXPECT_EQ(book.words(sheet.cells.at(columnOfHeading.at("Tag") + row)), fields[0]);
        for (const ScheduleColumnInfo& info : kScheduleColumns) {
            const std::size_t at = std::find(keys.begin(), keys.end(), info.key) - keys.begin();
            ASSERT_LT(at, keys.size()) << info.key;
            // A negative `decimals` marks a column that holds no figure, and an empty CSV field
            // leaves its cell unchecked.
            if (info.decimals < 0 || fields[at].empty()) {
                continue;
            }
            SCOPED_TRACE(std::string(info.key) + " of unit " + fields[0]);
            const Cell& cell =
                sheet.cells.at(columnOfHeading.at(std::string(ownText(info.heading, 1))) + row);
            EXPECT_EQ(cell.type, "");
            EXPECT_EQ(std::stod(cell.value), std::stod(fields[at]));
            // Two decimals give the format "0.00", and zero decimals give "0".
            EXPECT_EQ(book.format(cell),
                      info.decimals == 0 ? "0" : "0." + std::string(info.decimals, '0'));
        }
    }

    // The totals: formulas over the units' rows with the sums they give.
    const auto total = [&](const char* heading, int row) {
        return sheet.cells.at(columnOfHeading.at(heading) + std::to_string(row));
    };
    EXPECT_EQ(book.words(total("Tag", 5)), "Total");
    EXPECT_EQ(book.words(total("Mode", 5)), "Cooling");
    // The cooling capacity total counts every row whose mode is not Heating, each capacity times
    // its quantity in column B. RTU-2 is heating, so the sum is 3 times RTU-1's capacity plus 1
    // times the third unit's.
    EXPECT_EQ(total("Capacity kW", 5).formula, "SUMPRODUCT((E2:E4<>\"Heating\")*B2:B4," +
                                                   columnOfHeading.at("Capacity kW") +
                                                   "2:" + columnOfHeading.at("Capacity kW") + "4)");
    const std::size_t capacityAt = std::find(keys.begin(), keys.end(), "capacity") - keys.begin();
    EXPECT_NEAR(std::stod(total("Capacity kW", 5).value),
                3 * std::stod(lines[1].fields[capacityAt]) + std::stod(lines[3].fields[capacityAt]),
                1e-9);
    EXPECT_EQ(book.format(total("Capacity kW", 5)), "0.0");
    EXPECT_EQ(book.words(total("Mode", 6)), "Heating");
    // The heating quantity counts only heating rows that have a numeric capacity. Only RTU-2
    // qualifies, so the total is 2.
    EXPECT_EQ(total("Qty", 6).formula, "SUMPRODUCT((E2:E4=\"Heating\")*ISNUMBER(" +
                                           columnOfHeading.at("Capacity kW") +
                                           "2:" + columnOfHeading.at("Capacity kW") + "4)*B2:B4)");
    EXPECT_EQ(total("Qty", 6).value, "2");
    // All quantities: 3 + 2 + 1 = 6.
    EXPECT_EQ(total("Qty", 7).formula, "SUM(B2:B4)");
    EXPECT_EQ(total("Qty", 7).value, "6");
    for (const char* heading : {"Max absorbed power kW", "Weight kg", "List price €"}) {
        // `rfind` with position 0 only checks that the formula starts with this prefix, a
        // quantity-weighted sum over rows 2 to 4.
        EXPECT_EQ(total(heading, 7).formula.rfind("SUMPRODUCT(B2:B4,", 0), 0u) << heading;
    }

    // The project's details and what its figures are.
    const std::vector<std::string>& strings = book.strings();
    // The tag with `&` and `<` must come back whole, which shows it was escaped when written and
    // unescaped when read.
    for (const char* text : {"Hotel Bellavista", "Rossi S.r.l.", "Via Roma 1", "Nord & <est>"}) {
        EXPECT_NE(std::find(strings.begin(), strings.end(), text), strings.end()) << text;
    }
    const SheetXml details = book.sheet(2);
    // The creation date is stored as a number with a date format, not as text.
    const Cell& created = details.cells.at("B5");
    EXPECT_EQ(book.words(details.cells.at("A5")), "Created");
    EXPECT_EQ(created.type, "");
    EXPECT_NE(book.format(created).find("yyyy-mm-dd"), std::string::npos);
    EXPECT_EQ(book.words(details.cells.at("A8")), "Program version");
    EXPECT_EQ(book.words(details.cells.at("B8")), ROOFTOP_VERSION);
    const SheetXml notices = book.sheet(3);
    std::string said;
    // Joins the words of every notice cell, in reference order, so the phrase can be found in any
    // of them.
    for (const auto& [at, cell] : notices.cells) {
        said += book.words(cell) + "\n";
    }
    EXPECT_NE(said.find("not a certified figure"), std::string::npos) << said;
}

TEST_F(ProjectXlsx, AWorkbookThatCannotBeWrittenLeavesEveryFileAsItWas) {
    const std::string file = threeUnits();
    const std::string kept = path("kept.xlsx");
    // A file already in place that every failing case is pointed at, or checked against, must keep
    // its content.
    test::writeFile(kept, "an older workbook");
    struct Case {
        const char* what;
        std::vector<std::string> arguments;
        const char* said;
    };
    const Case cases[] = {
        {"a folder that does not exist",
         {file, "--xlsx", path("missing/out.xlsx"), "--language", "en"},
         "Cannot save the file"},
        {"a folder for a file",
         {file, "--xlsx", path(""), "--language", "en"},
         "Cannot save the file"},
        {"standard output", {file, "--xlsx", "-"}, "not to standard output"},
        {"with --csv", {file, "--xlsx", kept, "--csv"}, "excludes"},
        {"with new", {"new", path("other.rooftop"), "--xlsx", kept}, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const DirectRun run = project(c.arguments);
        // Every refusal exits with status 2.
        EXPECT_EQ(run.status, 2) << run.err;
        EXPECT_NE(run.err.find(c.said), std::string::npos) << run.err;
        EXPECT_EQ(test::contentOf(kept), "an older workbook");
    }
    // A refused run creates neither the missing folder nor the new project file.
    EXPECT_FALSE(fs::exists(path("missing")));
    EXPECT_FALSE(fs::exists(path("other.rooftop")));
}

} // namespace
} // namespace rooftop
